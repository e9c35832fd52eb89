#include "game/core/AnimatorCtrl.h"

#include "framework/data/RandomHelper.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/core/MatchLinks.h"

#include <cctype>

namespace Proj_ylm {

namespace {
/// The text without white space, cut at `separator`; empty pieces are dropped.
std::vector<std::string> Pieces(std::string text, char separator) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    std::vector<std::string> out;
    std::string piece;
    for (char c : text + separator) {
        if (c != separator) {
            piece += c;
        } else if (!piece.empty()) {
            out.push_back(std::move(piece));
            piece.clear();
        }
    }
    return out;
}
} // namespace

void AnimatorCtrl::OnInit() {
    Init();
    ParseJumpGroups();
    LoadTemplateController(ControllerPath);
}

void AnimatorCtrl::ParseJumpGroups() {
    _jumpGroups.clear();
    for (const std::string& group : Pieces(MatchLinks::CallJumpGroupText(), ';')) {
        std::vector<std::string> names = Pieces(group, ',');
        if (!names.empty()) _jumpGroups.push_back(std::move(names));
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
    int at = GameFramework::RandomHelper::Random(0, static_cast<int>(_jumpGroups.size()) - 1);
    return _jumpGroups[static_cast<size_t>(at)];
}

} // namespace Proj_ylm
