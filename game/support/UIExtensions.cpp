#include "game/support/UIExtensions.h"

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

namespace Script::UI::Extension {

void UIExtensions::SetGray2(engine::Image* image, bool gray) {
    if (!image) return;
    if (!gray) {
        image->SetMaterial(nullptr);
        return;
    }
    static engine::Ref<engine::Material> grey;
    if (!grey) grey = engine::Resources::Load<engine::Material>(GreyMaterialPath);
    if (!grey) {
        engine::Debug::LogError("UIExtensions.SetGray2: the grey material " + std::string(GreyMaterialPath) + " is missing");
        return;
    }
    image->SetMaterial(grey.Get());
}

void UIExtensions::SetGray2(engine::Button* button, bool gray) {
    if (!button) return;
    engine::GameObject* go = button->GetGameObject();
    if (auto* own = go->GetComponent<engine::Image>()) SetGray2(own, gray);
    for (engine::Image* image : go->GetComponentsInChildren<engine::Image>(false)) SetGray2(image, gray);
}

} // namespace Script::UI::Extension
