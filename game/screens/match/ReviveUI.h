#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class Light;
class Text;
} // namespace engine

namespace Proj_ylm {

class MVRVideoBtn;

/// The second-life offer when the ball hit the hero: a 10 s count-down in "timeTxt", the scene's
/// main light dimmed, "reviveBtn" (free the very first time, else a rewarded video) continues the
/// match, "quitbtn" or the end of the count-down lets the hero die.
class ReviveUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.ReviveUI")

public:
    ReviveUI();
    void Awake() override;
    void Refresh() override {}
    void Dispose() override;

    /// The hero dies; the match ends through the roles controller.
    void GiveUp();
    /// The result of the revive button: a success continues the match.
    void OnVideoResult(bool success);
    /// Seconds still shown by the count-down.
    int SecondsLeft() const { return m_secondsLeft; }

private:
    engine::Routine CountDown();

    engine::RoutineHandle countDown;
    float oneSecond = 1;
    engine::Ref<engine::Light> mainLight;
    engine::Color lightColor{1, 1, 1, 1};
    MVRVideoBtn* reviveBtn = nullptr;
    engine::Button* quitbtn = nullptr;
    engine::Text* timeTxt = nullptr;
    int m_secondsLeft = 10;
    bool m_done = false;
};

} // namespace Proj_ylm
