/*
 * Resets transforms and shows or hides nodes, doing nothing on null. Visibility lives in the local
 * scale, so IsVisible does not look at the active flag.
 */
#include "framework/data/ExtensionMethods.h"

#include "engine/core/GameObject.h"

namespace GameFramework {

void ExtensionMethods::ResetTransformation(engine::Transform* node) {
    if (!node) return;
    node->SetPosition(engine::Vector3::Zero());
    node->SetLocalRotation(engine::Quaternion::Identity());
    node->SetLocalScale(engine::Vector3::One());
}

void ExtensionMethods::ResetTransformation(engine::GameObject* go) {
    if (go) ResetTransformation(go->GetTransform());
}

void ExtensionMethods::SetVisible(engine::GameObject* go, bool visible) {
    if (!go) return;
    // Activated even when hiding, so the scale alone decides. Showing sets scale one, whatever it
    // was before.
    if (!go->ActiveSelf()) go->SetActive(true);
    go->GetTransform()->SetLocalScale(visible ? engine::Vector3::One() : engine::Vector3::Zero());
}

void ExtensionMethods::SetVisible(engine::Transform* node, bool visible) {
    if (node) SetVisible(node->GetGameObject(), visible);
}

bool ExtensionMethods::IsVisible(const engine::Transform* node) {
    // A uniform scale of 0.001 gives 3e-6 and counts as visible; 0.000001 gives 3e-12 and does
    // not.
    return node && node->GetLocalScale().SqrMagnitude() >= 1e-10f;
}

bool ExtensionMethods::IsVisible(const engine::GameObject* go) { return go && IsVisible(go->GetTransform()); }

} // namespace GameFramework
