#pragma once

#include "engine/core/Object.h"
#include "framework/kernel/IControl.h"
#include "game/core/WeaponModel.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimationClip;
}
namespace GameFramework {
class IResCallBackInfo;
}

namespace Proj_ylm {

class AnimationModel;

/// Loads the one role template (kept far outside the arena) and answers clip and weapon
/// lookups from it.
class RoleTemplateCtrl : public GameFramework::ControlBase<RoleTemplateCtrl> {
public:
    static constexpr const char* TemplatePath = "Role/YLM_Template";

    /// Requests the template through the game's template loads (either back end); the match
    /// preload calls it once, after AnimatorCtrl::OnInit.
    void OnEnter();
    /// Completion of the template load: places the copy, indexes its weapons, reports LoadTemplate.
    void OnTemplateLoaded(std::shared_ptr<GameFramework::IResCallBackInfo> info);

    // Lookups
    /// The template's clip of that name; null while no template is loaded.
    engine::AnimationClip* GetAnimationClipByName(std::string_view name) const;
    /// The highest weapon number of the template.
    int WeaponTotal() const;
    /// Template weapon models whose name contains `text`, with their mount paths.
    WeaponDict GetWeapon(std::string_view text) const;

    WeaponModel* m_TemplateWeapon() const { return _templateWeapon.Get(); }
    AnimationModel* m_TemplateClips() const;

    // Controller interface (nothing to do)
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}

private:
    engine::Ref<WeaponModel> _templateWeapon;
    engine::Ref<engine::Behaviour> _templateClips;
};

} // namespace Proj_ylm
