// The battle screen.
// Sections: set-up and closing; messages; tips; joystick and camera area; buttons and
// cool-downs; invincibility and gold.
#include "game/screens/match/JpyStickUI.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIExtension.h"
#include "game/core/CHero.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraStatus.h"
#include "game/core/GameUI.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/PlayerConst.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/StateId.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/support/AudioDefine.h"
#include "game/support/MVRObjectTool.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenPart.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/screens/match/JpyTouchArea.h"
#include "game/screens/match/TipsUI.h"
#include "game/screens/results/KillRankUI.h"
#include "platform/tween/Tweens.h"
#include "sdk/ads/AdsManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;
using RQDFramework::UI::LangText;

namespace {

// Paired by index with the array from Handlers(): entry i here is delivered to method i there.
// Adding, removing or moving a name needs the same change in Handlers().
constexpr const char* kMessages[] = {"RazudGameState",         "HeroAttackSucces", "RefreshPlayCount",    "TeachingHeroShield",
                                     "OnCompleteCamearBlendig", "InvincibleBuffState", "EnterReviveState", "RefreshGold"};

GameFramework::TimeModule* Timers() { return MVRModule::Time(); }

// Scales v to length 1, or returns zero when it is too short to have a usable direction. The zero
// result also avoids dividing by a length of 0.
engine::Vector2 Unit(const engine::Vector2& v) {
    const float len = v.Magnitude();
    return len > 0.00001f ? engine::Vector2{v.x / len, v.y / len} : engine::Vector2::Zero();
}

void SetFill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

bool Shown(const engine::GameObject* go) { return go && go->ActiveSelf(); }

/// The camera that sees the element's canvas; null for an overlay canvas.
const engine::Camera* EventCamera(engine::Component* element) {
    if (!element) return nullptr;
    auto* canvas = element->GetGameObject()->GetComponentInParent<engine::Canvas>();
    // The root canvas is asked, not the nearest one, because the element may sit in a nested
    // canvas.
    engine::Canvas* root = canvas ? canvas->GetRootCanvas() : nullptr;
    return root && root->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay ? root->GetWorldCamera() : nullptr;
}

// Converts a screen position into the element's own local space. The element must not be null, so
// callers test it first; without a RectTransform the screen position comes back unchanged.
engine::Vector2 LocalPoint(engine::Component* element, const engine::Vector2& screen) {
    auto* rect = element->GetGameObject()->GetComponent<engine::RectTransform>();
    return rect ? engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, EventCamera(element)) : screen;
}

// Looked up anew on each call, so it follows the skill equipped at that moment. Callers treat a
// null result as no skill.
std::shared_ptr<SkillConfig> EquippedSkill() {
    return ConfigMgr::I()->GetSkillcfg(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Skill));
}

void Vibrate() { MVRADHelper::IPhoneShake(GameDefine::skillTime, GameDefine::skillLv); }

} // namespace

// ---- Set-up and closing ----------------------------------------------------------------------

JpyStickUI::JpyStickUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

// Fills the part pointers by layout name. It has to run before the rest of Awake, which tests and
// uses them.
void JpyStickUI::BindParts() {
    bg = ScreenPart<engine::Image>(*this, "bg");
    stickBK = ScreenPart<engine::Image>(*this, "stickBK");
    stick = ScreenPart<engine::Image>(*this, "stick");
    jpyBG = ScreenPart<engine::Image>(*this, "jpyBG");
    btn_Atk = ScreenPart<engine::Button>(*this, "btn_Atk");
    Atkcd = ScreenPart<engine::Image>(*this, "Atkcd");
    btn_AddSpeed = ScreenPart<engine::Button>(*this, "btn_AddSpeed");
    AddSpeedcd = ScreenPart<engine::Image>(*this, "AddSpeedcd");
    btn_jump = ScreenPart<engine::Button>(*this, "btn_jump");
    Bging = ScreenPart<engine::Image>(*this, "Bging");
    AtkTip = ScreenPart<LangText>(*this, "AtkTip");
    LastBattleTip = ScreenPart<LangText>(*this, "LastBattleTip");
    playCount = ScreenPart<engine::Text>(*this, "playCount");
    killCount = ScreenPart<engine::Text>(*this, "killCount");
    skillIcon = ScreenPart<engine::Image>(*this, "skillIcon");
    close_Btn = ScreenPart<engine::Button>(*this, "close_Btn");
    guideEff = ScreenPart(*this, "guideEff");
    danceBtn = ScreenPart<engine::Button>(*this, "danceBtn");
    openGuideBtn = ScreenPart<engine::Button>(*this, "openGuideBtn");
    invincibleTxt = ScreenPart<engine::Text>(*this, "invincibleTxt");
    guiDis = ScreenPart<engine::Image>(*this, "guiDis");
    invincibleVideo = ScreenPart<UIVideoBtn>(*this, "invincibleVideo");
    gold_Txt = ScreenPart<LangText>(*this, "gold_Txt");
    addGoldTxt = ScreenPart<engine::Text>(*this, "addGoldTxt");
}

void JpyStickUI::Awake() {
    BindParts();
    if (auto* tips = GameUI::Get<TipsUI>()) tips->HideGold();
    MVRADHelper::ShowBanner();

    // Pointer handlers of the camera area and the joystick area.
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // Adapts a member function to a pointer callback. The weak pointer covers a screen already
    // freed, and m_isDispose covers one that is closed but still held somewhere. The cast is valid
    // because the weak pointer was taken from this JpyStickUI.
    const auto call = [weak](void (JpyStickUI::*method)(engine::PointerEventData&)) {
        return [weak, method](engine::PointerEventData& data) {
            if (auto self = weak.lock())
                if (!self->m_isDispose) (static_cast<JpyStickUI*>(self.get())->*method)(data);
        };
    };
    if (auto* area = bg ? bg->GetGameObject()->GetComponent<JpyTouchArea>() : nullptr) {
        area->onDown = call(&JpyStickUI::BgPointerDown);
        area->onUp = call(&JpyStickUI::BgPointerUp);
        area->onDrag = call(&JpyStickUI::BgDrag);
    }
    if (auto* area = jpyBG ? jpyBG->GetGameObject()->GetComponent<JpyTouchArea>() : nullptr) {
        area->onDown = call(&JpyStickUI::JpyPointerDown);
        area->onUp = call(&JpyStickUI::JpyPointerUp);
        area->onDrag = call(&JpyStickUI::JpyDrag);
    }

    const auto handlers = Handlers();
    // Dispose walks the same name and method pairs to unregister, so both loops must stay alike.
    for (std::size_t i = 0; i < handlers.size(); ++i) MsgDispatcher::AddEventListener(kMessages[i], EventHandler::From(this, handlers[i]));
    MVRObjectTool::Show(stickBK);

    const auto click = [this, weak](engine::Button* button, void (JpyStickUI::*method)()) {
        if (!button) return;
        GameFramework::UIExtension::AddClick(button, [weak, method] {
            if (auto self = weak.lock())
                if (!self->m_isDispose) (static_cast<JpyStickUI*>(self.get())->*method)();
        });
    };
    click(btn_Atk, &JpyStickUI::ClickAttack);
    click(btn_jump, &JpyStickUI::ClickJump);
    click(danceBtn, &JpyStickUI::ClickDance);
    click(btn_AddSpeed, &JpyStickUI::ClickSkill);
    click(close_Btn, &JpyStickUI::ClickSetting);
    click(openGuideBtn, &JpyStickUI::ClickGuide);
    if (invincibleVideo) {
        // Only a video that reports success grants the effect. The callback captures nothing from
        // the screen and looks the player up when it runs, as there may be no hero by then.
        invincibleVideo->AddVideoPlayCallBack([](bool success) {
            if (!success) return;
            if (CHero* hero = RoleCtrl::I()->Player()) hero->StartInvincible();
        });
        // Counts presses of the button, whether or not the video is then watched to the end.
        GameFramework::UIExtension::AddClick(invincibleVideo, [] { GameCtrl::I()->TempData->ClickInvincibleBtnNum += 1; });
    }

    if (AtkTip) AtkTip->SetValue("");
    const int glow = OnlineDataConfig::I()->onlineDefenseBtnGlow;
    // A threshold of 0 turns the glow off. With 3, for example, it is on once three matches are
    // finished.
    defenseGlow = glow != 0 && MVRModule::GameData()->FinishGameNum() >= glow;

    SetFill(Atkcd, 0);
    SetFill(AddSpeedcd, 0);
    MVRObjectTool::Hide(guideEff);
    MVRObjectTool::Hide(invincibleVideo);
    RefreshSkillIcon();
    // With no amount given, this writes the current total at once, without the rolling number or
    // the floating text.
    OnRefreshGold(nullptr);
    RefreshInvincibleBtn();

    // Opened without arguments, the screen stays hidden until OnCameraBlendDone makes it visible.
    if (_args.empty()) SetVisible(false);

    const bool guide = IsGuideLevel();
    attackCoolTime = guide ? 0.1f : 2.0f;
    // A guide level swaps the two buttons: the settings button is hidden and the help button is
    // shown. Other matches do the reverse.
    if (close_Btn) close_Btn->GetGameObject()->SetActive(!guide);
    if (openGuideBtn) openGuideBtn->GetGameObject()->SetActive(guide);
    if (guide) MVRADHelper::ReportActivity_Start(ActivityEnum::GuideLevel, std::to_string(MVRModule::GameData()->LevelID()), "", "");
    // The handle is kept so that Dispose can stop the wait if the screen closes before the match
    // reaches WaitStart.
    m_startWait = GameFramework::UpdateManager::Instance()->StartRoutine(WaitMatchStart());
}

void JpyStickUI::Dispose() {
    if (auto* tips = GameUI::Get<TipsUI>()) tips->ShowGold();
    MVRADHelper::HideBanner();
    // Removes the attack and skill timers. The tip timers are not removed here; their callbacks
    // test m_isDispose and then do nothing.
    RestAllData();
    StopInvincibleCountdown();
    const auto handlers = Handlers();
    for (std::size_t i = 0; i < handlers.size(); ++i) MsgDispatcher::RemoveEventListener(kMessages[i], EventHandler::From(this, handlers[i]));
    if (auto* hub = GameFramework::UpdateManager::Instance()) hub->StopRoutine(m_startWait);
    BaseUI::Dispose();
}

// The order must match kMessages, since Awake and Dispose pair the two arrays by index.
std::array<JpyStickUI::Handler, 8> JpyStickUI::Handlers() {
    return {&JpyStickUI::OnGameState,          &JpyStickUI::OnHeroAttackSucces, &JpyStickUI::OnRefreshPlayCount,
            &JpyStickUI::OnTeachingHeroShield, &JpyStickUI::OnCameraBlendDone,  &JpyStickUI::OnInvincibleBuffState,
            &JpyStickUI::OnEnterReviveState,   &JpyStickUI::OnRefreshGold};
}

bool JpyStickUI::IsGuideLevel() {
    RazudGameCtrl* game = RazudGameCtrl::I();
    return game->IsGuideModel() || game->m_gameMode == GameMode::Teaching;
}

// Waits for the match to reach WaitStart, then starts it if the game is in the guide model. It
// tests IsGuideModel alone, unlike IsGuideLevel, so the Teaching mode by itself does not start the
// match from here.
engine::Routine JpyStickUI::WaitMatchStart() {
    StopInvincibleCountdown();
    co_await engine::WaitUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::WaitStart; });
    // Outside guide levels the match-making screen starts the match.
    if (!RazudGameCtrl::I()->IsGuideModel()) co_return;
    // Opened before the state change, so the kill ranking is already up when the match enters
    // Start.
    KillRankUI::OpenAtMatchStart();
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Start, 0);
}

void JpyStickUI::RefreshSkillIcon() {
    auto skill = EquippedSkill();
    if (!skill) return;
    if (skillIcon) GameFramework::UIExtension::SetSprite(skillIcon, skill->skillGameIcon, "JpyStickUI");
    if (!btn_AddSpeed) return;
    engine::Transform* passive = MVRObjectTool::GetOutChild(btn_AddSpeed->GetTransform(), "PassiveIcon");
    if (!passive) return;
    // The badge marks a passive skill, the kind for which ClickSkill ignores the press.
    passive->GetGameObject()->SetActive(skill->isPassive == 1);
    MVRLoaclDataManager* local = MVRModule::LocalData();
    // Until a first match is finished, and while the guide is still needed, the player has neither
    // jump nor skill.
    if (MVRModule::GameData()->FinishGameNum() <= 0 && local && local->GetBoolSaved(BoolSaved::IsNeedGuide)) {
        MVRObjectTool::Hide(btn_jump);
        MVRObjectTool::Hide(btn_AddSpeed);
    }
}

void JpyStickUI::RestAllData() {
    if (AtkTip) AtkTip->SetValue("");
    if (LastBattleTip) LastBattleTip->SetValue("");
    m_lastTip.clear();
    StopSkillTimer();
    skillCooling = false;
    // -2 means that no run of uses has begun, and ClickSkill then reloads the count from the
    // skill's config. It differs from 0, which means the uses of the current run are spent.
    skillUsesLeft = -2;
    SetFill(AddSpeedcd, 0);
    ResetAttackCool();
}

// ---- Messages --------------------------------------------------------------------------------

void JpyStickUI::OnGameState(const ObjectArray* args) {
    if (!args || args->empty()) return;
    const auto* state = (*args)[0].As<RazudGameState>();
    // Only the end of a match matters here. Other states leave running cool-downs untouched.
    if (!state || (*state != RazudGameState::Lose && *state != RazudGameState::Win)) return;
    ResetAttackCool();
    SetFill(Atkcd, 0);
    skillCooling = false;
    // Without this a pending timer could fire after the match and start or finish a cool-down that
    // has just been cleared.
    StopSkillTimer();
    skillUsesLeft = -2;
    SetFill(AddSpeedcd, 0);
}

void JpyStickUI::OnHeroAttackSucces(const ObjectArray*) {
    if (Shown(guideEff)) guideEff->SetActive(false);
    // A successful attack ends its own cool-down early, so the next attack can follow at once
    // instead of after the full wait.
    ResetAttackCool();
}

void JpyStickUI::OnRefreshPlayCount(const ObjectArray* args) {
    // Expects total, alive and kills as ints, in that order. A short list or a wrong type leaves
    // both texts as they are.
    if (!args || args->size() < 3) return;
    const int* total = (*args)[0].As<int>();
    const int* alive = (*args)[1].As<int>();
    const int* kills = (*args)[2].As<int>();
    if (!total || !alive || !kills) return;
    if (playCount) playCount->SetText(std::to_string(*alive) + "/" + std::to_string(*total));
    if (killCount) killCount->SetText(std::to_string(*kills));
    // The message also arrives when only the number alive changes. Comparing with the last count
    // keeps the same kill broadcast from playing again.
    if (*kills != lastKillCount) {
        lastKillCount = *kills;
        AudioDefine::I()->PlayBroadcast(*kills);
    }
}

void JpyStickUI::OnTeachingHeroShield(const ObjectArray*) {
    if (IsGuideLevel()) {
        MVRObjectTool::Show(guideEff);
        MVRObjectTool::Show(guiDis);
        MVRADHelper::ReportActivity_Start(ActivityEnum::Guide, "1", "102", "");
        // ClickAttack ignores presses during a cool-down, so it is cleared here to let the player
        // answer the prompt straight away.
        ResetAttackCool();
    } else if (defenseGlow) {
        // Outside guide levels the effect is only a hint: guiDis stays hidden and nothing is
        // reported.
        MVRObjectTool::Show(guideEff);
        if (guiDis && guiDis->GetGameObject()->ActiveSelf()) MVRObjectTool::Hide(guiDis);
    }
}

void JpyStickUI::OnCameraBlendDone(const ObjectArray*) { SetVisible(true); }

void JpyStickUI::OnInvincibleBuffState(const ObjectArray*) {
    if (PlayerConst::wudi) {
        // The text sits two levels below the panel that is switched on and off, so the layout must
        // keep both of those parents.
        if (invincibleTxt) invincibleTxt->GetTransform()->GetParent()->GetParent()->GetGameObject()->SetActive(true);
        // A repeated message while the effect is on restarts the countdown from its full length.
        StartInvincibleCountdown();
    }
    RefreshInvincibleBtn();
}

void JpyStickUI::OnEnterReviveState(const ObjectArray*) {
    if (Shown(guideEff)) guideEff->SetActive(false);
}

bool JpyStickUI::GuidePromptShown() const { return Shown(guideEff); }

// ---- Tips ------------------------------------------------------------------------------------

void JpyStickUI::SetTip(LangText* tip, int& timerId, float seconds, const std::string& key, const std::vector<std::string>& args) {
    if (!tip) return;
    tip->SetFormatText(key, args);
    m_lastTip = tip->GetText();
    // A new tip replaces the old one's timer; otherwise the earlier timer would wipe the new text
    // too soon.
    if (timerId != -1) Timers()->RemoveFrameTimer(timerId);
    engine::Ref<LangText> ref(tip);
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // Points at a member of this screen, so the callback may write through it only after the weak
    // pointer has been locked.
    int* slot = &timerId;
    timerId = Timers()->AddFrameTimer(seconds, true, [ref, weak, slot] {
        auto self = weak.lock();
        if (!self || self->m_isDispose) return;
        *slot = -1;
        if (LangText* t = ref.Get()) {
            t->SetValue("");
            static_cast<JpyStickUI*>(self.get())->m_lastTip.clear();
        }
    });
}

void JpyStickUI::ShowKillTip(const std::string& name) { SetTip(AtkTip, killTipTimerId, killTipTime, "game01", {name}); }

void JpyStickUI::ShowBattleTip() { SetTip(LastBattleTip, battleTipTimerId, battleTipTime, "game02", {}); }

std::string JpyStickUI::LastTip() const { return m_lastTip; }

// ---- Joystick and camera area ----------------------------------------------------------------

bool JpyStickUI::IsPointerOverOtherControl(const engine::PointerEventData& eventData) {
    // The hits stay in this member after the call, and JpyPointerDown reads them to pass the press
    // on.
    raycastResults.clear();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return false;
    events->RaycastAll(eventData, raycastResults);
    const engine::GameObject* bgObject = bg ? bg->GetGameObject() : nullptr;
    const engine::GameObject* padObject = jpyBG ? jpyBG->GetGameObject() : nullptr;
    // Only controls count: a bare image above or below (a cover, a backdrop) takes no click.
    return std::any_of(raycastResults.begin(), raycastResults.end(), [&](const engine::RaycastResult& r) {
        return r.gameObject != bgObject && r.gameObject != padObject &&
               engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(r.gameObject) != nullptr;
    });
}

void JpyStickUI::JpyPointerDown(engine::PointerEventData& eventData) {
    CameraCtrl* cameras = CameraCtrl::I();
    if (cameras && cameras->IsStatus(Status::Zoom)) return;
    if (IsPointerOverOtherControl(eventData)) {
        // A control of another screen under the joystick area takes the press as a click.
        const engine::GameObject* current = eventData.pointerCurrentRaycast.gameObject;
        // The targets are copied before any click runs, because a click handler may change
        // raycastResults or destroy one of the objects. The Ref is tested again just before each
        // click.
        std::vector<engine::Ref<engine::GameObject>> targets;
        for (const engine::RaycastResult& r : raycastResults)
            if (r.gameObject && r.gameObject != current && targets.size() < 4) targets.emplace_back(r.gameObject);
        for (auto& target : targets)
            if (engine::GameObject* go = target.Get())
                engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(go, eventData, &engine::IPointerClickHandler::OnPointerClick);
        // The press belonged to another control, so the joystick base must not jump to the finger.
        return;
    }
    engine::Debug::Log("Down");
    MVRObjectTool::Show(stickBK);
    if (joystickType == E_JoystickType::Normal || !stickBK || !bg) return;
    const engine::Vector2 p = LocalPoint(bg, eventData.position);
    // Puts the base under the finger, using the position in the local space of bg. In Normal mode
    // the method has already returned and the base stays put.
    stickBK->GetTransform()->SetLocalPosition({p.x, p.y, 0});
    RoleCtrl::I()->JpyPointerDown();
}

void JpyStickUI::JpyDrag(engine::PointerEventData& eventData) {
    CameraCtrl* cameras = CameraCtrl::I();
    // Drags count only while the camera controller is in Jpy status. Without a controller the
    // stick does not react.
    if (!cameras || !cameras->IsStatus(Status::Jpy) || cameras->IsStatus(Status::Zoom)) return;
    if (!stickBK || !stick) return;
    // Measured from the base, so p is both the stick's offset and the direction of the move.
    const engine::Vector2 p = LocalPoint(stickBK, eventData.position);
    stick->GetTransform()->SetLocalPosition({p.x, p.y, 0});
    const engine::Vector2 d = Unit(p);
    if (p.Magnitude() > stickRadius) {
        if (joystickType == E_JoystickType::CanMove) {
            engine::Transform* base = stickBK->GetTransform();
            // With a stickRadius of 100 and the finger at (120, 160), the length is 200 and d is
            // (0.6, 0.8). The base moves by (60, 80) towards the finger, and the stick ends at
            // (60, 80), on the rim.
            const float over = p.Magnitude() - stickRadius;
            base->SetLocalPosition(base->GetLocalPosition() + engine::Vector3{d.x * over, d.y * over, 0});
        }
        stick->GetTransform()->SetLocalPosition({d.x * stickRadius, d.y * stickRadius, 0});
    }
    float angle = 0;
    // Angle from straight up, in degrees: up gives 0, right or left gives 90, down gives 180. The
    // test skips a zero direction, for which acos(0) would wrongly give 90. The clamp keeps
    // rounding from pushing the value outside the range of acos.
    if (std::sqrt(d.SqrMagnitude() * 1.0f) >= 1e-15f) angle = std::acos(std::clamp(d.y, -1.0f, 1.0f)) * 57.29578f;
    // acos cannot tell left from right, so the sign of x does. A drag to the right turns Bging to
    // -90 and one to the left to +90.
    const float sign = d.x >= 0 ? 1.0f : -1.0f;
    if (Bging) {
        const engine::Vector3 base = stickBK->GetTransform()->GetEulerAngles();
        Bging->GetTransform()->SetEulerAngles({base.x, base.y, -sign * angle});
    }
    // Sends a unit direction, so how far the stick is pushed does not reach the hero.
    MsgDispatcher::SendMessage("PlayerState", ObjectArray{StateId::Move, d});
}

// Centres the stick and sets the player idle. The base is not moved back; it stays where the last
// press or drag left it.
void JpyStickUI::JpyPointerUp(engine::PointerEventData&) {
    engine::Debug::Log("Up");
    if (stick) stick->GetTransform()->SetLocalPosition({0, 0, 0});
    MsgDispatcher::SendMessage("PlayerState", ObjectArray{StateId::Idle});
    RoleCtrl::I()->JpyPointerUp();
    MVRObjectTool::Show(stickBK);
}

void JpyStickUI::BgPointerDown(engine::PointerEventData&) {
    if (CameraCtrl* cameras = CameraCtrl::I()) cameras->PointerDown();
}

void JpyStickUI::BgPointerUp(engine::PointerEventData&) {
    if (CameraCtrl* cameras = CameraCtrl::I()) cameras->PointerUp();
}

void JpyStickUI::BgDrag(engine::PointerEventData& eventData) {
    CameraCtrl* cameras = CameraCtrl::I();
    // Turning the view needs the CameraRot status, as the joystick needs Jpy, so one drag does not
    // drive both.
    if (!cameras || !cameras->IsStatus(Status::CameraRot) || cameras->IsStatus(Status::Zoom)) return;
    const float dx = eventData.delta.x;
    const float dy = eventData.delta.y;
    if (std::sqrt(dx * dx + dy * dy) <= 0.01f) return;
    OrbitCameraCtrl* orbit = cameras->GetOrbitCameraCtrl();
    if (!orbit) return;
    // The two diagonals split the drag into four directions and only the larger axis is used: (2,
    // 5) goes up by 5, (2, -5) down by 5, (5, 2) turns by 5. The amount passed is positive, with
    // the first argument giving the direction. An exact diagonal such as (3, 3) matches no branch
    // and is ignored.
    if (dy > dx && dy > -dx) orbit->SetCameraUpAndDown(1, dy);
    else if (dy < dx && dy < -dx) orbit->SetCameraUpAndDown(0, -dy);
    else if (dx > dy && dy > -dx) orbit->SetCameraRotate(1, dx);
    else if (dy > dx && dy < -dx) orbit->SetCameraRotate(0, -dx);
}

// ---- Buttons and cool-downs ------------------------------------------------------------------

void JpyStickUI::ResetAttackCool() {
    attackCooling = false;
    if (attackTimerId != -1) Timers()->RemoveFrameTimer(attackTimerId);
    attackTimerId = -1;
    // The ratio is 1, so this empties the overlay. The division needs attackCoolTime to be
    // non-zero, which the values set in Awake and ClickAttack keep.
    SetFill(Atkcd, 1 - attackCoolTime / attackCoolTime);
}

void JpyStickUI::ClickAttack() {
    if (attackCooling) return;
    attackCoolTime = 2;
    // Attacking is the answer to the guide prompt: it sets game time back to normal speed and
    // completes the step that OnTeachingHeroShield reported as started.
    if (GuidePromptShown() && IsGuideLevel()) {
        engine::Time::SetTimeScale(1);
        MVRADHelper::ReportActivity_Complete(ActivityEnum::Guide, "1", "102", "");
    }
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // A copy for the timer, so a later change of attackCoolTime cannot disturb a fill already
    // running.
    const float length = attackCoolTime;
    attackTimerId = Timers()->AddFrameTimer(
        length, true,
        [weak] {
            auto self = weak.lock();
            if (self && !self->m_isDispose) static_cast<JpyStickUI*>(self.get())->ResetAttackCool();
        },
        [weak, length](float elapsed) {
            auto self = weak.lock();
            // The overlay drains from full to empty. With a length of 2 seconds, 0.5 seconds in
            // gives 1 - 0.25 = 0.75.
            if (self && !self->m_isDispose) SetFill(static_cast<JpyStickUI*>(self.get())->Atkcd, 1 - elapsed / length);
        });
    // Set before the message goes out. If the attack succeeds while HeroAttack is being handled,
    // OnHeroAttackSucces then clears this flag; set afterwards, it would stay on with no timer
    // left to clear it.
    attackCooling = true;
    MsgDispatcher::SendMessage("HeroAttack");
    Vibrate();
}

void JpyStickUI::StopSkillTimer() {
    if (skillTimerId != -1) Timers()->RemoveFrameTimer(skillTimerId);
    skillTimerId = -1;
}

void JpyStickUI::StartSkillCool(float time) {
    // skillTimerId serves both the window for repeated uses and the cool-down. Whichever is
    // running must go before the new timer takes the id.
    StopSkillTimer();
    // Slightly longer than configured: 5 seconds becomes 5.02, and the fill is worked out from
    // that longer time.
    skillCoolTime = time + 0.02f;
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    const float length = skillCoolTime;
    skillTimerId = Timers()->AddFrameTimer(
        length, true,
        [weak] {
            auto self = weak.lock();
            if (!self || self->m_isDispose) return;
            auto* ui = static_cast<JpyStickUI*>(self.get());
            ui->skillCooling = false;
            ui->skillTimerId = -1;
            // Back to no run, so the next press loads a full set of uses.
            ui->skillUsesLeft = -2;
            SetFill(ui->AddSpeedcd, 1 - ui->skillCoolTime / ui->skillCoolTime);
        },
        [weak, length](float elapsed) {
            auto self = weak.lock();
            if (self && !self->m_isDispose) SetFill(static_cast<JpyStickUI*>(self.get())->AddSpeedcd, 1 - elapsed / length);
        });
    skillCooling = true;
}

// A skill may be used several times before it cools down. With a skillContinuousCount of 3, the
// first press leaves 2 and opens a window of skillTimeUp, the second leaves 1, and the third
// starts the cool-down. If the window runs out first, the cool-down starts then and the unused
// presses are lost.
void JpyStickUI::ClickSkill() {
    auto skill = EquippedSkill();
    if (!skill || skill->isPassive == 1) return;
    int count = skillUsesLeft;
    if (count == -2) {
        count = skill->skillContinuousCount;
        skillUsesLeft = count;
    }
    // Tested before the count is lowered, so presses during the cool-down cost nothing.
    if (skillCooling) return;
    skillUsesLeft = count - 1;
    const float coolTime = skill->coolTime;
    // count is the number before this press, so 1 means this is the last use. StartSkillCool also
    // cancels the window timer that may still be running.
    if (count == 1) {
        StartSkillCool(coolTime);
    } else if (skillTimerId == -1) {
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        skillTimerId = Timers()->AddFrameTimer(static_cast<float>(skill->skillTimeUp), true, [weak, coolTime] {
            auto self = weak.lock();
            if (!self || self->m_isDispose) return;
            auto* ui = static_cast<JpyStickUI*>(self.get());
            // This timer has already fired, so its id is cleared to keep StartSkillCool from
            // removing it again.
            ui->skillTimerId = -1;
            ui->StartSkillCool(coolTime);
        });
    }
    MsgDispatcher::SendMessage("HeroSprint");
    Vibrate();
}

void JpyStickUI::ClickJump() {
    MsgDispatcher::SendMessage("HeroJump");
    Vibrate();
}

void JpyStickUI::ClickDance() {
    MsgDispatcher::SendMessage("HeroDance");
    GameCtrl::I()->TempData->GameClickDanceNum += 1;
}

void JpyStickUI::ClickSetting() {
    AudioDefine::I()->PlayBtnClick();
    // Handed to the settings screen, which can call it to end the match as lost. It is declared as
    // std::function because the receiver could not name the type of a bare lambda.
    std::function<void()> lose = [] { RazudGameCtrl::I()->ChangeGameState(RazudGameState::Lose, 0); };
    GameUI::OpenUI("SettingUI", ObjectArray{lose});
}

void JpyStickUI::ClickGuide() {
    AudioDefine::I()->PlayBtnClick();
    // Opened without a mode, so closing the page does not start a match.
    GameUI::OpenUI("GuideSoloUI");
}

// ---- Invincibility and gold ------------------------------------------------------------------

void JpyStickUI::RefreshInvincibleBtn() {
    const int open = OnlineDataConfig::I()->onlineInvincibleOpen;
    // One setting is both switch and threshold: 0 or less turns the offer off, and 2 shows it once
    // two matches are finished. On this return the button stays as it was, hidden since Awake.
    if (open <= 0 || MVRModule::GameData()->FinishGameNum() < open) return;
    // No offer while the effect is already running. OnInvincibleBuffState calls this method again
    // when the state changes.
    if (PlayerConst::wudi) {
        MVRObjectTool::Hide(invincibleVideo);
        return;
    }
    if (!invincibleVideo) return;
    MVRObjectTool::Show(invincibleVideo);
    if (engine::Transform* t = MVRObjectTool::GetOutChild(invincibleVideo->GetTransform(), "invincibleTimeTxt"))
        if (auto* text = t->GetGameObject()->GetComponent<engine::Text>())
            text->SetText(std::to_string(OnlineDataConfig::I()->onlineInvincibleTime) + "s");
    // The video button asks the ads manager, which a game without the SDK layer lacks.
    if (Sdk::AdsManager::Instance()) invincibleVideo->VideoBtnShow(true);
}

engine::Routine JpyStickUI::InvincibleCountdown() {
    // Counts down to 1: a time of 5 shows 5s to 1s, each for oneSecond, and then the panel is
    // hidden. A time of 0 skips the loop and hides it at once.
    for (int n = OnlineDataConfig::I()->onlineInvincibleTime; n > 0; --n) {
        // The screen may be disposed during the wait, so this is tested again before each write to
        // the text.
        if (m_isDispose) co_return;
        if (invincibleTxt) invincibleTxt->SetText(std::to_string(n) + "s");
        co_await engine::WaitForSeconds(oneSecond);
    }
    if (!m_isDispose && invincibleTxt) invincibleTxt->GetTransform()->GetParent()->GetParent()->GetGameObject()->SetActive(false);
}

void JpyStickUI::StartInvincibleCountdown() {
    if (auto* hub = GameFramework::UpdateManager::Instance()) {
        // An older countdown must stop first, or two routines would write different numbers into
        // the same text.
        hub->StopRoutine(invincibleCountdown);
        invincibleCountdown = hub->StartRoutine(InvincibleCountdown());
    }
}

void JpyStickUI::StopInvincibleCountdown() {
    if (auto* hub = GameFramework::UpdateManager::Instance()) hub->StopRoutine(invincibleCountdown);
    invincibleCountdown = {};
    // A stopped routine never reaches its own last line, so the panel is hidden here as well.
    if (invincibleTxt) invincibleTxt->GetTransform()->GetParent()->GetParent()->GetGameObject()->SetActive(false);
}

void JpyStickUI::OnRefreshGold(const ObjectArray* args) {
    // This text is only the pattern for the floating copies below and is itself kept hidden.
    if (addGoldTxt && addGoldTxt->GetGameObject()->ActiveSelf()) addGoldTxt->GetGameObject()->SetActive(false);
    const int gold = MVRModule::GameData()->GetGold();
    const int* amount = args && !args->empty() ? (*args)[0].As<int>() : nullptr;
    if (!amount) {
        if (gold_Txt) gold_Txt->SetValue(std::to_string(gold));
        return;
    }
    // The total already includes the gain, so the roll starts below it: with 250 gold after a gain
    // of 50, it is given 200 and 50.
    if (gold_Txt) MVRObjectTool::RollAnim(gold_Txt, 1.0f, static_cast<float>(gold - *amount), static_cast<float>(*amount), {});
    if (!addGoldTxt) return;
    // Each gain gets its own copy under the same parent, so gains in quick succession can float
    // side by side in time without sharing one text.
    engine::GameObject* clone = engine::GameObject::Instantiate(*addGoldTxt->GetGameObject(), addGoldTxt->GetTransform()->GetParent());
    clone->SetActive(true);
    if (auto* text = clone->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(*amount));
    auto* rect = clone->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The copy may be destroyed, for instance along with the screen, before the tween ends. The
    // tween's callbacks therefore hold Refs and test them instead of using raw pointers.
    engine::Ref<engine::RectTransform> r(rect);
    engine::Ref<engine::GameObject> go(clone);
    // Moves only the anchored y, to 70 within 0.3 seconds, and keeps x. The copy is destroyed on
    // completion, so finished gains do not pile up.
    platform::tween::Tweens::To([r] { return r ? r->GetAnchoredPosition().y : 0.0f; },
                                [r](const float& y) {
                                    if (r) r->SetAnchoredPosition({r->GetAnchoredPosition().x, y});
                                },
                                70.0f, 0.3f)
        ->OnComplete([go] {
            if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
        });
}

} // namespace Proj_ylm
