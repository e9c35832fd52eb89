// The settings screen. Sections: switches; camera speeds; buttons and variants.
#include "game/screens/dialogs/SettingUI.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/effects_audio/AudioManager.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/ui/UIExtension.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/purchase/IapController.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/FlotSaved.h"
#include "game/data/save/IntSaved.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/support/AudioDefine.h"
#include "sdk/user/AppUserManager.h"

#include <algorithm>

namespace Proj_ylm {

using GameFramework::SDKExtension;
using GameFramework::SDKOpenFunction;
using GameFramework::UIExtension;

namespace {
// Both name tables and m_switch are indexed by the value of Line, so their order must stay Music,
// Sound, Shock, Camera. A new line needs an entry in each, and the loop bound in
// InitializeComponent must grow with them.
constexpr const char* kSwitchNames[4] = {"music", "sound", "shock", "CameraSw"};
constexpr const char* kButtonNames[4] = {"music_Btn", "sound_Btn", "shock_Btn", "Camera_Btn"};

engine::Color Grey() {
    engine::Color c;
    engine::Color::TryParseHtmlString("#7A7E84", c);
    return c;
}

// The result is at least 1, also when the config is missing or holds 0, because
// InitializeComponent divides the saved speed by it.
int SpeedMax(bool horizontal) {
    auto setting = ConfigMgr::Instance()->settingConfig;
    if (!setting) return 1;
    return std::max(1, horizontal ? setting->HorCameraSpeedMax : setting->VerCameraSpeedMax);
}
} // namespace

SettingUI::SettingUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

// ---- Switches --------------------------------------------------------------------------------

void SettingUI::Switch::Show(bool isOn) const {
    // Set without notification, because ApplySwitch also runs from this slider's change callback
    // and a notification would call it again.
    if (auto* s = slider.Get()) s->SetValueWithoutNotify(isOn ? 1.0f : 0.0f);
    if (auto* t = on.Get()) t->SetColor(isOn ? engine::Color::White() : Grey());
    if (auto* t = off.Get()) t->SetColor(isOn ? Grey() : engine::Color::White());
}

// Uses the same 0.1 threshold as ApplySwitch, so a stored volume of 0.05 counts as off here as
// well.
bool SettingUI::IsOn(Line line) {
    MVRLoaclDataManager* data = MVRModule::LocalData();
    switch (line) {
    case Line::Music: return data->GetFloatSaved(FlotSaved::Music) > 0.1f;
    case Line::Sound: return data->GetFloatSaved(FlotSaved::Sound) > 0.1f;
    case Line::Shock: return data->GetBoolSaved(BoolSaved::IsVibrate);
    case Line::Camera: return data->GetBoolSaved(BoolSaved::IsTrochal);
    }
    return false;
}

void SettingUI::ApplySwitch(Line line, float value) {
    // The value is reduced to on or off before it is stored: a slider dragged to 0.4 snaps to 1,
    // and one left at 0.05 goes back to 0.
    const bool on = value > 0.1f;
    m_switch[static_cast<int>(line)].Show(on);
    MVRLoaclDataManager* data = MVRModule::LocalData();
    auto* audio = GameFramework::AudioManager::Instance();
    switch (line) {
    case Line::Music:
        data->SetFloatSaved(FlotSaved::Music, on ? 1.0f : 0.0f);
        // The choice is saved before this, so it is kept even when there is no audio manager to
        // take the volume.
        if (audio) audio->SetMusicGameVolume(GameFramework::VoiceType::Music, on ? 1.0f : 0.0f);
        break;
    case Line::Sound:
        data->SetFloatSaved(FlotSaved::Sound, on ? 1.0f : 0.0f);
        if (audio) audio->SetMusicGameVolume(GameFramework::VoiceType::Sound, on ? 1.0f : 0.0f);
        break;
    case Line::Shock: data->SetBoolSaved(BoolSaved::IsVibrate, on); break;
    case Line::Camera: data->SetBoolSaved(BoolSaved::IsTrochal, on); break;
    }
}

// Starts from the saved state and not from the slider, so the button works even if the template
// has no slider.
void SettingUI::ToggleSwitch(Line line) { ApplySwitch(line, IsOn(line) ? 0.0f : 1.0f); }

// ---- Camera speeds ---------------------------------------------------------------------------

void SettingUI::ChangeSpeed(bool horizontal, float value) {
    const int max = SpeedMax(horizontal);
    // The product is cut to a whole number and then raised to at least 1. With a maximum of 10, a
    // value of 0.57 gives 5, and 0.05 gives 0 and so becomes 1.
    const int speed = std::max(1, static_cast<int>(value * static_cast<float>(max)));
    MVRModule::LocalData()->SetIntSaved(horizontal ? IntSaved::HorCameraSpeed : IntSaved::VerCameraSpeed, speed);
    if (auto* text = Get<RQDFramework::UI::LangText>(horizontal ? "HorSpeedStr" : "VerSpeedStr")) text->SetValue(std::to_string(speed));
}

// ---- Buttons and variants --------------------------------------------------------------------

void SettingUI::InitializeComponent() {
    OnClick(this, "close_Btn", [](SettingUI& ui) { ui.ClickClose(); });
    OnClick(this, "RecoverBtn", [](SettingUI&) { IapController::I()->RequestRestoreBuy(); });

    MVRLoaclDataManager* data = MVRModule::LocalData();
    for (int i = 0; i < 4; ++i) {
        const Line line = static_cast<Line>(i);
        Switch& sw = m_switch[i];
        // If the object or one of its children is missing, the reference stays empty; Show and the
        // slider listener below skip it, while the saved value is still applied.
        if (engine::GameObject* go = Get(kSwitchNames[i])) {
            engine::Transform* t = go->GetTransform();
            if (auto* s = t->Find("switch")) sw.slider = s->GetGameObject()->GetComponent<engine::Slider>();
            if (auto* s = t->Find("Off")) sw.off = s->GetGameObject()->GetComponent<engine::Text>();
            if (auto* s = t->Find("ON")) sw.on = s->GetGameObject()->GetComponent<engine::Text>();
        }
        // The two volumes are stored as floats and passed on as they are; the two flags are turned
        // into 1 or 0 first.
        const float saved = line == Line::Music   ? data->GetFloatSaved(FlotSaved::Music)
                            : line == Line::Sound ? data->GetFloatSaved(FlotSaved::Sound)
                                                  : (IsOn(line) ? 1.0f : 0.0f);
        // Applied before the listener is added, so the opening plays no click. It also writes the
        // setting back and sets the volume: a stored 0.5 becomes 1.
        ApplySwitch(line, saved);
        // The callbacks below hold the screen weakly and check m_isDispose, so they neither keep a
        // closed screen alive nor work on one that is disposed but not yet freed.
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        if (auto* slider = sw.slider.Get())
            UIExtension::AddChange(slider, [weak, line](float v) {
                auto self = weak.lock();
                if (!self || self->m_isDispose) return;
                AudioDefine::I()->PlayBtnClick();
                static_cast<SettingUI*>(self.get())->ApplySwitch(line, v);
            });
        // The button is a second way to the same switch. Its toggle moves the slider through Show
        // without notification, so the slider callback does not run as well.
        if (auto* btn = Get<engine::Button>(kButtonNames[i]))
            UIExtension::AddClick(btn, [weak, line] {
                if (auto self = weak.lock())
                    if (!self->m_isDispose) static_cast<SettingUI*>(self.get())->ToggleSwitch(line);
            });
    }
    // Adds just the click sound; these three buttons get their platform function from the table at
    // the end of this method.
    for (const char* name : {"gdpr_Btn", "policy_Btn", "userProtocol_Btn"})
        if (auto* btn = Get<engine::Button>(name)) btn->onClick.AddListener([] { AudioDefine::I()->PlayBtnClick(); });

    for (bool horizontal : {true, false}) {
        engine::GameObject* go = Get(horizontal ? "CameraSwHorSpeed" : "CameraSwVerSpeed");
        engine::Slider* slider = go ? go->GetComponentInChildren<engine::Slider>(true) : nullptr;
        const int max = SpeedMax(horizontal);
        const int saved = data->GetIntSaved(horizontal ? IntSaved::HorCameraSpeed : IntSaved::VerCameraSpeed);
        // The inverse of ChangeSpeed: a saved 4 with a maximum of 10 puts the slider at 0.4. It is
        // set without notification, so opening the screen does not save the speed again.
        if (slider) slider->SetValueWithoutNotify(static_cast<float>(saved) / static_cast<float>(max));
        if (auto* text = Get<RQDFramework::UI::LangText>(horizontal ? "HorSpeedStr" : "VerSpeedStr")) text->SetValue(std::to_string(saved));
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        if (slider)
            UIExtension::AddChange(slider, [weak, horizontal](float v) {
                if (auto self = weak.lock())
                    if (!self->m_isDispose) static_cast<SettingUI*>(self.get())->ChangeSpeed(horizontal, v);
            });
    }

    // Share and feedback are reported under the same activity and are told apart by "1" and "2".
    OnClick(this, "share_Btn", [](SettingUI&) {
        Sdk::AppUserManager::ShowShareApp(0, "", "");
        MVRADHelper::ReportActivity_Start(ActivityEnum::Share, "1", "", "");
    });
    OnClick(this, "feedback_Btn", [](SettingUI&) { MVRADHelper::ReportActivity_Start(ActivityEnum::Share, "2", "", ""); });
    OnClick(this, "gameClose_Btn", [](SettingUI& ui) { ui.ClickLeaveMatch(); });

    // Pairs a button with the platform function it stands for. The feedback button gets its
    // function here, as its click handler above does no more than report.
    const std::pair<const char*, SDKOpenFunction> platform[] = {{"gdpr_Btn", SDKOpenFunction::GDPRUser},
                                                                {"policy_Btn", SDKOpenFunction::ShowPolicy},
                                                                {"userProtocol_Btn", SDKOpenFunction::ShowUserProtocol},
                                                                {"feedback_Btn", SDKOpenFunction::ShowFeedback},
                                                                {"share_Btn", SDKOpenFunction::ShowShare}};
    // A button missing from the template is skipped.
    for (const auto& [name, feature] : platform)
        if (engine::GameObject* go = Get(name)) SDKExtension::BindFunctionBtn(feature, {go});
}

void SettingUI::Awake() {
    // An Action as first argument marks the screen as opened from a match; no argument, or one of
    // another type, gives the form used outside a match.
    const bool inMatch = !_args.empty() && _args[0].As<Action>();
    if (inMatch) m_leaveMatch = GetArg<Action>(0);
    // Switches the parent of the named button, so what shares that row with the button goes with
    // it.
    auto line = [this](const char* name, bool show) {
        if (engine::GameObject* go = Get(name))
            if (engine::Transform* parent = go->GetTransform()->GetParent()) parent->GetGameObject()->SetActive(show);
    };
    // The consent and share rows show outside a match and the leave row inside one, so the leave
    // action is offered when there is one to run.
    line("gdpr_Btn", !inMatch);
    line("share_Btn", !inMatch);
    line("gameClose_Btn", inMatch);
}

void SettingUI::ClickClose() {
    AudioDefine::I()->PlayCloseUI();
    CloseSelf();
}

void SettingUI::ClickLeaveMatch() {
    AudioDefine::I()->PlayCloseUI();
    // Runs before CloseSelf, while the screen that owns the action is still open. An empty action
    // is skipped and the screen just closes.
    if (m_leaveMatch) m_leaveMatch();
    CloseSelf();
}

} // namespace Proj_ylm
