#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/resources/ObjectBase.h"

#include <string>

namespace GameFramework {

/// A screen instance kept in the framework's object pool: parked inactive under a parking parent
/// while idle, back under the parent it had when spawned, destroyed when the pool drops it.
class UIFormInstanceObject : public ObjectBase {
    ENGINE_TYPE("GameFramework.UIFormInstanceObject")

public:
    /// `instance` must exist (the pool's target); `asset` is the template it was made from.
    UIFormInstanceObject(std::string name, engine::Object* asset, engine::Object* instance, engine::Transform* parkingParent);

    /// The instance, or null once destroyed.
    engine::Object* Instance() const { return m_instance.Get(); }
    engine::Object* Asset() const { return m_asset.Get(); }

    void OnSpawn() override;
    void OnUnspawn() override;
    void Release() override;

private:
    engine::Ref<engine::Object> m_asset;
    engine::Ref<engine::Object> m_instance;
    engine::Ref<engine::Transform> m_parkingParent;
    engine::Ref<engine::Transform> m_parentBeforeParking;
};

} // namespace GameFramework
