#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace GameFramework {

/// Scene-object helpers of the module host.
class Helper {
public:
    /// A new scene object named after T's short type name, carrying a new T.
    template <class T>
    static T* CreateHelper() {
        auto* go = engine::GameObject::Create(std::string(engine::ShortTypeName(T::StaticTypeName())));
        return go->AddComponent<T>();
    }
};

} // namespace GameFramework
