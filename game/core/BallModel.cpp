#include "game/core/BallModel.h"

#include "framework/kernel/CLog.h"
#include "game/core/GameAssets.h"
#include "game/core/GameFx.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/ConfigMgr.h"
#include "game/data/OnlineDataConfig.h"

namespace Proj_ylm {

using GameFramework::CLog;

BallModel::BallModel() : _curSpeed(OnlineDataConfig::I()->ballSpeed) {}

void BallModel::Init() {
    GetTransform()->SetPosition({0, 1, 0});
    _curSpeed = OnlineDataConfig::I()->ballSpeed;
}

bool BallModel::HasBallSkin(int ballId, bool show) {
    auto it = _ballSkins.find(ballId);
    if (it == _ballSkins.end()) return false;
    if (show) ShowBallSkin(ballId);
    return true;
}

void BallModel::ShowBallSkin(int ballId) {
    auto it = _ballSkins.find(ballId);
    if (it == _ballSkins.end()) {
        CLog::Error(std::to_string(ballId) + "号球没有创建!");
        return;
    }
    for (auto& [id, skin] : _ballSkins)
        if (skin.first) skin.first->SetActive(id == ballId);
    _curBallCfg = it->second.second;
}

void BallModel::LoadBall(int ballId, std::function<void()> loadComplete, bool isActive) {
    if (HasBallSkin(ballId, isActive)) {
        if (loadComplete) loadComplete();
        return;
    }
    auto cfg = ConfigMgr::I()->GetBallcfg(ballId);
    if (!cfg) {
        RazudGameCtrl::I()->SetupFailed("球配置不存在 id=" + std::to_string(ballId));
        return;
    }
    engine::Ref<BallModel> self(this);
    const int serial = _resetSerial;
    GameAssets::LoadTemplate("Ball/" + cfg->mod, [self, serial, ballId, cfg, loadComplete, isActive](GameAssets::Result res) {
        BallModel* ball = self.Get();
        if (!ball || serial != ball->_resetSerial) return;
        if (ball->HasBallSkin(ballId, isActive)) {
            if (loadComplete) loadComplete();
            return;
        }
        engine::GameObject* skin = res ? res->Instantiate(true) : nullptr;
        if (!skin) {
            RazudGameCtrl::I()->SetupFailed("球皮肤加载失败 mod=Ball/" + cfg->mod);
            return;
        }
        skin->SetName("ball_" + std::to_string(ballId));
        skin->GetTransform()->SetParent(ball->GetTransform(), false);
        skin->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        skin->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        GameFx::ShowEffect(cfg->ownerEffect, skin->GetTransform()->GetPosition());
        ball->_ballSkins[ballId] = {engine::Ref<engine::GameObject>(skin), cfg};
        if (isActive) ball->_curBallCfg = cfg;
        else skin->SetActive(false);
        if (loadComplete) loadComplete();
    });
}

void BallModel::Reset() {
    for (auto& [id, skin] : _ballSkins)
        if (skin.first) engine::Object::Destroy(skin.first.Get());
    _ballSkins.clear();
    ++_resetSerial;
}

} // namespace Proj_ylm
