#pragma once

#include "framework/kernel/Any.h"

#include <optional>

namespace engine {
class GameObject;
class Object;
} // namespace engine

namespace GameFramework {

/// What load callbacks see of a loaded asset, whichever back end loaded it: the main object,
/// the request's arguments and clones of the main object. Main thread.
class IResCallBackInfo {
public:
    virtual ~IResCallBackInfo() = default;

    /// The main object of the load, or null.
    virtual engine::Object* mainObject() = 0;
    /// A clone of the main object, active or not as asked; null when there is nothing to clone.
    virtual engine::GameObject* Instantiate(bool active) = 0;
    /// An active clone of the main object, or null.
    engine::GameObject* Instantiate() { return Instantiate(true); }

    /// The arguments the request carried (empty when it carried none).
    virtual const ObjectArray& GetArgs() const = 0;

    /// The first argument holding a T, or none.
    template <class T>
    std::optional<T> GetArg() const {
        for (const Any& a : GetArgs())
            if (const T* v = a.As<T>()) return *v;
        return std::nullopt;
    }
    /// The argument at `index` as a T; none when the index is outside the array or the element is
    /// none. An element of another type is a caller error: throws std::bad_any_cast.
    template <class T>
    std::optional<T> GetArg(int index) const {
        const ObjectArray& args = GetArgs();
        if (index < 0 || index >= static_cast<int>(args.size())) return std::nullopt;
        const Any& a = args[static_cast<std::size_t>(index)];
        if (!a.HasValue()) return std::nullopt;
        return a.Get<T>();
    }
};

} // namespace GameFramework
