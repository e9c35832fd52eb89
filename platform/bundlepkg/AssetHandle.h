#pragma once

#include "platform/bundlepkg/LoadHandle.h"

#include "engine/assets/Asset.h"

#include <functional>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace platform::bundlepkg {

/// The load of one asset.
class AssetHandle : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// The loaded asset; null while loading, after a failure, after Release and once unloaded.
    engine::Asset* AssetObject() const;
    /// AssetObject when it is a T, else null.
    template <class T>
    T* GetAssetObject() const {
        engine::Asset* a = AssetObject();
        return a && a->Kind() == T::StaticKind ? static_cast<T*>(a) : nullptr;
    }
    /// A new instance of a loaded object template under `parent`; null when the asset is not a
    /// loaded template.
    engine::GameObject* InstantiateSync(engine::Transform* parent = nullptr) const;

    /// Called once with this handle on completion, at once when already complete.
    void OnCompleted(std::function<void(AssetHandle&)> handler);
};

} // namespace platform::bundlepkg
