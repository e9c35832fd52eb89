#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/kernel/Any.h"
#include "framework/resources/ObjectBase.h"

#include <string>

namespace GameFramework {

/// A scene object kept by a NormalPool under its template name: hidden under the pool's root
/// while idle, put back under its last parent when spawned, destroyed when released.
class NormalPoolObject : public ObjectBase {
    ENGINE_TYPE("GameFramework.NormalPoolObject")

public:
    /// `obj` must exist; `poolRoot` may be null (idle objects then sit at the scene root).
    NormalPoolObject(std::string name, engine::GameObject* obj, engine::Transform* poolRoot);

    /// The scene object, or null once it has been destroyed.
    engine::GameObject* GameObjectTarget() const { return m_target.Get(); }
    /// Always empty.
    Any userData;
    /// The parent the object had when it was last given back.
    engine::Ref<engine::Transform> lastParent;
    /// The pool's root.
    engine::Ref<engine::Transform> poolRoot;

    void OnSpawn() override;
    void OnUnspawn() override;
    void Release() override;

private:
    engine::Ref<engine::GameObject> m_target;
};

} // namespace GameFramework
