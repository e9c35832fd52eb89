#pragma once

#include "engine/routine/Task.h"
#include "framework/kernel/IControl.h"
#include "game/core/RazudGameState.h"

#include <map>
#include <optional>
#include <string>

namespace Proj_ylm {

/// The spine of a match: owns the match state, the mode, the match clock and the count of
/// started matches, and is the only place where the state changes. Every change runs the
/// state's entry action and is then broadcast as "RazudGameState".
class RazudGameCtrl : public GameFramework::ControlBase<RazudGameCtrl> {
public:
    // Controller hooks
    /// Loads the play count from the local save.
    void OnInit() override;
    /// Advances GameTime while the state is Start.
    void Updata(float deltaTime, float unscaledDeltaTime) override;
    void OnDispose() override {}

    // Preload of the shared role assets
    /// Starts the animator and role-template preloads (once per launch).
    void OnEnter();
    /// A preload finished; the second of the two changes the state to Init.
    void EnterGame(LoadGameData which);
    /// A preload failed: logged, the gate stays closed; the next Init asks for it again.
    void PreloadFailed(LoadGameData which);

    // States
    void ChangeGameState(RazudGameState gameState, int _DebugAddNum = 0);
    /// Prepares a match in `gameMode` (screens, map, roles).
    void Init(GameMode gameMode);
    /// A preparation gate is done; with all done the camera switches to the hero.
    void InitComplete(EnterGameData which);
    /// Play again: a teaching match continues as a brawl.
    void ReStart();
    /// The preparation of a match failed: logs `reason`, clears what was prepared, shows the
    /// hall and waits in Enter for a new match.
    void SetupFailed(const std::string& reason);

    // Queries
    bool IsGuideModel() const;
    bool AIInvincible() const;
    /// Factor of the enemies' parry chance by the number of the match being played: 0.3, 0.5
    /// and 0.7 for the first three, 1 after.
    float AIAtkCoef() const;

    RazudGameState m_GameState = RazudGameState::None;
    GameMode m_gameMode = GameMode::Teaching;
    int m_playCount = 0;
    float GameTime = 0;
    bool m_isRestart = false;
    std::optional<std::map<LoadGameData, bool>> m_loadState;
    std::optional<std::map<EnterGameData, bool>> m_enterState;
    /// Why the last match asked for could not be set up; empty while none failed since that start.
    std::string m_setupFailure;
    /// A start asked for while the map or the role preload was still loading; it runs once they are in.
    std::optional<GameMode> m_pendingStart;

    /// Back to the state of a fresh launch (tools and tests).
    void ResetState();

private:
    engine::Task<> RunChange(RazudGameState gameState, int debugAddNum);
    engine::Task<> RunInit(GameMode gameMode);
    void EnterStart();
    void EnterPause();
    void EndMatch(bool win, int debugAddNum);
    void Broadcast();
    void StartPreload(LoadGameData which);
    bool PreloadDone() const;

    /// Play count at the start of the match being played; -1 before the first Start.
    int m_matchPlayCount = -1;
    int m_initSerial = 0;
};

} // namespace Proj_ylm
