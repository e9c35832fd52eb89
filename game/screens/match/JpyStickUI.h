#pragma once

#include "engine/math/Vector2.h"
#include "framework/ui/BaseUI.h"
#include "game/core/IJpyStickTips.h"

#include <string>

namespace Proj_ylm {

/// The in-battle joystick screen: turns joystick drags and buttons into the hero's messages,
/// and presses on its camera area into the camera manager's pointer calls. On a guide level
/// it starts the match when it sees WaitStart.
/// Outlets: "Joystick" and "CameraArea" (touch areas), "AttackBtn", "SkillBtn", "JumpBtn",
/// "DanceBtn", and the notice text "TipText".
class JpyStickUI : public GameFramework::BaseUI, public IJpyStickTips {
    ENGINE_TYPE("Proj_ylm.JpyStickUI")

public:
    void InitializeComponent() override;
    void Awake() override;
    void Refresh() override;

    // Joystick
    void PointerDown();
    /// A drag by `delta` from the joystick's centre: "PlayerState" Move with the direction.
    void Drag(const engine::Vector2& delta);
    /// The finger left: "PlayerState" Idle.
    void PointerUp();
    // Camera area
    void CameraPointerDown();
    void CameraPointerUp();
    // Buttons
    void ClickAttack();
    void ClickSkill();
    void ClickJump();
    void ClickDance(bool force);

    void ShowKillTip(const std::string& name) override;
    void ShowBattleTip() override;
    const std::string& LastTip() const { return m_lastTip; }

    /// The defence prompt of a guide level is showing (the ball came close, time stands still).
    bool GuidePromptShown() const { return m_guideShown; }

    void Dispose() override;

private:
    void ShowTip(const std::string& text);
    std::string m_lastTip;
    bool m_guideShown = false;
};

} // namespace Proj_ylm
