/*
 * Switches the grey material on single images through a shared helper, and treats a button as the
 * set of images on and under its object.
 */
#include "game/support/UIExtensions.h"

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "game/support/GreyMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

namespace Script::UI::Extension {

void UIExtensions::SetGray2(engine::Image* image, bool gray) {
    Proj_ylm::SetGreyMaterial(image, gray, GreyMaterialPath, "UIExtensions.SetGray2");
}

void UIExtensions::SetGray2(engine::Button* button, bool gray) {
    if (!button) return;
    engine::GameObject* go = button->GetGameObject();
    // Handled apart from the search below, which leaves out inactive objects; a button without its
    // own image still has its children changed.
    if (auto* own = go->GetComponent<engine::Image>()) SetGray2(own, gray);
    for (engine::Image* image : go->GetComponentsInChildren<engine::Image>(false)) SetGray2(image, gray);
}

} // namespace Script::UI::Extension
