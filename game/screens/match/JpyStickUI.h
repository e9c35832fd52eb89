#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"
#include "game/core/IJpyStickTips.h"
#include "game/screens/match/E_JoystickType.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace RQDFramework::UI {
class LangText;
}

namespace Proj_ylm {

class UIVideoBtn;

/// The battle screen over every match: the joystick (hero movement), the camera area, the
/// attack, skill, jump and dance buttons with their cool-downs, the match counters, the gold
/// counter, the kill and battle tips, the invincibility video button with its count-down and
/// the teaching prompts. Opened without arguments it stays hidden until the camera blend ends.
/// In guide levels it starts the match when the match reaches WaitStart.
class JpyStickUI : public GameFramework::BaseUI, public IJpyStickTips {
    ENGINE_TYPE("Proj_ylm.JpyStickUI")

public:
    JpyStickUI();
    void Awake() override;
    void Refresh() override {}
    void Dispose() override;

    // Tips
    /// "AtkTip" shows "game01" with the role's name; cleared after 3 s of game time.
    void ShowKillTip(const std::string& name) override;
    /// "LastBattleTip" shows "game02"; cleared after 3 s of game time.
    void ShowBattleTip() override;
    /// Clears the tips and every cool-down.
    void RestAllData();
    /// The text of the tip shown last ("AtkTip" or "LastBattleTip"); empty once cleared.
    std::string LastTip() const;

    // Touch areas (pointer events of "jpyBG" and "bg")
    void JpyPointerDown(engine::PointerEventData& eventData);
    void JpyDrag(engine::PointerEventData& eventData);
    void JpyPointerUp(engine::PointerEventData& eventData);
    void BgPointerDown(engine::PointerEventData& eventData);
    void BgDrag(engine::PointerEventData& eventData);
    void BgPointerUp(engine::PointerEventData& eventData);

    // Buttons
    void ClickAttack();
    void ClickSkill();
    void ClickJump();
    void ClickDance();
    void ClickSetting();
    void ClickGuide();

    // State a player can read off the screen
    bool AttackCooling() const { return attackCooling; }
    bool SkillCooling() const { return skillCooling; }
    /// Presses left in the running skill series; -2 before a series starts.
    int SkillUsesLeft() const { return skillUsesLeft; }
    /// The defence prompt ("guideEff") is showing.
    bool GuidePromptShown() const;
    E_JoystickType JoystickType() const { return joystickType; }

private:
    using Handler = void (JpyStickUI::*)(const GameFramework::ObjectArray*);
    /// The message handlers, in the order of the messages they handle.
    static std::array<Handler, 8> Handlers();
    void OnGameState(const GameFramework::ObjectArray* args);
    void OnHeroAttackSucces(const GameFramework::ObjectArray* args);
    void OnRefreshPlayCount(const GameFramework::ObjectArray* args);
    void OnTeachingHeroShield(const GameFramework::ObjectArray* args);
    void OnCameraBlendDone(const GameFramework::ObjectArray* args);
    void OnInvincibleBuffState(const GameFramework::ObjectArray* args);
    void OnEnterReviveState(const GameFramework::ObjectArray* args);
    void OnRefreshGold(const GameFramework::ObjectArray* args);

    void BindParts();
    void RefreshSkillIcon();
    void RefreshInvincibleBtn();
    void StartInvincibleCountdown();
    void StopInvincibleCountdown();
    void ResetAttackCool();
    void StartSkillCool(float time);
    void StopSkillTimer();
    /// True when a raycast at the pointer hits a control (a click handler) other than "bg" and "jpyBG".
    bool IsPointerOverOtherControl(const engine::PointerEventData& eventData);
    /// The teaching prompts apply: a guide level, or the teaching match whose ball the core freezes.
    static bool IsGuideLevel();
    void SetTip(RQDFramework::UI::LangText* tip, int& timerId, float seconds, const std::string& key,
                const std::vector<std::string>& args);
    engine::Routine InvincibleCountdown();
    engine::Routine WaitMatchStart();

    E_JoystickType joystickType = E_JoystickType::CanChangePos;
    float stickRadius = 150;
    float attackCoolTime = 2;
    int attackTimerId = -1;
    bool attackCooling = false;
    float skillCoolTime = 2;
    int skillTimerId = -1;
    bool skillCooling = false;
    int lastKillCount = 0;
    int skillUsesLeft = -2;
    bool defenseGlow = false;
    engine::RoutineHandle invincibleCountdown;
    float oneSecond = 1;
    int killTipTimerId = -1;
    float killTipTime = 3;
    int battleTipTimerId = -1;
    float battleTipTime = 3;
    std::vector<engine::RaycastResult> raycastResults;

    engine::Image* bg = nullptr;
    engine::Image* stickBK = nullptr;
    engine::Image* stick = nullptr;
    engine::Image* jpyBG = nullptr;
    engine::Button* btn_Atk = nullptr;
    engine::Image* Atkcd = nullptr;
    engine::Button* btn_AddSpeed = nullptr;
    engine::Image* AddSpeedcd = nullptr;
    engine::Button* btn_jump = nullptr;
    engine::Image* Bging = nullptr;
    RQDFramework::UI::LangText* AtkTip = nullptr;
    RQDFramework::UI::LangText* LastBattleTip = nullptr;
    engine::Text* playCount = nullptr;
    engine::Text* killCount = nullptr;
    engine::Image* skillIcon = nullptr;
    engine::Button* close_Btn = nullptr;
    engine::GameObject* guideEff = nullptr;
    engine::Button* danceBtn = nullptr;
    engine::Button* openGuideBtn = nullptr;
    engine::Text* invincibleTxt = nullptr;
    engine::Image* guiDis = nullptr;
    UIVideoBtn* invincibleVideo = nullptr;
    RQDFramework::UI::LangText* gold_Txt = nullptr;
    engine::Text* addGoldTxt = nullptr;
    std::string m_lastTip;
    engine::RoutineHandle m_startWait;
};

} // namespace Proj_ylm
