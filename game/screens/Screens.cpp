// The screens the match opens.
// Sections: watching the match; HallUI and GuideSoloUI; JpyStickUI; MatchUI;
// ReviveUI; GameOverUI.
#include "game/screens/results/GameOverUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/match/MatchUI.h"
#include "game/screens/match/ReviveUI.h"

#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "framework/kernel/UpdateManager.h"
#include "game/core/CameraCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/StateId.h"
#include "game/data/hub/GameCtrl.h"
#include "game/core/GameUI.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/screens/match/JpyTouchArea.h"
#include "game/screens/widgets/ScreenClicks.h"

#include <functional>
#include <memory>

namespace Proj_ylm {

using GameFramework::BaseUI;
using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

// ---- Watching the match ----------------------------------------------------------------------

namespace {

/// Runs `action` on the screen once the match is in WaitStart and `when` holds, unless the
/// screen is closed first. Polled once per frame on the update hub.
void OnWaitStart(BaseUI* screen, std::function<bool()> when, std::function<void(BaseUI&)> action) {
    // The routine holds the screen weakly, so waiting doesn't keep a closed screen alive. This
    // needs a screen already owned by a shared_ptr: called from a constructor, the weak pointer
    // would be empty and the action would be dropped.
    std::weak_ptr<GameFramework::UIObject> weak = screen->weak_from_this();
    // The lambda captures nothing and takes its data as parameters on purpose. Parameters are
    // copied into the coroutine's frame, whereas captures would live in the temporary closure,
    // which is gone after this statement while the routine still waits.
    GameFramework::UpdateManager::Instance()->StartRoutine([](std::weak_ptr<GameFramework::UIObject> weak, std::function<bool()> when,
                                                              std::function<void(BaseUI&)> action) -> engine::Routine {
        std::function<bool()> ready = [weak, when] {
            auto self = weak.lock();
            // The order matters: a missing or disposed screen ends the wait before the match is
            // looked at, so a closed screen doesn't leave a routine polling on.
            return !self || self->m_isDispose || (RazudGameCtrl::I()->m_GameState == RazudGameState::WaitStart && when());
        };
        co_await engine::WaitUntil(ready);
        // The wait also ends for a closed screen, so the state is checked again to tell the two
        // cases apart. The shared pointer held here keeps the screen alive while the action runs,
        // even if the action closes it.
        auto self = weak.lock();
        if (self && !self->m_isDispose) action(*static_cast<BaseUI*>(self.get()));
    }(std::move(weak), std::move(when), std::move(action)));
}

} // namespace

// ---- HallUI and GuideSoloUI ----------------------------------------------------------------

void HallUI::InitializeComponent() { OnClick(this, "StartBtn", [](HallUI& ui) { ui.ClickStart(); }); }

void HallUI::ClickStart() {
    CloseSelf();
    RazudGameCtrl::I()->Init(GameMode::Brawl);
}

void GuideSoloUI::InitializeComponent() { OnClick(this, "StartBtn", [](GuideSoloUI& ui) { ui.ClickStart(); }); }

// Opened without arguments, the screen stands for the teaching match; otherwise the mode comes
// from the arguments.
GameMode GuideSoloUI::Mode() const { return _args.empty() ? GameMode::Teaching : GetArg<GameMode>(); }

void GuideSoloUI::ClickStart() {
    // Read before CloseSelf, because Mode looks into the screen's own arguments. After the close
    // only this local copy is used.
    const GameMode mode = Mode();
    CloseSelf();
    RazudGameCtrl::I()->Init(mode);
}

// ---- JpyStickUI ----------------------------------------------------------------------------

void JpyStickUI::InitializeComponent() {
    OnClick(this, "AttackBtn", [](JpyStickUI& ui) { ui.ClickAttack(); });
    OnClick(this, "SkillBtn", [](JpyStickUI& ui) { ui.ClickSkill(); });
    OnClick(this, "JumpBtn", [](JpyStickUI& ui) { ui.ClickJump(); });
    OnClick(this, "DanceBtn", [](JpyStickUI& ui) { ui.ClickDance(false); });
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // Wraps a member function into a callback for the touch areas. The variadic inner lambda fits
    // both PointerDown, which takes nothing, and Drag, which takes a vector. It holds the screen
    // weakly, so an event that arrives after the screen is gone or disposed does nothing.
    const auto call = [weak](auto method) {
        return [weak, method](auto... args) {
            if (auto self = weak.lock())
                if (!self->m_isDispose) (static_cast<JpyStickUI*>(self.get())->*method)(args...);
        };
    };
    if (auto* pad = Get<JpyTouchArea>("Joystick")) {
        pad->onDown = call(&JpyStickUI::PointerDown);
        pad->onDrag = call(&JpyStickUI::Drag);
        pad->onUp = call(&JpyStickUI::PointerUp);
    }
    // This area gets no drag callback from here, just the press and the release.
    if (auto* area = Get<JpyTouchArea>("CameraArea")) {
        area->onDown = call(&JpyStickUI::CameraPointerDown);
        area->onUp = call(&JpyStickUI::CameraPointerUp);
    }
}

void JpyStickUI::Awake() {
    MsgDispatcher::AddEventListener("TeachingHeroShield", EventHandler::From(this, "JpyStickUI.TeachingHeroShield", [this](const ObjectArray*) {
        // The prompt shows where the core stops time for it: a guide level or the teaching match.
        auto* game = RazudGameCtrl::I();
        if (game->IsGuideModel() || game->m_gameMode == GameMode::Teaching) m_guideShown = true;
    }));
    MsgDispatcher::AddEventListener("HeroAttackSucces", EventHandler::From(this, "JpyStickUI.HeroAttackSucces", [this](const ObjectArray*) { m_guideShown = false; }));
    // A guide level has no match-making screen: this screen starts the match.
    OnWaitStart(this, [] { return RazudGameCtrl::I()->IsGuideModel(); },
                [](BaseUI&) { RazudGameCtrl::I()->ChangeGameState(RazudGameState::Start, 0); });
}

// The handlers given for removal carry an empty callable, so the owner and the name string are
// what ties them to those added in Awake. Keep both strings the same in the two methods.
void JpyStickUI::Dispose() {
    MsgDispatcher::RemoveEventListener("TeachingHeroShield", EventHandler::From(this, "JpyStickUI.TeachingHeroShield", {}));
    MsgDispatcher::RemoveEventListener("HeroAttackSucces", EventHandler::From(this, "JpyStickUI.HeroAttackSucces", {}));
    BaseUI::Dispose();
}

// Puts the stored tip on the screen again, which covers a tip set before the screen had its
// instance. ShowTip then assigns m_lastTip to itself, which std::string allows.
void JpyStickUI::Refresh() { ShowTip(m_lastTip); }

void JpyStickUI::PointerDown() { RoleCtrl::I()->JpyPointerDown(); }

void JpyStickUI::Drag(const engine::Vector2& delta) {
    const float len = delta.Magnitude();
    // Only the direction is sent, not how far the finger moved: (3, 4) has length 5 and gives
    // (0.6, 0.8), and so does (30, 40). Below 1e-5 the zero vector avoids a division by zero, and
    // Move is still sent.
    const engine::Vector2 dir = len > 1e-5f ? engine::Vector2{delta.x / len, delta.y / len} : engine::Vector2::Zero();
    MsgDispatcher::SendMessage("PlayerState", ObjectArray{StateId::Move, dir});
}

void JpyStickUI::PointerUp() {
    MsgDispatcher::SendMessage("PlayerState", ObjectArray{StateId::Idle});
    RoleCtrl::I()->JpyPointerUp();
}

void JpyStickUI::CameraPointerDown() {
    CameraCtrl* cameras = CameraCtrl::I();
    // A press is dropped while the camera is in Zoom, but CameraPointerUp passes each release on,
    // so a release can reach the camera without a press before it.
    if (cameras && !cameras->IsStatus(Proj_ylm::Status::Zoom)) cameras->PointerDown();
}

void JpyStickUI::CameraPointerUp() {
    if (CameraCtrl* cameras = CameraCtrl::I()) cameras->PointerUp();
}

void JpyStickUI::ClickAttack() {
    // The freeze of the prompt ends with the attack it asks for.
    if (m_guideShown) {
        // Entered only while the prompt shows, so an ordinary attack leaves the time scale alone.
        // Time runs again before "HeroAttack" goes out.
        m_guideShown = false;
        engine::Time::SetTimeScale(1);
    }
    MsgDispatcher::SendMessage("HeroAttack");
}
void JpyStickUI::ClickSkill() { MsgDispatcher::SendMessage("HeroSprint"); }
void JpyStickUI::ClickJump() { MsgDispatcher::SendMessage("HeroJump"); }

void JpyStickUI::ClickDance(bool force) {
    // Counts each call, forced or not, before the hero gets the message.
    GameCtrl::I()->TempData->GameClickDanceNum += 1;
    MsgDispatcher::SendMessage("HeroDance", ObjectArray{force});
}

void JpyStickUI::ShowKillTip(const std::string& name) { ShowTip("kill:" + name); }
void JpyStickUI::ShowBattleTip() { ShowTip("battle"); }

void JpyStickUI::ShowTip(const std::string& text) {
    // Stored before the check below, so a tip that arrives too early for the text object isn't
    // lost: Refresh shows it later. ShowKillTip("A") stores "kill:A".
    m_lastTip = text;
    if (!isInstance || m_isDispose) return;
    if (auto* tip = Get<engine::Text>("TipText")) tip->SetText(text);
}

// ---- MatchUI -------------------------------------------------------------------------------

void MatchUI::Awake() {
    // The condition is constant, so reaching WaitStart is enough, unlike in JpyStickUI, which also
    // asks for a guide level.
    OnWaitStart(this, [] { return true; }, [](BaseUI& ui) {
        ui.CloseSelf();
        RazudGameCtrl::I()->ChangeGameState(RazudGameState::Start, 0);
    });
}

// ---- ReviveUI ------------------------------------------------------------------------------

void ReviveUI::InitializeComponent() {
    OnClick(this, "ReviveBtn", [](ReviveUI& ui) { ui.Accept(); });
    OnClick(this, "GiveUpBtn", [](ReviveUI& ui) { ui.Decline(); });
}

// Answers the offer by itself from acceptRevive, so the buttons matter only until this runs. A
// disposed screen gives no answer, which keeps it from reviving or killing the hero after it has
// gone.
void ReviveUI::OpenLater() {
    if (m_isDispose) return;
    if (acceptRevive) Accept();
    else Decline();
}

void ReviveUI::Accept() {
    CloseSelf();
    // Only accepted offers are counted; Decline leaves ReviveNum as it is.
    GameCtrl::I()->TempData->ReviveNum += 1;
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Continue, 0);
}

void ReviveUI::Decline() {
    CloseSelf();
    RoleCtrl::I()->PlayerDead();
}

// ---- GameOverUI ----------------------------------------------------------------------------

void GameOverUI::InitializeComponent() {
    OnClick(this, "CloseBtn", [](GameOverUI& ui) { ui.ClickClose(); });
    OnClick(this, "AgainBtn", [](GameOverUI& ui) { ui.ClickPlayAgain(); });
    SaveProgress();
    // The chain starts once the screen has shown itself.
    if (const auto shown = GetArg<std::function<void()>>()) MVRModule::Time()->AddFrameTimer(1.5f, true, [shown] { shown(); });
}

// Called when the screen is set up and again by both buttons; the flag lets the first call through
// and makes the others return, so a match is counted once per screen. It is set before the work,
// so a nested call would return too.
void GameOverUI::SaveProgress() {
    if (m_progressSaved) return;
    m_progressSaved = true;
    // The match's progress goes into the saved record before the after-match chain reads it,
    // also when the screen is closed before it has shown itself.
    const DeadUIData data = Data();
    MVRGameDataManage* game = MVRModule::GameData();
    // Each finished match counts, won or lost. With 10 matches, level 4 and 6 wins stored, a win
    // leaves 11, 5 and 7, while a loss changes only the 10 to 11.
    game->FinishGameNum(game->FinishGameNum() + 1);
    if (data.m_IsWin) {
        game->LevelID(game->LevelID() + 1);
        game->WinCount(game->WinCount() + 1);
    }
    if (data.m_GetGold > 0) game->SetGold(data.m_GetGold, GoodType::Game, "gold1");
}

// Only displays the result and can run repeatedly, since the saving is done in SaveProgress. A
// text object the template lacks is skipped.
void GameOverUI::Refresh() {
    const DeadUIData data = Data();
    if (auto* title = Get<engine::Text>("ResultText")) title->SetText(data.m_IsWin ? "win" : "lose");
    if (auto* kills = Get<engine::Text>("KillText")) kills->SetText(std::to_string(data.m_DeadCount));
    if (auto* gold = Get<engine::Text>("GoldText")) gold->SetText(std::to_string(data.m_GetGold));
}

// Progress is saved while the screen still has its data, then the match is put into End, and only
// after that is the joystick screen replaced by the hall.
void GameOverUI::ClickClose() {
    SaveProgress();
    CloseSelf();
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::End, 0);
    // Back to the hall.
    if (GameUI::IsOpen<JpyStickUI>()) GameUI::CloseUI<JpyStickUI>();
    GameUI::OpenUI<HallUI>();
}

// Saves and closes as ClickClose does, but neither sets End nor opens the hall: ReStart takes over
// from here.
void GameOverUI::ClickPlayAgain() {
    SaveProgress();
    CloseSelf();
    RazudGameCtrl::I()->ReStart();
}

} // namespace Proj_ylm
