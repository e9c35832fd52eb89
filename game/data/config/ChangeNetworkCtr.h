#pragma once

#include "engine/routine/Routine.h"
#include "game/support/Singleton.h"

#include <optional>
#include <string>

namespace Proj_ylm {

/// Watches the device's internet connection while the game runs: a check every 60 s of game
/// time, and when it fails two more 5 s apart; the third failure opens the common tip dialog
/// asking the player to connect, whose button checks again.
class ChangeNetworkCtr : public Singleton<ChangeNetworkCtr> {
public:
    /// Name of the dialog class the prompt opens through the UI module.
    static constexpr const char* TipDialog = "CommonTipUI";

    /// Starts watching.
    void Init() override;
    /// Stops watching in any state.
    void Dispose();
    /// The dialog's button: resumes watching once the connection is back.
    void OnRetryClick();

    bool IsTiming() const { return isTiming; }

private:
    void StartTiming();
    engine::Routine TimingRoutine();
    void OpenPrompt();

    const float m_longWait = 60.0f;
    const float m_shortWait = 5.0f;
    std::optional<engine::RoutineHandle> timerRoutine;
    bool isTiming = false;
};

} // namespace Proj_ylm
