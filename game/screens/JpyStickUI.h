#pragma once

#include "engine/math/Vector2.h"
#include "game/screens/GameScreen.h"

#include <string>

namespace Proj_ylm {

/// The in-battle joystick screen: turns joystick drags and buttons into the hero's messages.
/// On a guide level it starts the match when it sees WaitStart.
class JpyStickUI : public GameScreen {
    ENGINE_TYPE("Proj_ylm.JpyStickUI")

public:
    // Joystick
    void PointerDown();
    /// A drag by `delta` from the joystick's centre: "PlayerState" Move with the direction.
    void Drag(const engine::Vector2& delta);
    /// The finger left: "PlayerState" Idle.
    void PointerUp();
    // Buttons
    void ClickAttack();
    void ClickSkill();
    void ClickJump();
    void ClickDance(bool force);

    void ShowKillTip(const std::string& name);
    void ShowBattleTip();
    const std::string& LastTip() const { return m_lastTip; }

    /// The defence prompt of a guide level is showing (the ball came close, time stands still).
    bool GuidePromptShown() const { return m_guideShown; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::string m_lastTip;
    bool m_guideShown = false;
};

} // namespace Proj_ylm
