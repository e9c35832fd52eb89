/*
 * Finds the UI canvas by its tag and the objects under it by name. Nothing is kept between calls,
 * so each one searches again, and a missing canvas or child gives null.
 */
#include "framework/effects_audio/UiLookup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/data/Utils.h"

namespace GameFramework {

engine::GameObject* UiLookup::Canvas() { return engine::GameObject::FindWithTag("GFUICanvas"); }

engine::GameObject* UiLookup::UIRoot() {
    engine::GameObject* canvas = Canvas();
    return canvas ? Utils::Child(canvas->GetTransform(), "UIRoot") : nullptr;
}

engine::Camera* UiLookup::UICamera() {
    engine::GameObject* canvas = Canvas();
    engine::GameObject* child = canvas ? Utils::Child(canvas->GetTransform(), "UICamera") : nullptr;
    return child ? child->GetComponent<engine::Camera>() : nullptr;
}

} // namespace GameFramework
