/*
 * Draws one skin of a pack into a slot: the quality frame on the slot itself and the icon on its
 * first child. The kind picks the config table and the id the row in it.
 */
#include "game/screens/store/PackSkinSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIExtension.h"
#include "game/data/config/ConfigMgr.h"

#include <string>

namespace Proj_ylm {

using GameFramework::UIExtension;

bool PackSkinSlot::Show(engine::Transform* slot, YLMPropType kind, int id) {
    if (!slot) return false;
    ConfigMgr* config = ConfigMgr::I();
    int color = 0;
    std::string icon;
    switch (kind) {
    case YLMPropType::RoleType:
        if (auto row = config->GetRolecfg(id)) color = row->roleColor, icon = row->roleIcon;
        break;
    case YLMPropType::WeaponType:
        if (auto row = config->GetWeaponcfg(id)) color = row->color, icon = row->icon;
        break;
    case YLMPropType::BallType:
        if (auto row = config->GetBallcfg(id)) color = row->killColor, icon = row->icon;
        break;
    // Goods have no skin row, so the icon stays empty and the slot is refused below.
    case YLMPropType::GoodsType: break;
    }
    // Also catches an id with no row. It returns before any drawing, so the slot keeps its former
    // look.
    if (icon.empty()) return false;
    if (auto* frame = slot->GetGameObject()->GetComponent<engine::Image>())
        UIExtension::SetSprite(frame, "Hf_pic_pinzhi_0" + std::to_string(color), "ChangeSkinUI");
    // A slot without children gets the frame alone and still counts as shown.
    if (slot->GetChildCount() > 0)
        if (auto* image = slot->GetChild(0)->GetGameObject()->GetComponent<engine::Image>()) UIExtension::SetTexturesSprite(image, "Skin/" + icon);
    return true;
}

} // namespace Proj_ylm
