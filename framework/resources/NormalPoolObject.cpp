/*
 * Moves a scene object between its last parent and the pool's root as it is handed out and given
 * back; both moves skip a target that is already destroyed.
 */
#include "framework/resources/NormalPoolObject.h"

#include "framework/data/GlobalEngineAPI.h"

#include <utility>

namespace GameFramework {

NormalPoolObject::NormalPoolObject(std::string name, engine::GameObject* obj, engine::Transform* poolRoot)
    : ObjectBase(std::move(name), obj), poolRoot(poolRoot), m_target(obj) {}

void NormalPoolObject::OnSpawn() {
    engine::GameObject* go = m_target.Get();
    if (!go) return;
    if (engine::Transform* parent = lastParent.Get()) go->GetTransform()->SetParent(parent, false);
    go->SetActive(true);
}

void NormalPoolObject::OnUnspawn() {
    engine::GameObject* go = m_target.Get();
    if (!go) return;
    // Read before the move below, or it would record the root instead.
    lastParent = go->GetTransform()->GetParent();
    go->SetActive(false);
    go->GetTransform()->SetParent(poolRoot.Get(), false);
}

void NormalPoolObject::Release() { GlobalEngineAPI::Destroy(m_target.Get()); }

} // namespace GameFramework
