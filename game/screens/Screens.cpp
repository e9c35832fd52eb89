// The screens the match opens.
#include "game/screens/GameOverUI.h"
#include "game/screens/GuideSoloUI.h"
#include "game/screens/HallUI.h"
#include "game/screens/JpyStickUI.h"
#include "game/screens/LoadingUI.h"
#include "game/screens/MatchUI.h"
#include "game/screens/ReviveUI.h"

#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/StateId.h"
#include "game/data/GameCtrl.h"
#include "game/screens/GameUI.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

// ---- LoadingUI -----------------------------------------------------------------------------

void LoadingUI::Awake() {
    MsgDispatcher::AddEventListener("MapComplete", EventHandler::From(this, "LoadingUI.MapComplete", [this](const ObjectArray*) { CloseSelf(); }));
}

void LoadingUI::OnDestroy() { MsgDispatcher::RemoveEventListener("MapComplete", EventHandler::From(this, "LoadingUI.MapComplete", {})); }

// ---- HallUI and GuideSoloUI ----------------------------------------------------------------

void HallUI::ClickStart() {
    CloseSelf();
    RazudGameCtrl::I()->Init(GameMode::Brawl);
}

void GuideSoloUI::OnOpen(const ObjectArray& args) {
    if (!args.empty())
        if (const auto* m = args[0].As<GameMode>()) m_mode = *m;
}

void GuideSoloUI::ClickStart() {
    const GameMode mode = m_mode;
    CloseSelf();
    RazudGameCtrl::I()->Init(mode);
}

// ---- JpyStickUI ----------------------------------------------------------------------------

void JpyStickUI::PointerDown() { RoleCtrl::I()->JpyPointerDown(); }

void JpyStickUI::Drag(const engine::Vector2& delta) {
    const float len = delta.Magnitude();
    const engine::Vector2 dir = len > 1e-5f ? engine::Vector2{delta.x / len, delta.y / len} : engine::Vector2::Zero();
    MsgDispatcher::SendMessage("PlayerState", ObjectArray{StateId::Move, dir});
}

void JpyStickUI::PointerUp() {
    MsgDispatcher::SendMessage("PlayerState", ObjectArray{StateId::Idle});
    RoleCtrl::I()->JpyPointerUp();
}

void JpyStickUI::Awake() {
    MsgDispatcher::AddEventListener("TeachingHeroShield", EventHandler::From(this, "JpyStickUI.TeachingHeroShield", [this](const ObjectArray*) {
        // The prompt shows where the core stops time for it: a guide level or the teaching match.
        auto* game = RazudGameCtrl::I();
        if (game->IsGuideModel() || game->m_gameMode == GameMode::Teaching) m_guideShown = true;
    }));
    MsgDispatcher::AddEventListener("HeroAttackSucces", EventHandler::From(this, "JpyStickUI.HeroAttackSucces", [this](const ObjectArray*) { m_guideShown = false; }));
}

void JpyStickUI::OnDestroy() {
    MsgDispatcher::RemoveEventListener("TeachingHeroShield", EventHandler::From(this, "JpyStickUI.TeachingHeroShield", {}));
    MsgDispatcher::RemoveEventListener("HeroAttackSucces", EventHandler::From(this, "JpyStickUI.HeroAttackSucces", {}));
}

void JpyStickUI::ClickAttack() {
    // The freeze of the prompt ends with the attack it asks for.
    if (m_guideShown) {
        m_guideShown = false;
        engine::Time::SetTimeScale(1);
    }
    MsgDispatcher::SendMessage("HeroAttack");
}
void JpyStickUI::ClickSkill() { MsgDispatcher::SendMessage("HeroSprint"); }
void JpyStickUI::ClickJump() { MsgDispatcher::SendMessage("HeroJump"); }

void JpyStickUI::ClickDance(bool force) {
    GameCtrl::I()->m_tempData.GameClickDanceNum += 1;
    MsgDispatcher::SendMessage("HeroDance", ObjectArray{force});
}

void JpyStickUI::ShowKillTip(const std::string& name) { m_lastTip = "kill:" + name; }
void JpyStickUI::ShowBattleTip() { m_lastTip = "battle"; }

void JpyStickUI::Update() {
    auto* game = RazudGameCtrl::I();
    if (game->m_GameState == RazudGameState::WaitStart && game->IsGuideModel()) game->ChangeGameState(RazudGameState::Start, 0);
}

// ---- MatchUI -------------------------------------------------------------------------------

void MatchUI::Update() {
    if (RazudGameCtrl::I()->m_GameState != RazudGameState::WaitStart) return;
    CloseSelf();
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Start, 0);
}

// ---- ReviveUI ------------------------------------------------------------------------------

void ReviveUI::Accept() {
    CloseSelf();
    GameCtrl::I()->m_tempData.ReviveNum += 1;
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Continue, 0);
}

void ReviveUI::Decline() {
    CloseSelf();
    RoleCtrl::I()->PlayerDead();
}

void ReviveUI::Update() {
    if (!IsLoaded() || GetGameObject()->IsDestroyRequested()) return;
    if (acceptRevive) Accept();
    else Decline();
}

// ---- GameOverUI ----------------------------------------------------------------------------

void GameOverUI::OnOpen(const ObjectArray& args) {
    if (!args.empty())
        if (const auto* d = args[0].As<DeadUIData>()) m_data = *d;
}

void GameOverUI::ClickClose() {
    CloseSelf();
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::End, 0);
}

void GameOverUI::ClickPlayAgain() {
    CloseSelf();
    RazudGameCtrl::I()->ReStart();
}

} // namespace Proj_ylm
