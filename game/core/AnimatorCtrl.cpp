/*
 * Prepares the jump clip groups and loads the shared template controller through one of two
 * resource back ends. Both paths end in OnTemplateControllerLoaded, which stores the result and
 * reports the step to the match controller.
 */
#include "game/core/AnimatorCtrl.h"

#include "engine/math/Random.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "platform/bundlepkg/AssetHandle.h"
#include "game/core/MatchSeams.h"
#include "game/support/MVRStringTool.h"

namespace Proj_ylm {

void AnimatorCtrl::OnInit() {
    Init();
    // Parsed before the load starts, so the groups are ready whenever the load reports back.
    ParseJumpGroups();
    LoadTemplateController(ControllerPath);
}

void AnimatorCtrl::ParseJumpGroups() {
    _jumpGroups.clear();
    const std::string text = MatchSeams::GetData().JumpGroupText();
    auto groups = MVRStringTool::StringToStrArray(std::string_view(text), ';');
    if (!groups) return;
    for (const std::string& group : *groups) {
        // Empty groups are dropped, so "a,b;;c" gives {a,b} and {c}, and RandomJumpGroup never has
        // a blank slot to draw.
        if (group.empty()) continue;
        auto names = MVRStringTool::StringToStrArray(std::string_view(group), ',');
        if (names && !names->empty()) _jumpGroups.push_back(std::move(*names));
    }
}

void AnimatorCtrl::LoadTemplateController(const std::string& path) {
    if (GameFramework::AppSetting::UseNewRes) {
        // The package addresses an asset by its file name plus the kind's extension; the handle
        // is kept, so the controller stays loaded while the match uses it.
        GameFramework::NewResLoadHelper::LoadAsset(path + ".controller", [this](std::shared_ptr<platform::bundlepkg::AssetHandle> handle) {
            _templateHandle = handle;
            OnTemplateControllerLoaded(handle ? handle->AssetObject() : nullptr);
        });
        return;
    }
    GameFramework::ResLoadHelper::LoadAsset(path, [this](std::shared_ptr<GameFramework::ResourcesInfo> info) {
        OnTemplateControllerLoaded(info ? info->mainObject() : nullptr);
    });
}

void AnimatorCtrl::OnTemplateControllerLoaded(engine::Object* loaded) {
    // A failed load or another asset kind gives null here, and the step is still reported, so
    // callers of TemplateRAC must allow for null.
    _templateRAC = dynamic_cast<engine::AnimatorController*>(loaded);
    MatchSeams::GetController().EnterGame(LoadGameData::LoadAnimator);
}

std::vector<std::string> AnimatorCtrl::RandomJumpGroup() const {
    if (_jumpGroups.empty()) return {};
    // The upper bound must be exclusive, as the result is used directly as an index: three groups
    // give 0 to 2.
    int at = engine::Random::Range(0, static_cast<int>(_jumpGroups.size()));
    return _jumpGroups[static_cast<size_t>(at)];
}

} // namespace Proj_ylm
