#include "game/core/AnimatorCtrl.h"

#include "engine/math/Random.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/core/MatchLinks.h"
#include "game/support/MVRStringTool.h"

namespace Proj_ylm {

void AnimatorCtrl::OnInit() {
    Init();
    ParseJumpGroups();
    LoadTemplateController(ControllerPath);
}

void AnimatorCtrl::ParseJumpGroups() {
    _jumpGroups.clear();
    const std::string text = MatchLinks::CallJumpGroupText();
    auto groups = MVRStringTool::StringToStrArray(std::string_view(text), ';');
    if (!groups) return;
    for (const std::string& group : *groups) {
        if (group.empty()) continue;
        auto names = MVRStringTool::StringToStrArray(std::string_view(group), ',');
        if (names && !names->empty()) _jumpGroups.push_back(std::move(*names));
    }
}

void AnimatorCtrl::LoadTemplateController(const std::string& path) {
    GameFramework::ResLoadHelper::LoadAsset(
        path, [this](std::shared_ptr<GameFramework::ResourcesInfo> info) { OnTemplateControllerLoaded(std::move(info)); });
}

void AnimatorCtrl::OnTemplateControllerLoaded(std::shared_ptr<GameFramework::ResourcesInfo> info) {
    engine::Object* main = info ? info->mainObject() : nullptr;
    _templateRAC = dynamic_cast<engine::AnimatorController*>(main);
    MatchLinks::CallEnterGame(PreloadGates::LoadAnimator);
}

std::vector<std::string> AnimatorCtrl::RandomJumpGroup() const {
    if (_jumpGroups.empty()) return {};
    int at = engine::Random::Range(0, static_cast<int>(_jumpGroups.size()));
    return _jumpGroups[static_cast<size_t>(at)];
}

} // namespace Proj_ylm
