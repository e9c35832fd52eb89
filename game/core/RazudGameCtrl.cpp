/*
 * Drives a match from preload to result as a chain of state changes. Once both role preloads are
 * in, the state goes to Init, which loads the map; Enter then runs a restart or a waiting start
 * through Init() and RunInit(), which open the screens and hand over to MapCtrl and RoleCtrl.
 * RoleCtrl answers with InitComplete() or SetupFailed(), and its death handling brings Win or
 * Lose, which EndMatch() turns into the result screen data and the level report. m_pendingStart
 * carries a requested mode across loading, and m_initSerial makes an older preparation give up
 * after its waits.
 */
#include "game/core/RazudGameCtrl.h"

#include "engine/routine/Waits.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/core/CHero.h"
#include "game/core/GameFx.h"
#include "game/core/MapCtrl.h"
#include "game/core/MatchSeams.h"
#include "game/core/RoleCtrl.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/meta/GameOverTipLogicCtr.h"
#include "game/data/report/LevelStruct.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/core/GameUI.h"

#include <exception>

namespace Proj_ylm {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

// ---- Controller hooks ----------------------------------------------------------------------

void RazudGameCtrl::OnInit() {
    m_playCount = MVRModule::SavedInt(IntSaved::PlayCount);
}

void RazudGameCtrl::Updata(float deltaTime, float /*unscaledDeltaTime*/) {
    if (m_GameState == RazudGameState::Start) GameTime += deltaTime;
}

// Raising the serial instead of zeroing it makes a RunInit() that is still waiting for its screens
// stop when it resumes. The play count is zeroed in memory only; the saved value stays and is read
// again by OnInit().
void RazudGameCtrl::ResetState() {
    m_GameState = RazudGameState::None;
    m_gameMode = GameMode::Teaching;
    m_playCount = 0;
    GameTime = 0;
    m_isRestart = false;
    m_loadState.reset();
    m_enterState.reset();
    m_pendingStart.reset();
    m_setupFailure.clear();
    m_matchPlayCount = -1;
    ++m_initSerial;
}

// ---- Preload gate --------------------------------------------------------------------------

void RazudGameCtrl::OnEnter() {
    // An existing map keeps its flags, so a second call doesn't forget a preload that has already
    // arrived.
    if (!m_loadState) m_loadState = std::map<LoadGameData, bool>{{LoadGameData::LoadAnimator, false}, {LoadGameData::LoadTemplate, false}};
    ConfigMgr::I()->GererateEnemyConfig();
    StartPreload(LoadGameData::LoadAnimator);
    StartPreload(LoadGameData::LoadTemplate);
}

// The outcome comes back through EnterGame() or PreloadFailed(), which set the flag of this
// preload in m_loadState.
void RazudGameCtrl::StartPreload(LoadGameData which) {
    IMatchPreloads& preloads = MatchSeams::GetPreloads();
    if (which == LoadGameData::LoadAnimator) preloads.LoadAnimator();
    else preloads.LoadRoleTemplate();
}

// No map means that no preload was asked for yet, which counts as not done.
bool RazudGameCtrl::PreloadDone() const {
    if (!m_loadState) return false;
    for (auto [k, v] : *m_loadState)
        if (!v) return false;
    return true;
}

void RazudGameCtrl::EnterGame(LoadGameData which) {
    if (!m_loadState) m_loadState = std::map<LoadGameData, bool>{{LoadGameData::LoadAnimator, false}, {LoadGameData::LoadTemplate, false}};
    // Taken before the flag is set, so that only the step from closed to open starts the map load.
    // If the animator arrives first, the gate stays closed; the template then opens it and the
    // state goes to Init; a repeated report finds wasOpen true and leaves the running state alone.
    const bool wasOpen = PreloadDone();
    (*m_loadState)[which] = true;
    std::string text = "RazudGame LoadGameData :";
    for (auto [k, v] : *m_loadState) text = text + "  " + NameOf(k) + ":" + (v ? "True" : "False");
    CLog::Warning(text);
    if (PreloadDone() && !wasOpen) ChangeGameState(RazudGameState::Init, 0);
}

void RazudGameCtrl::PreloadFailed(LoadGameData which) {
    CLog::Error(std::string("RazudGame LoadGameData 加载失败:") + NameOf(which));
    // A gate that was open closes again here, so the next Init() requests this preload before it
    // prepares a match.
    if (m_loadState) (*m_loadState)[which] = false;
    // A start waiting for this load cannot run: the hall takes the player back.
    if (m_pendingStart) {
        // Dropped so that a preload arriving later doesn't start a match while the player is
        // already back in the hall.
        m_pendingStart.reset();
        m_setupFailure = std::string("RazudGame LoadGameData 加载失败:") + NameOf(which);
        if (!GameUI::IsOpen("HallUI")) GameUI::OpenUI("HallUI");
    }
}

// ---- State changes -------------------------------------------------------------------------

void RazudGameCtrl::ChangeGameState(RazudGameState gameState, int _DebugAddNum) {
    // Started and left running: the task finishes within the call unless the entry awaits.
    [[maybe_unused]] auto task = RunChange(gameState, _DebugAddNum);
}

// Sends m_GameState as it is at this moment, not the state that RunChange() was called with. If an
// entry action has changed the state again, listeners receive the newer one.
void RazudGameCtrl::Broadcast() { MsgDispatcher::SendMessage("RazudGameState", ObjectArray{m_GameState}); }

engine::Task<> RazudGameCtrl::RunChange(RazudGameState gameState, int debugAddNum) {
    // Set before the entry action because the actions depend on it: Init() called from Enter tests
    // m_GameState to tell whether a map load is under way. If the action throws, the new state
    // stays, the error is logged and the broadcast is skipped.
    m_GameState = gameState;
    try {
        switch (gameState) {
        // The one entry action that waits. ChangeGameState() can return before the map is in, and
        // the Init broadcast follows only after the load.
        case RazudGameState::Init: co_await MapCtrl::I()->OnEnter(); break;
        case RazudGameState::Enter:
            // A restart takes precedence over a waiting start and reuses m_gameMode, which
            // ReStart() has already adjusted. With neither set, Enter just broadcasts and waits
            // for someone to call Init().
            if (m_isRestart) {
                Init(m_gameMode);
            } else if (m_pendingStart) {
                const GameMode mode = *m_pendingStart;
                // Cleared before Init(), which sets it again if the preload or the map turns out
                // to be missing.
                m_pendingStart.reset();
                Init(mode);
            }
            break;
        case RazudGameState::Start: EnterStart(); break;
        case RazudGameState::Pause: EnterPause(); break;
        case RazudGameState::Continue:
            MapCtrl::I()->GameContinue();
            RoleCtrl::I()->GameContinue();
            break;
        case RazudGameState::Lose: EndMatch(false, debugAddNum); break;
        case RazudGameState::Win: EndMatch(true, debugAddNum); break;
        case RazudGameState::End:
            // Roles are cleared and the menu camera is back before the nested change to Init loads
            // the map for the next match.
            RoleCtrl::I()->GameExit();
            ChangeGameState(RazudGameState::Init, 0);
            break;
        default: break;
        }
    } catch (const std::exception& e) {
        CLog::Error(std::string("RazudGameState ") + std::to_string(static_cast<int>(gameState)) + " 进入失败:" + e.what());
        co_return;
    }
    Broadcast();
}

// With a saved count of 0, the first match gets m_matchPlayCount 0 and thus the factor 0.3 from
// AIAtkCoef(), while m_playCount becomes 1 and is saved at once. A match that is abandoned later
// still counts.
void RazudGameCtrl::EnterStart() {
    GameTime = 0;
    RoleCtrl::I()->GameStart();
    MapCtrl::I()->GameStart();
    // The match being played is numbered by the count before this start.
    m_matchPlayCount = m_playCount;
    m_playCount += 1;
    MVRModule::SaveInt(IntSaved::PlayCount, m_playCount);
    auto* skins = ChangeSkinCtr::I();
    // Can be null; the report then carries map id 0.
    auto* map = MapCtrl::I()->CurMapCfg.get();
    MVRADHelper::ReportGameLevel(GameState::Start, MVRModule::GameData()->LevelID(), skins->GetNowUseId(ChangeSkinEnum::Exterio),
                                 skins->GetNowUseId(ChangeSkinEnum::Skill), 0,
                                 std::to_string(skins->GetNowUseId(ChangeSkinEnum::Arms)),
                                 std::to_string(skins->GetNowUseId(ChangeSkinEnum::BallEffects)),
                                 std::to_string(map ? map->id : 0), std::to_string(RoleCtrl::I()->GameAIid), "", 0, 0, 0);
}

void RazudGameCtrl::EnterPause() {
    const int revive = OnlineDataConfig::I()->onlineRevive;
    // A threshold of 0 or less turns the revive offer off. With a threshold of 3, a player with 2
    // finished games dies at once through PlayerDead(), and one with 3 gets the revive screen.
    if (revive > 0 && MVRModule::GameData()->FinishGameNum() >= revive) {
        GameUI::OpenUI("ReviveUI");
        RoleCtrl::I()->CreateReviveLightEff();
        MsgDispatcher::SendMessage("NotPlayerBelocked");
        MsgDispatcher::SendMessage("EnterReviveState");
    } else {
        RoleCtrl::I()->PlayerDead();
    }
}

// Collects the figures of the match before GameEnd() clears the roles, then reports them.
// debugAddNum only counts for a win: 3 kills and a debug number of 2 give 5 kills, and the gold is
// based on the 5 as well.
void RazudGameCtrl::EndMatch(bool win, int debugAddNum) {
    RoleCtrl* roles = RoleCtrl::I();
    CHero* hero = roles->Player();
    int kills = hero ? static_cast<int>(hero->m_beatRoles.size()) : 0;
    if (win) kills += debugAddNum;
    const int batNum = hero ? hero->CurAttackBallCount : 0;
    // RoleDead() takes the hero off the active list before it changes the state to Lose, so on
    // that path only the surviving opponents are counted. With 3 of them left the reported rank is
    // 4.
    const int remaining = static_cast<int>(roles->m_activeRoles.size());
    const float ballSpeed = win ? 0.0f : MapCtrl::I()->GetBallCurSpeed();
    if (GameUI::IsOpen("JpyStickUI")) GameUI::CloseUI("JpyStickUI");

    DeadUIData data;
    data.m_IsWin = win;
    data.m_DeadCount = kills;
    auto setting = ConfigMgr::I()->settingConfig;
    // Without a setting config the award per kill is 0, and so is the gold.
    data.m_GetGold = kills * (setting ? setting->killAward : 0);
    GameOverTipLogicCtr::I()->GameOver(data);
    // Read before the roles are cleared, which resets the count.
    const int skillUses = roles->PlayerDeploySkill;
    roles->GameEnd();
    if (win) GameFx::PlaySound(110);

    auto* skins = ChangeSkinCtr::I();
    const GameTempData& temp = *GameCtrl::I()->TempData;
    LevelStruct level;
    level.LevelId = MVRModule::GameData()->LevelID();
    level.skillUseNum = skillUses;
    level.reviveNum = temp.ReviveNum;
    level.invincibleNum = temp.InvincibleNum;
    level.skinID = skins->GetNowUseId(ChangeSkinEnum::Exterio);
    level.aiGroup = roles->GameAIid;
    level.batNum = batNum;
    // Reported in whole hundredths with the rest cut off: a speed of 12.5 becomes 1250. A win
    // reports 0.
    level.ballSpeed = win ? 0 : static_cast<int>(ballSpeed * 100);
    level.skillId = skins->GetNowUseId(ChangeSkinEnum::Skill);
    level.killNum = kills;
    // The winner is first; a loser ranks behind every role still standing.
    level.playerRank = win ? 1 : remaining + 1;
    level.weaponId = skins->GetNowUseId(ChangeSkinEnum::Arms);
    level.killEffId = skins->GetNowUseId(ChangeSkinEnum::BallEffects);
    level.mapId = MapCtrl::I()->CurMapCfg ? MapCtrl::I()->CurMapCfg->id : 0;
    level.pickUpGold = temp.GamePickUpGoldNum;
    level.clickDanceNum = temp.GameClickDanceNum;
    level.triggerInvincibleProgNum = temp.TriggerInvincibleProgNum;
    level.clickInvincibleBtnNum = temp.ClickInvincibleBtnNum;
    MVRADHelper::ReportGameLevel_WinOrFail(win ? GameState::Victory : GameState::Fail, level);
}

// ---- Match preparation ---------------------------------------------------------------------

void RazudGameCtrl::Init(GameMode gameMode) {
    m_setupFailure.clear();
    if (!PreloadDone()) {
        // A failed or unfinished preload is asked for again; the start runs once it has arrived.
        CLog::Error("RazudGame 角色资源未加载完成，重新加载");
        m_pendingStart = gameMode;
        if (!m_loadState) OnEnter();
        else
            for (auto [k, v] : *m_loadState)
                if (!v) StartPreload(k);
        return;
    }
    if (!MapCtrl::I()->HasMap()) {
        m_pendingStart = gameMode;
        // Still loading: the start waits for it; otherwise the map is loaded again first.
        if (m_GameState == RazudGameState::Init) return;
        CLog::Error("RazudGame 地图未加载，重新加载地图");
        ChangeGameState(RazudGameState::Init, 0);
        return;
    }
    // Drops an older waiting start, which would otherwise run a second time at the next Enter.
    m_pendingStart.reset();
    [[maybe_unused]] auto task = RunInit(gameMode);
}

engine::Task<> RazudGameCtrl::RunInit(GameMode gameMode) {
    // Each preparation takes a new number. If another Init(), a failure or a reset raises it
    // during the waits below, this one ends without touching the map or the roles.
    const int serial = ++m_initSerial;
    GameTempData& temp = *GameCtrl::I()->TempData;
    temp.ReviveNum = temp.InvincibleNum = temp.GamePickUpGoldNum = temp.GameClickDanceNum = 0;
    temp.ClickInvincibleBtnNum = temp.TriggerInvincibleProgNum = 0;

    GameFramework::BaseUI* stick = m_isRestart ? GameUI::OpenUI("JpyStickUI", ObjectArray{false}) : GameUI::OpenUI("JpyStickUI");
    co_await GameUI::WaitLoaded(stick);
    if (!IsGuideModel()) co_await GameUI::WaitLoaded(GameUI::OpenUI("MatchUI"));
    if (serial != m_initSerial) co_return;  // superseded meanwhile

    // Must precede RoleCtrl::Init(), which picks the opponents by this mode. It is set only after
    // the serial check, so a superseded preparation leaves the mode alone.
    m_gameMode = gameMode;
    // The gate has to exist before the roles load: they can finish within RoleCtrl::Init(), and
    // InitComplete() ignores a report when there is no gate.
    m_enterState = std::map<EnterGameData, bool>{{EnterGameData::Role, false}};
    // The map goes first because RoleCtrl asks MapCtrl for the level config and the spawn points.
    MapCtrl::I()->Init();
    RoleCtrl::I()->Init();
}

void RazudGameCtrl::InitComplete(EnterGameData which) {
    // SetupFailed() removes the gate, so a report that comes after a failure doesn't move the
    // camera.
    if (!m_enterState) return;
    (*m_enterState)[which] = true;
    for (auto [k, v] : *m_enterState)
        if (!v) return;
    CHero* hero = RoleCtrl::I()->Player();
    // The restart flag lasts until here, since both Enter and RunInit() read it on the way.
    m_isRestart = false;
    MatchSeams::GetCameras().ChangeCameraToPlayer(hero ? hero->GetTransform() : nullptr);
}

// Only marks the restart and reloads the map. The match itself is prepared when the state reaches
// Enter, which sees m_isRestart and calls Init() with the mode set here.
void RazudGameCtrl::ReStart() {
    if (m_gameMode == GameMode::Teaching) m_gameMode = GameMode::Brawl;
    m_isRestart = true;
    ChangeGameState(RazudGameState::Init, 0);
}

void RazudGameCtrl::SetupFailed(const std::string& reason) {
    CLog::Error("对局准备失败:" + reason);
    m_setupFailure = reason;
    ++m_initSerial;
    // The restart flag and the waiting start must be gone before the change to Enter below, which
    // would otherwise begin the failed preparation again.
    m_isRestart = false;
    m_enterState.reset();
    m_pendingStart.reset();
    if (GameUI::IsOpen("JpyStickUI")) GameUI::CloseUI("JpyStickUI");
    if (GameUI::IsOpen("MatchUI")) GameUI::CloseUI("MatchUI");
    RoleCtrl::I()->GameExit();
    GameUI::OpenUI("HallUI");
    ChangeGameState(RazudGameState::Enter, 0);
}

// ---- Queries -------------------------------------------------------------------------------

bool RazudGameCtrl::IsGuideModel() const {
    auto level = ConfigMgr::I()->GetLevelConfigById(MVRModule::GameData()->LevelID());
    return level && level->noAtkCd;
}

// The limit is inclusive, and GameTime restarts at 0 with every Start. With a limit of 5 the
// protection covers the first 5 seconds of match time.
bool RazudGameCtrl::AIInvincible() const { return GameTime <= OnlineDataConfig::I()->aiInvincible; }

float RazudGameCtrl::AIAtkCoef() const {
    // Before the first Start there is no match number yet, so the saved count stands in for it.
    const int count = m_matchPlayCount >= 0 ? m_matchPlayCount : m_playCount;
    switch (count) {
    case 0: return 0.3f;
    case 1: return 0.5f;
    case 2: return 0.7f;
    default: return 1.0f;
    }
}

} // namespace Proj_ylm
