/*
 * Switches a pooled screen between use and parking by moving it in the hierarchy and toggling its
 * active state. The instance is held by Ref, so both steps do nothing once it is destroyed.
 */
#include "framework/ui/UIFormInstanceObject.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UIFormInstanceHelper.h"

#include <utility>

namespace GameFramework {

UIFormInstanceObject::UIFormInstanceObject(std::string name, engine::Object* asset, engine::Object* instance,
                                           engine::Transform* parkingParent)
    : ObjectBase(std::move(name), instance), m_asset(asset), m_instance(instance), m_parkingParent(parkingParent) {}

void UIFormInstanceObject::OnSpawn() {
    auto* go = dynamic_cast<engine::GameObject*>(m_instance.Get());
    if (!go) return;
    // Null before the first unspawn, in which case the current parent stays.
    if (engine::Transform* parent = m_parentBeforeParking.Get()) go->GetTransform()->SetParent(parent, false);
    go->SetActive(true);
}

void UIFormInstanceObject::OnUnspawn() {
    auto* go = dynamic_cast<engine::GameObject*>(m_instance.Get());
    if (!go) return;
    // Must be read before the move below, or the parking parent would be remembered instead.
    m_parentBeforeParking = go->GetTransform()->GetParent();
    go->SetActive(false);
    go->GetTransform()->SetParent(m_parkingParent.Get(), false);
}

void UIFormInstanceObject::Release() { UIFormInstanceHelper::ReleaseUIForm(m_asset.Get(), m_instance.Get()); }

} // namespace GameFramework
