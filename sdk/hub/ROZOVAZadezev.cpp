/*
 * Runs the hub object that links the game to the SDK managers. InitSDK is the way in: it finds or
 * creates the object, adds the managers and starts a routine that fills the table of click actions
 * at the end of the frame. From then on a feature switch is answered from a cache that GetState
 * fills, and buttons bound to a switch are shown or hidden by it. Messages from the platform
 * arrive as text, are parsed, and end in a stored switch, a handler call or a message to the game.
 * Buttons bound before the action table is filled get no click action.
 */
#include "sdk/hub/ROZOVAZadezev.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/data/AppSetting.h"
#include "framework/data/NumberText.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/net/shared/VideoBtnManager.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "platform/crash/CrashReportAgent.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/HubManagers.h"
#include "sdk/hub/IZELVideoBtn.h"
#include "sdk/hub/RegisterTypes.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/hub/Util.h"

#include <array>
#include <cctype>

namespace Sdk {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;
using GameFramework::SDKExtension;
using GameFramework::SDKOpenFunction;

namespace {

// The one hub, always read through Get() and tested for null. Shutdown empties it, after which the
// next Instance() call sets up a hub again.
engine::Ref<ROZOVAZadezev> m_Instance;

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Gives the log text for a switch. The table is indexed by the enum's number, so its order has to
// follow the enum: 5 gives "AdsVideo", while 23 is past the end and gives "23". The size is
// written out, so removing a name without lowering 23 leaves a null pointer at the end, from which
// no string may be built.
std::string FunctionName(SDKOpenFunction function) {
    static const std::array<const char*, 23> names{
        "InstallVersion", "FirstStartVer", "IsWifi", "isRootSystem", "ShowMoreGameStatic", "AdsVideo", "DesignMode", "ShowShare",
        "ShowLogin", "ShowFeedback", "GDPRUser", "ShowPolicy", "ShowUserProtocol", "ShowRealName", "ShowContactInfo",
        "VideoIsReady", "ShowEvaluate", "ShowGameBanHao", "isSupportIap", "isNeedResotre", "ShowOppoGameCenter", "DrawVideo",
        "PrivacyRecall"};
    const int id = static_cast<int>(function);
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)] : std::to_string(id);
}

// The managers of the hub object, in the order they are added.
constexpr std::array kManagerTypes{"Sdk.AdsManager", "Sdk.IapManager", "Sdk.ReportManager", "Sdk.AppInfoManager", "Sdk.AppUserManager",
                                   "Sdk.SDKToolManager"};

} // namespace

// ---- Start-up --------------------------------------------------------------------------------

ROZOVAZadezev* ROZOVAZadezev::Existing() { return m_Instance.Get(); }

// Returns the stored hub or else looks for the object by name and then for the component on it,
// creating only what is absent. An object already placed in the scene is thus reused and not
// doubled.
ROZOVAZadezev* ROZOVAZadezev::Instance() {
    if (ROZOVAZadezev* hub = m_Instance.Get()) return hub;
    // Has to come before any component is added, because AddManager creates the managers by type
    // name and fails for a name that is not registered.
    RegisterHubTypes();
    engine::GameObject* go = engine::GameObject::Find("ROZOVAZadezev");
    if (!go) go = engine::GameObject::Create("ROZOVAZadezev");
    engine::SceneManager::DontDestroyOnLoad(go);
    ROZOVAZadezev* hub = go->GetComponent<ROZOVAZadezev>();
    if (!hub) hub = go->AddComponent<ROZOVAZadezev>();
    m_Instance = engine::Ref<ROZOVAZadezev>(hub);
    return hub;
}

// Sets the lower edge of the top tap zone used by CheckTestMode: with a height of 1920 it is 1820,
// so the zone is the top 100 pixels. It is calculated once, here.
void ROZOVAZadezev::Awake() { maxTouchPoint = static_cast<float>(engine::Screen::Height()) - 100.0f; }

bool ROZOVAZadezev::IsIgnoreSDK() { return GameFramework::AppSetting::IsIgnoreSDK; }
bool ROZOVAZadezev::IsXYXNativeMode() { return GameFramework::AppSetting::IsXYXNativeMode(); }

void ROZOVAZadezev::InitSDK() {
    CLog::SDKLog("InitSDK useCommonGameActHelper=" + std::string(BoolText(useCommonGameActHelper)));
    // This reset and the next one stand before the check for a hub that is already running, so
    // they take effect on every InitSDK call.
    CloseAdsTips = false;
    GameFramework::VideoBtnManager::MarkUnloaded();
    ROZOVAZadezev* hub = Instance();
    // A repeated call ends here after re-arming the reporting; the managers and the action routine
    // are not set up a second time.
    if (hub->m_IsInstance) {
        HubManagers::Get().ReArmReporting();
        return;
    }
    platform::crash::CrashReportAgent::EnableExceptionHandler();
    hub->InitZELSDK();
    // The routine finishes later, yet the hub counts as running from the next line on. Update can
    // therefore be active while the click actions are still absent.
    hub->StartRoutine(hub->InitSDKOpenFunction());
    hub->m_IsInstance = true;
}

void ROZOVAZadezev::InitZELSDK() {
    engine::GameObject* go = GetGameObject();
    if (!go) {
        CLog::Error("ROZOVAZadezev对象未找到");
        return;
    }
    // The result is ignored on purpose of order alone: a type that cannot be added is logged by
    // AddManager and the remaining managers still follow.
    for (const char* type : kManagerTypes) AddManager(type);
}

// Returns true when the manager is on the object afterwards, whether it was added now or found
// there, so calling it twice does not create a second one. A component already marked for
// destruction does not count as found and gets a replacement.
bool ROZOVAZadezev::AddManager(std::string_view typeName) {
    engine::GameObject* go = GetGameObject();
    if (!go) {
        CLog::Error("ROZOVAZadezev对象未找到");
        return false;
    }
    for (const auto& component : go->GetAllComponents())
        if (!component->IsDestroyRequested() && component->GetTypeName() == typeName) return true;
    if (go->AddComponent(typeName)) return true;
    CLog::Error("SDK组件类型未注册，未能添加：" + std::string(typeName));
    return false;
}

// Assigns by key, so running it again replaces actions instead of doubling them. Switches without
// an entry, such as ShowRealName or ShowEvaluate, still control whether their buttons are visible,
// but add no click listener. The lambdas hold a plain this pointer and are copied into the
// buttons, so they may only run while the hub exists.
engine::Routine ROZOVAZadezev::InitSDKOpenFunction() {
    co_await engine::WaitForEndOfFrame();
    dicFunctionAction[SDKOpenFunction::AdsVideo] = [this] { AdsVideoFunction(); };
    dicFunctionAction[SDKOpenFunction::ShowShare] = [this] { ShowShareFunction(); };
    dicFunctionAction[SDKOpenFunction::ShowLogin] = [this] { ShowLoginFunction(); };
    dicFunctionAction[SDKOpenFunction::ShowFeedback] = [this] { FeedbackFunction(); };
    dicFunctionAction[SDKOpenFunction::GDPRUser] = [this] { GDPRUserFunction(); };
    dicFunctionAction[SDKOpenFunction::ShowPolicy] = [this] { ShowPolicyFunction(); };
    dicFunctionAction[SDKOpenFunction::ShowUserProtocol] = [this] { ShowUserProtocolFunction(); };
    dicFunctionAction[SDKOpenFunction::ShowGameBanHao] = [this] { ShowGameBanHaoFunction(); };
    dicFunctionAction[SDKOpenFunction::isNeedResotre] = [this] { StartRestore(); };
    dicFunctionAction[SDKOpenFunction::ShowOppoGameCenter] = [this] { ShowOppoGameCenter(); };
    dicFunctionAction[SDKOpenFunction::DrawVideo] = [this] { DrawVideo(); };
    dicFunctionAction[SDKOpenFunction::PrivacyRecall] = [this] { OpenPrivacyRecall(); };
}

void ROZOVAZadezev::Shutdown() {
    ROZOVAZadezev* hub = m_Instance.Get();
    if (!hub) return;
    hub->m_IsInstance = false;
    if (engine::GameObject* go = hub->GetGameObject()) {
        // Renamed before it is destroyed, because Instance() searches by name and could otherwise
        // pick up the object that is on its way out.
        go->SetName("ROZOVAZadezev (shut down)");
        engine::Object::Destroy(go);
    }
    m_Instance = {};
}

void ROZOVAZadezev::OtherPlatformSdk(std::shared_ptr<ISDK> sdk) {
    // Logged before the move, since sdk is null afterwards. A null argument is allowed: it logs an
    // empty text and removes the SDK set before.
    CLog::SDKLog("设置其他渠道SDK：" + (sdk ? sdk->ToString() : std::string()));
    m_otherPlatformSdk = std::move(sdk);
}

int ROZOVAZadezev::AddBackPressed(std::function<void(const std::string&)> handler) {
    // Ids come from a counter and are not handed out again after a removal, so an old id cannot
    // remove somebody else's handler. Removing an unknown id does nothing.
    const int id = m_nextBackPressedId++;
    onBackPressed[id] = std::move(handler);
    return id;
}

void ROZOVAZadezev::RemoveBackPressed(int id) { onBackPressed.erase(id); }

// ---- Feature switches ------------------------------------------------------------------------

bool ROZOVAZadezev::GetSDKOpenFunctionState(SDKOpenFunction function, bool IsRefresh) {
    const std::string name = FunctionName(function);
    CLog::SDKLog(name + "==IsRefresh==" + BoolText(IsRefresh));
    // The state is worked out on the first query or on request, and otherwise comes from the
    // cache. A value stored by a platform callback, GDPRUser for example, therefore stays in force
    // until a caller asks for a refresh.
    if (!dicFunctionState.count(function) || IsRefresh) SetSDKFunctionState(function, GetState(function));
    const bool state = dicFunctionState[function];
    CLog::SDKLog(name + "==Get==" + BoolText(state));
    return state;
}

void ROZOVAZadezev::SetSDKFunctionState(SDKOpenFunction function, bool state) {
    // Checked before the assignment, because operator[] creates the key and the log could no
    // longer tell a new switch from a changed one.
    const bool replaces = dicFunctionState.count(function) != 0;
    dicFunctionState[function] = state;
    CLog::SDKLog(FunctionName(function) + (replaces ? "======" : "Add======") + BoolText(state));
}

bool ROZOVAZadezev::GetState(SDKOpenFunction function) {
    // The app-information switches are the hub's own; the managers above it decide the rest.
    AppInfoManager* info = AppInfoManager::Instance();
    // Only works out the answer and stores nothing; the caller does that. Without an
    // AppInfoManager each of the cases that need it is false. DesignMode is the reversed one: a
    // mode of 0 gives true, any other number false.
    switch (function) {
    case SDKOpenFunction::InstallVersion: return info && info->IsInstallVersion();
    case SDKOpenFunction::FirstStartVer: return info && info->IsFirstStartVer();
    case SDKOpenFunction::IsWifi: return info && info->IsWifi();
    case SDKOpenFunction::ShowMoreGameStatic: return info && info->ShowMoreGameStatic();
    case SDKOpenFunction::DesignMode: return info && info->GetDesignModeStatic() == 0;
    case SDKOpenFunction::PrivacyRecall: return info && info->ShowPrivacyRecallStatic();
    default: return HubManagers::Get().GetState(function);
    }
}

void ROZOVAZadezev::ApplyVisibility(engine::GameObject& button, SDKOpenFunction function) {
    button.SetActive(SDKExtension::IsOpen(function, false));
}

void ROZOVAZadezev::BindFunctionBtn(SDKOpenFunction function, const std::vector<engine::GameObject*>& buttons,
                                    const ObjectArray& /*args*/) {
    // Creates an empty list if the switch has none yet. There is no check for duplicates: binding
    // the same button twice lists it twice and adds its click listener twice.
    auto& bound = dicFunctionBtns[function];
    for (engine::GameObject* button : buttons) {
        if (!button) continue;
        if (auto action = dicFunctionAction.find(function); action != dicFunctionAction.end())
            if (auto* uiButton = button->GetComponent<engine::Button>()) uiButton->onClick.AddListener(action->second);
        bound.emplace_back(button);
        ApplyVisibility(*button, function);
    }
    CheckNull(function);
}

void ROZOVAZadezev::ReshsdkFunctionBtnState(SDKOpenFunction function) {
    auto it = dicFunctionBtns.find(function);
    if (it == dicFunctionBtns.end()) return;
    // Works on a copy, because SetActive can run code of the button that binds further buttons and
    // so changes the list during the loop.
    const auto buttons = it->second;
    for (const auto& button : buttons)
        if (engine::GameObject* go = button.Get()) ApplyVisibility(*go, function);
}

void ROZOVAZadezev::CheckNull(SDKOpenFunction function) {
    auto it = dicFunctionBtns.find(function);
    if (it == dicFunctionBtns.end()) return;
    auto& list = it->second;
    // Runs from the back so that an erase moves only entries already checked. For four entries i
    // takes 3, 2, 1, 0; for an empty list the test fails at once and the unsigned index is never
    // used after wrapping.
    for (std::size_t i = list.size(); i-- > 0;)
        if (!list[i].Get()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

// Collects the buttons that still exist as plain pointers, meant for immediate use. The list
// itself is not cleaned here; CheckNull does that.
std::vector<engine::GameObject*> ROZOVAZadezev::BoundButtons(SDKOpenFunction function) const {
    std::vector<engine::GameObject*> out;
    if (auto it = dicFunctionBtns.find(function); it != dicFunctionBtns.end())
        for (const auto& button : it->second)
            if (engine::GameObject* go = button.Get()) out.push_back(go);
    return out;
}

// ---- Video buttons ---------------------------------------------------------------------------

void ROZOVAZadezev::ChangeVideoBtnState(bool IsReady) {
    // With the AdsVideo switch closed, the readiness is not even stored, so VideoIsReady keeps its
    // earlier value.
    if (!SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false)) return;
    SetSDKFunctionState(SDKOpenFunction::VideoIsReady, IsReady);
    CheckNull(SDKOpenFunction::AdsVideo);
    // Each component is tested by dynamic_cast because IZELVideoBtn is a plain interface and not a
    // component type. A button without it is passed over; the others become clickable or, while no
    // video is ready, visible but not clickable.
    for (engine::GameObject* go : BoundButtons(SDKOpenFunction::AdsVideo))
        for (auto* button : go->GetComponents<engine::Component>())
            if (auto* video = dynamic_cast<IZELVideoBtn*>(button)) video->SetButtonState(IsReady ? BtnState::Active : BtnState::ActiveNotClick);
}

void ROZOVAZadezev::CheckVideoIsReady() {
    if (!SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false)) return;
    // Asks the managers directly and not the cache, so the buttons follow the present readiness.
    ChangeVideoBtnState(HubManagers::Get().GetState(SDKOpenFunction::VideoIsReady));
}

// ---- Click actions ---------------------------------------------------------------------------

void ROZOVAZadezev::AdsVideoFunction() {
    // The click action starts no video; it only shows a tip when none is ready, and setting
    // CloseAdsTips turns that tip off.
    if (!CloseAdsTips && !SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false))
        HubManagers::Get().ShowToast(GameFramework::GameFrameWorkLang::Get("Sdk_NoAdsTips"));
}
void ROZOVAZadezev::ShowShareFunction() {}
void ROZOVAZadezev::ShowLoginFunction() { HubManagers::Get().RunAction(SDKOpenFunction::ShowLogin); }
void ROZOVAZadezev::FeedbackFunction() { HubManagers::Get().RunAction(SDKOpenFunction::ShowFeedback); }
void ROZOVAZadezev::GDPRUserFunction() { HubManagers::Get().RunAction(SDKOpenFunction::GDPRUser); }
void ROZOVAZadezev::ShowPolicyFunction() { HubManagers::Get().RunAction(SDKOpenFunction::ShowPolicy); }
void ROZOVAZadezev::ShowUserProtocolFunction() { HubManagers::Get().RunAction(SDKOpenFunction::ShowUserProtocol); }
void ROZOVAZadezev::ShowGameBanHaoFunction() { HubManagers::Get().RunAction(SDKOpenFunction::ShowGameBanHao); }
void ROZOVAZadezev::StartRestore() { HubManagers::Get().RunAction(SDKOpenFunction::isNeedResotre); }
void ROZOVAZadezev::ShowOppoGameCenter() { HubManagers::Get().RunAction(SDKOpenFunction::ShowOppoGameCenter); }
void ROZOVAZadezev::DrawVideo() { HubManagers::Get().RunAction(SDKOpenFunction::DrawVideo); }
void ROZOVAZadezev::OpenPrivacyRecall() {
    if (AppInfoManager* info = AppInfoManager::Instance()) info->OpenPrivacyRecallActStatic();
}

// ---- Answers of the app ----------------------------------------------------------------------

void ROZOVAZadezev::onBackPressedCallback(const std::string& data) {
    auto map = Util::DataParse(data);
    CLog::SDKLog("解析的PressedCallbackdic为:" + Util::LogSafe(data));
    const std::string code = Util::GetText(map, VideoCallBackCode);
    CLog::SDKLog("PressedCallback Code: " + code);
    // A message without a code stops here, so no handler is ever called with an empty text.
    if (code.empty()) {
        CLog::SDKLog("callback data invalid");
        return;
    }
    // A copy, so that a handler can add or remove handlers during the loop. One that is removed
    // meanwhile is still called in this round, and one that is added waits for the next message.
    const auto handlers = onBackPressed;
    for (const auto& [id, handler] : handlers)
        if (handler) handler(code);
}

void ROZOVAZadezev::onBackPressedCallbackIOS(const std::string& data) { onBackPressedCallback(data); }

void ROZOVAZadezev::showVexaGame(const std::string& data) {
    CLog::SDKLog("收到平台层启动游戏需求:" + Util::LogSafe(data));
    auto map = Util::DataParse(data);
    // A request that arrives while no callback is set is dropped, not kept for later.
    if (!m_StartGame) {
        CLog::SDKLog("没有启动游戏的回调");
        return;
    }
    m_StartGame(Util::GetText(map, "gameName"));
}

void ROZOVAZadezev::notifyScreenSizeChanged(const std::string& data) {
    CLog::SDKLog("notifyScreenSizeChanged:" + Util::LogSafe(data));
    HubManagers::Get().NotifyScreenSizeChanged();
}

void ROZOVAZadezev::applicationWillResignActive(const std::string& /*data*/) {
    MsgDispatcher::SendMessage("GF_ApplicationWillResignActive");
}

void ROZOVAZadezev::isRequestLocationInEeaOrUnknownCallback(const std::string& data) {
    CLog::SDKLog("isRequestLocationInEeaOrUnknownCallback:" + Util::LogSafe(data));
    // Trimmed and put in lower case before the comparison, so " True " counts as true. Any other
    // text, "1" or an empty one included, means false.
    std::string word(GameFramework::NumberText::Trim(Util::GetText(Util::DataParse(data), "result")));
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // bytes outside ASCII can have where char is signed.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool inEea = word == "true";
    CLog::SDKLog(std::string("收到SDK发送的GDPR消息：") + BoolText(inEea));
    SetSDKFunctionState(SDKOpenFunction::GDPRUser, inEea);
    ReshsdkFunctionBtnState(SDKOpenFunction::GDPRUser);
}

// ---- Per frame -------------------------------------------------------------------------------

void ROZOVAZadezev::Update() {
    if (!m_IsInstance) return;
    // GetKeyDown reports the press and not the holding, so one press sends one message and one
    // exit dialog request. m_IsIgnoreBackKey suppresses both, but leaves the tap check below
    // running.
    if (!m_IsIgnoreBackKey && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        MsgDispatcher::SendMessage("AndroidBackKey");
        SdkOperation::Run("SDKToolManager.ShowExitDialog", [] { HubManagers::Get().ShowExitDialog(); });
    }
    CheckTestMode();
}

// Detects five taps in the top or bottom edge zone within one second. The first tap at 10.0 s
// moves the deadline to 11.0; taps two to four return early, and a fifth before 11.0 sends the
// message with the value 1 and resets the count. A tap between the zones also sets the count back
// to 0.
void ROZOVAZadezev::CheckTestMode() {
    const double now = engine::Time::RealtimeSinceStartup();
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // Only the moment the first finger goes down is recorded, so a finger held on the screen
        // counts once.
        if (touch.phase == engine::TouchPhase::Began) touchPointY = touch.position.y;
    }
    // Runs before the tap is counted, so a tap that comes after the deadline is the first of a new
    // series.
    if (now >= ClearTimer) {
        ClearTimer = now + 1;
        EffectiveClick = 0;
    }
    // touchPointY doubles as the mark for a waiting tap: 0 means none, and it is put back to 0
    // once a tap has been dealt with. Without that, one tap would be counted again in every frame.
    if (touchPointY <= 0) return;
    if (touchPointY <= minTouchPoint || touchPointY >= maxTouchPoint) {
        if (EffectiveClick++ == 0) ClearTimer = now + 1;
        if (EffectiveClick < 5) {
            touchPointY = 0;
            return;
        }
        CLog::SDKLog("触发测试模式：");
        MsgDispatcher::SendMessage("AppChangeTestMode", ObjectArray{1});
    }
    EffectiveClick = 0;
    touchPointY = 0;
}

} // namespace Sdk
