/*
 * Decides when ads may show, passes the operations to the platform and hands the platform's
 * answers back to game code. Platform calls go through SdkDispatch::Run, which is given one lambda
 * for an ISDK object and one for Android. A video request passes a time guard, waits briefly in a
 * coroutine, is queued in m_pendingVideos and ends when afterVideo matches an answer to it.
 * Interstitials and banners first consult the remove-ads state, which joins the platform's value
 * with a saved one. Interstitial and click answers reach listeners registered by id, and
 * overlapping game pauses share one depth counter.
 */
#include "sdk/ads/AdsManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"
#include "framework/data/NumberText.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SDKExtension.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/hub/CashDataUtility.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/hub/Util.h"

#include <algorithm>

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;
using GameFramework::GlobalData;
using GameFramework::GlobalEventType;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;
using GameFramework::SDKExtension;
using GameFramework::SDKOpenFunction;

namespace {
// Set in Awake and cleared in OnDestroy, so Instance() returns null outside that span.
engine::Ref<AdsManager> g_instance;
const char* BoolText(bool value) { return value ? "True" : "False"; }
} // namespace

AdsManager* AdsManager::Instance() { return g_instance.Get(); }

void AdsManager::Awake() { g_instance = engine::Ref<AdsManager>(this); }

void AdsManager::OnDestroy() {
    // Only the registered manager clears the reference; if another one has replaced it in Awake,
    // that one stays reachable.
    if (g_instance.Get() == this) g_instance = {};
    // A pause cut short by the manager's end still gives the game back.
    if (m_pauseDepth > 0) {
        // Zeroing the depth and dropping the event system reference leaves no half-finished pause
        // recorded once the time scale is back.
        m_pauseDepth = 0;
        engine::Time::SetTimeScale(m_timeScaleBeforePause);
        if (engine::GameObject* go = eventSystem.Get()) go->SetActive(true);
        eventSystem = {};
    }
}

// ---- Rewarded video --------------------------------------------------------------------------

bool AdsManager::IsCanShowVideo() { return AppSetting::IsVersionPackage || IsShowVideoStatic(); }

// Asks the platform when either the default-show answer or DesignMode is on; with both off the
// result is false without asking for readiness. The Android lambda for the default-show answer
// gives false, so there DesignMode alone decides.
bool AdsManager::isVideoReady() {
    if (AppSetting::IsVersionPackage) return true;
    const bool defaultShow = IsVideoDefaultShowStatic();
    const bool designOpen = SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false);
    if (defaultShow && !designOpen) {
        CLog::AdsLog("审核开，平台通知开启激励视频");
        return IsVideoReadyStatic();
    }
    if (designOpen) return IsVideoReadyStatic();
    return false;
}

// Starts a request and returns at once; the outcome arrives through CallBack, either from
// ShowVideRoutine or later from afterVideo.
void AdsManager::ShowVide(VideFlag videFlag, VideoCallback CallBack) {
    const int flag = static_cast<int>(videFlag);
    const double now = engine::Time::RealtimeSinceStartup();
    if (now < ShowVideoInterval) {
        // The pending request keeps its callback; this caller hears at once that it was refused.
        CLog::AdsLog("Ads:视频请求过于频繁，已忽略：videoFlag[" + std::to_string(flag) + "]");
        if (CallBack) CallBack(std::to_string(flag), false);
        return;
    }
    videoPlayAction = CallBack;
    // Holds the earliest time for the next request. A request at 10.0 sets 14.0, so one at 13.9 is
    // refused and one at 14.0 passes.
    ShowVideoInterval = now + 4.0;
    StartRoutine(ShowVideRoutine(flag, std::move(CallBack)));
}

// CallBack is taken by value so that the coroutine owns a copy; a reference could be dead by the
// time the wait ends.
engine::Routine AdsManager::ShowVideRoutine(int flag, VideoCallback CallBack) {
    // Waits in real time, so a request made while the time scale is 0 still goes ahead.
    co_await engine::WaitForSecondsRealtime(0.2f);
    MsgDispatcher::SendMessage(GlobalEventType::ShowAdsVideo);
    if (AppSetting::IsVersionPackage) {
        // No video plays in a version package, so the guard is lifted at once and the next request
        // need not wait out the 4 seconds.
        ShowVideoInterval = engine::Time::RealtimeSinceStartup();
        if (CallBack) CallBack(std::to_string(flag), true);
    } else if (GlobalData::IsReleaseVersion() || !GlobalData::JumpVideo()) {
        GlobalData::IsLookVideo = true;
        // Queued before the platform is called, so that an answer arriving during the call already
        // finds its request.
        m_pendingVideos.push_back({std::to_string(flag), CallBack});
        if (!SdkOperation::Run("AdsManager.ShowVideoStatic", [this, flag] { ShowVideoStatic(flag); })) {
            // No video plays: this request ends with its own failure.
            m_pendingVideos.pop_back();
            // Stays true while earlier requests still wait for their answers.
            GlobalData::IsLookVideo = !m_pendingVideos.empty();
            if (CallBack) CallBack(std::to_string(flag), false);
        }
    } else {
        if (CallBack) CallBack(std::to_string(flag), true);
    }
}

// Takes the platform's answer to a video, finds the request it belongs to, removes it and tells
// the report, the message listeners and the request's callback, in that order.
void AdsManager::afterVideo(const std::string& data) {
    auto map = Util::DataParse(data);
    const std::string flag = Util::GetText(map, "videoFlag");
    const std::string result = Util::GetText(map, "result");
    engine::Debug::Log("Ads:解析视频回调：videoFlag[" + flag + "] result[" + result + "] ");
    // An answer naming another video, or coming when none plays, answers no request of ours.
    // One that cannot be read is the failure of the video that plays.
    auto pending = std::find_if(m_pendingVideos.begin(), m_pendingVideos.end(),
                                [&flag](const PendingVideo& v) { return flag.empty() || v.flag == flag; });
    if (pending == m_pendingVideos.end()) {
        CLog::AdsLog("Ads:没有等待这个视频的请求，回调已忽略：videoFlag[" + flag + "]");
        return;
    }
    const VideoCallback action = std::move(pending->callback);  // the callback may ask for the next video
    // Erasing invalidates the iterator, which is why the callback is moved out first. The entry
    // must also be gone before IsLookVideo is worked out from the queue.
    m_pendingVideos.erase(pending);
    GlobalData::IsLookVideo = !m_pendingVideos.empty();
    // Only the exact text "0" is success; other text, including an empty one, counts as failure.
    // Interstitial answers use "1" for opened, so the two must not share a check.
    const bool success = result == "0";
    if (success && IsOpenAdsRepory) ReportManager::Instance()->ReportVideo(flag);
    MsgDispatcher::SendMessage(GlobalEventType::AdsPlayCallBack, ObjectArray{success});
    if (action) action(flag, success);
}

// Passes the platform's button status on to the hub and the message listeners. It is dropped when
// there is no live hub, in a version package, or while DesignMode is closed.
void AdsManager::setVideoButtonStatus(const std::string& data) {
    const std::string status = Util::GetText(Util::DataParse(data), "status");
    engine::Debug::Log("Ads:收到插件视频按钮状态：status[" + status + "]");
    ROZOVAZadezev* hub = ROZOVAZadezev::Existing();
    if (!hub || !hub->IsInstance()) return;
    if (AppSetting::IsVersionPackage || !SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return;
    engine::Debug::Log("发送按钮状态到业务层：status[" + status + "]");
    // The hub gets a yes or no, true for "2" alone, while the message carries the status text
    // unchanged.
    hub->ChangeVideoBtnState(status == "2");
    MsgDispatcher::SendMessage(GlobalEventType::VideoButtonStatus, ObjectArray{status});
}

void AdsManager::RequestVideoStatic(int flag) {
    SdkDispatch::Run<void>([flag](ISDK& sdk) { sdk.RequestVideoStatic(flag); }, [flag] { AdsAndroid::RequestVideoStatic(flag); });
    CLog::AdsLog("调用代理层requestVideoStatic:flag[" + std::to_string(flag) + "]");
}

bool AdsManager::IsCustomVideoReadyStatic(int flag) {
    const bool ready = SdkDispatch::Run<bool>([flag](ISDK& sdk) { return sdk.IsCustomVideoReadyStatic(flag); },
                                              [flag] { return AdsAndroid::IsCustomVideoReadyStatic(flag); });
    CLog::AdsLog("调用代理层isCustomVideoReadyStatic:flag[" + std::to_string(flag) + "] 结果为:[" + BoolText(ready) + "]");
    return ready;
}

int AdsManager::GetVideoStatus() {
    return SdkDispatch::Run<int>([](ISDK& sdk) { return sdk.GetVideoStatus(); }, [] { return AdsAndroid::GetVideoStatus(); });
}
bool AdsManager::IsShowVideoStatic() {
    return SdkDispatch::Run<bool>([](ISDK& sdk) { return sdk.IsShowVideoStatic(); }, [] { return AdsAndroid::IsShowVideoStatic(); });
}
bool AdsManager::IsVideoReadyStatic() {
    return SdkDispatch::Run<bool>([](ISDK& sdk) { return sdk.IsVideoReadyStatic(); }, [] { return AdsAndroid::IsVideoReadyStatic(); });
}
bool AdsManager::IsVideoDefaultShowStatic() {
    // Only another platform's SDK shows videos by default; Android has no such call.
    return SdkDispatch::Run<bool>([](ISDK& sdk) { return sdk.IsVideoDefaultShowStatic(); }, [] { return false; });
}
// ShowVideRoutine queues the request before it comes here. A direct call queues nothing, so
// afterVideo has no callback of its own to run for it.
void AdsManager::ShowVideoStatic(int flag) {
    SdkDispatch::Run<void>([flag](ISDK& sdk) { sdk.ShowVideoStatic(flag); }, [flag] { AdsAndroid::ShowVideoStatic(flag); });
}
int AdsManager::GetDrawVideoButtonStatusStatic() {
    const int status = SdkDispatch::Run<int>([](ISDK& sdk) { return sdk.GetDrawVideoButtonStatusStatic(); },
                                             [] { return AdsAndroid::GetDrawVideoButtonStatusStatic(); });
    CLog::AdsLog("调用代理层getDrawVideoButtonStatusStatic: 结果为:[" + std::to_string(status) + "]");
    return status;
}
void AdsManager::ShowDrawVideoStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.ShowDrawVideoStatic(); }, [] { AdsAndroid::ShowDrawVideoStatic(); });
    CLog::AdsLog("调用代理层showDrawVideoStatic:");
}

// ---- Interstitials ---------------------------------------------------------------------------

bool AdsManager::CheckCanShowInterst() {
    // A remove-ads state of 1 ends the check before the running time is asked for.
    if (GetRemoveAdsState_Override() == 1) return false;
    const int running = SDKToolManager::GetDurationTimeStatic();
    // With a first-show time of 60, a running time of 59 seconds is refused and 60 is allowed. The
    // default of 0 holds nothing back.
    if (FirstInterstTimes > static_cast<float>(running)) {
        CLog::AdsLog("Ads:App运行时长为[" + std::to_string(running) + "],设置的插屏第一次显示时间为[" +
                     GameFramework::NumberText::FormatFloat(FirstInterstTimes) + "] 是否显示插屏[" +
                     BoolText(static_cast<float>(running) >= FirstInterstTimes) + "]");
        return false;
    }
    // Sent on each passing check, before anything is shown, so listeners must not take it as proof
    // that an interstitial is open.
    MsgDispatcher::SendMessage(GlobalEventType::ShowInterst);
    return true;
}

// Readiness is asked of the platform only after the check has passed.
bool AdsManager::IsCanShowInters(const std::string& mtype) { return CheckCanShowInterst() && IsInterstitialReadyStatic(GameName, mtype); }
// "0" and "1" are the same mtype values that ShowInterstNew and ShowTimerInterst pass, so each
// question matches its show call.
bool AdsManager::IsCanShowInters() { return IsCanShowInters("0"); }
bool AdsManager::IsCanShowTimerInters() { return IsCanShowInters("1"); }

// Here the pause depends on IsPauseGame alone; the two variants that take interName also ask
// whether an interstitial of their mtype is ready.
void AdsManager::ShowInterst(bool IsPauseGame) {
    if (!CheckCanShowInterst()) return;
    ShowInterstitialStatic(GameName);
    if (IsPauseGame) StartRoutine(PauseGameRoutine());
}

void AdsManager::ShowInterstNew(const std::string& interName, bool IsPauseGame) {
    if (!CheckCanShowInterst()) return;
    ShowInterstitialResult(GameName, interName, "0");
    if (IsPauseGame && IsInterstitialReadyStatic(GameName, "0")) StartRoutine(PauseGameRoutine());
}

void AdsManager::ShowTimerInterst(const std::string& interName, bool IsPauseGame) {
    if (!CheckCanShowInterst()) return;
    ShowInterstitialResult(GameName, interName, "1");
    if (IsPauseGame && IsInterstitialReadyStatic(GameName, "1")) StartRoutine(PauseGameRoutine());
}

// Freezes time and UI input for half a second. Say pauses start at 0.0 and 0.3 with a time scale
// of 1: the first stores 1, the second only raises the depth to 2, the end at 0.5 lowers it to 1,
// and the end at 0.8 restores 1. Without the counter the second would store 0 and the game would
// stay frozen.
engine::Routine AdsManager::PauseGameRoutine() {
    engine::Debug::Log("暂停游戏---开始");
    // Overlapping pauses share one: the first remembers what it found, the last gives it back.
    if (m_pauseDepth++ == 0) {
        m_timeScaleBeforePause = engine::Time::TimeScale();
        if (engine::EventSystem* events = engine::EventSystem::Current()) {
            // Remembered so that the same object is switched on again at the end. With no current
            // event system the reference stays empty and the restoring step skips it.
            eventSystem = engine::Ref<engine::GameObject>(events->GetGameObject());
            events->GetGameObject()->SetActive(false);
        }
    }
    engine::Time::SetTimeScale(0);
    // A wait in scaled time would never finish, since the time scale is now 0.
    co_await engine::WaitForSecondsRealtime(0.5f);
    // OnDestroy restores the same three things when the manager ends first, so a change to what is
    // restored here belongs there too.
    if (--m_pauseDepth == 0) {
        engine::Time::SetTimeScale(m_timeScaleBeforePause);
        if (engine::GameObject* go = eventSystem.Get()) go->SetActive(true);
        eventSystem = {};
    }
    engine::Debug::Log("激活游戏---开始");
}

// The returned id is needed to remove the handler. All three handler maps draw from one counter
// starting at 1, so a play handler may get 1 and a close handler 2; passing 2 to
// RemoveInterstPlayCallBack then erases nothing.
int AdsManager::AddInterstPlayCallBack(std::function<void(bool)> handler) {
    m_InterstPlayCallBack[m_nextHandlerId] = std::move(handler);
    return m_nextHandlerId++;
}
void AdsManager::RemoveInterstPlayCallBack(int id) { m_InterstPlayCallBack.erase(id); }
int AdsManager::AddInterstCloseCallBack(std::function<void()> handler) {
    m_InterstCloseCallBack[m_nextHandlerId] = std::move(handler);
    return m_nextHandlerId++;
}
void AdsManager::RemoveInterstCloseCallBack(int id) { m_InterstCloseCallBack.erase(id); }

// Receives the platform's answer about opening an interstitial; the method with a capital S is the
// outgoing call.
void AdsManager::showInterstitialResult(const std::string& data) {
    CLog::AdsLog("Ads:收到插屏打开结果回调：" + Util::LogSafe(data));
    const bool opened = Util::GetText(Util::DataParse(data), "result") == "1";
    // The loop runs over a copy, so a handler may add or remove handlers without breaking the
    // iteration. One removed during the round is still called in it, and one added waits for the
    // next. The order is that of registration, since ids only grow.
    const auto handlers = m_InterstPlayCallBack;
    for (const auto& [id, handler] : handlers)
        if (handler) handler(opened);
}

void AdsManager::showInterstitialClose() {
    CLog::AdsLog("Ads:收到插屏关闭回调");
    // Copied for the same reason as in showInterstitialResult.
    const auto handlers = m_InterstCloseCallBack;
    for (const auto& [id, handler] : handlers)
        if (handler) handler();
}

void AdsManager::ShowInterstitialStatic(const std::string& game) {
    // The lambdas capture game by reference, which relies on Run calling them before it returns.
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.ShowInterstitialStatic(game); }, [&] { AdsAndroid::ShowInterstitialStatic(game); });
}

bool AdsManager::ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype) {
    const bool result = SdkDispatch::Run<bool>([&](ISDK& sdk) { return sdk.ShowInterstitialResult(game, interName, mtype); },
                                               [&] { return AdsAndroid::ShowInterstitialResult(game, interName, mtype); });
    CLog::AdsLog("调用代理层showInterstitialResult:game[" + game + "]interName[" + interName + "]mtype[" + mtype + "] 结果为:[" +
                 BoolText(result) + "]");
    return result;
}

bool AdsManager::IsInterstitialReadyStatic(const std::string& game, const std::string& mtype) {
    const bool result = SdkDispatch::Run<bool>([&](ISDK& sdk) { return sdk.IsInterstitialReadyStatic(game, mtype); },
                                               [&] { return AdsAndroid::IsInterstitialReadyStatic(game, mtype); });
    CLog::AdsLog("调用代理层isInterstitialReadyStatic:game[" + game + "]mtype[" + mtype + "] 结果为:[" + BoolText(result) + "]");
    return result;
}

// ---- Banner ----------------------------------------------------------------------------------

void AdsManager::ShowBanner(int Pos, bool filterHighMemorySDK) {
    // Only showing is gated by the remove-ads state. HideBanner has no such gate, so a banner
    // already on screen can still be taken down afterwards.
    if (GetRemoveAdsState_Override() != 1) ShowBannerStatic(Pos, filterHighMemorySDK);
}
void AdsManager::HideBanner() { HideBannerStatic(); }
void AdsManager::ShowBannerStatic(int pos) {
    SdkDispatch::Run<void>([pos](ISDK& sdk) { sdk.ShowBannerStatic(pos); }, [pos] { AdsAndroid::ShowBannerStatic(pos); });
}
void AdsManager::ShowBannerStatic(int pos, bool filterHighMemorySDK) {
    SdkDispatch::Run<void>([=](ISDK& sdk) { sdk.ShowBannerStatic(pos, filterHighMemorySDK); },
                           [=] { AdsAndroid::ShowBannerStatic(pos, filterHighMemorySDK); });
}
void AdsManager::HideBannerStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.HideBannerStatic(); }, [] { AdsAndroid::HideBannerStatic(); });
}
float AdsManager::GetBannerSizeScale(int pos) {
    return SdkDispatch::Run<float>([pos](ISDK& sdk) { return sdk.GetBannerSizeScale(pos); }, [pos] { return AdsAndroid::GetBannerSizeScale(pos); });
}

// ---- Remove-ads ------------------------------------------------------------------------------

int AdsManager::GetRemoveAdsState_Override() {
    // Either source is enough: a platform value of 0 with a saved value of 1 still gives 1. The
    // saved value is read only when the platform does not say 1.
    if (GetRemoveAdsState() == 1) {
        engine::Debug::Log("SDK去广告值为1");
        return 1;
    }
    if (CashDataUtility::SDKCashData().RemoveAdsState == 1) {
        engine::Debug::Log("框架去广告值为1");
        return 1;
    }
    return 0;
}

void AdsManager::SetRemoveAds_M() {
    // The local record is written first and only when it changes, so a repeated call does not save
    // again. From then on GetRemoveAdsState_Override answers 1 whatever the platform reports.
    if (CashDataUtility::SDKCashData().RemoveAdsState != 1) {
        CashDataUtility::SDKCashData().RemoveAdsState = 1;
        CashDataUtility::SaveCashData();
    }
    // The platform is checked apart from the saved value, so a platform that has not yet recorded
    // the state is told even when the local record was already 1.
    if (GetRemoveAdsState() != 1)
        SetRemoveAdsStatic();
    else
        CLog::AdsLog("Ads:已经处于去广告状态了");
}

void AdsManager::SetRestoreAdsStatic_Override() {
    // Both sources have to be reset, because a 1 left in either keeps ads removed in
    // GetRemoveAdsState_Override.
    SetRestoreAdsStatic();
    CashDataUtility::SDKCashData().RemoveAdsState = 0;
    CashDataUtility::SaveCashData();
}

int AdsManager::GetRemoveAdsState() {
    return SdkDispatch::Run<int>([](ISDK& sdk) { return sdk.GetRemoveAdsState(); }, [] { return AdsAndroid::GetRemoveAdsState(); });
}
void AdsManager::SetRemoveAdsStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.SetRemoveAdsStatic(); }, [] { AdsAndroid::SetRemoveAdsStatic(); });
}
bool AdsManager::IsOpenRemoveAds() {
    return SdkDispatch::Run<bool>([](ISDK& sdk) { return sdk.IsOpenRemoveAds(); }, [] { return AdsAndroid::IsOpenRemoveAds(); });
}
void AdsManager::SetRestoreAdsStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.SetRestoreAdsStatic(); }, [] { AdsAndroid::SetRestoreAdsStatic(); });
}
// The video state lives with the platform only: it is not written to the saved data, and the
// interstitial and banner gates do not read it.
void AdsManager::SetRemoveVideoAdsStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.SetRemoveVideoAdsStatic(); }, [] { AdsAndroid::SetRemoveVideoAdsStatic(); });
    CLog::AdsLog("调用代理层setRemoveVideoAdsStatic:");
}
int AdsManager::GetRemoveVideoAdsState() {
    const int state = SdkDispatch::Run<int>([](ISDK& sdk) { return sdk.GetRemoveVideoAdsState(); },
                                            [] { return AdsAndroid::GetRemoveVideoAdsState(); });
    CLog::AdsLog("调用代理层getRemoveVideoAdsState: 结果为:[" + std::to_string(state) + "]");
    return state;
}
void AdsManager::SetRestoreVideoAdsStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.SetRestoreVideoAdsStatic(); }, [] { AdsAndroid::SetRestoreVideoAdsStatic(); });
    CLog::AdsLog("调用代理层setRestoreVideoAdsStatic:");
}

// ---- Clicks ----------------------------------------------------------------------------------

int AdsManager::AddAdsClickCallBack(std::function<void(int)> handler) {
    // Uses the id counter shared with the interstitial handlers, so the id belongs to
    // RemoveAdsClickCallBack only.
    m_AdsClick[m_nextHandlerId] = std::move(handler);
    return m_nextHandlerId++;
}
void AdsManager::RemoveAdsClickCallBack(int id) { m_AdsClick.erase(id); }

void AdsManager::onAdsClick(const std::string& data) {
    CLog::AdsLog("收到onAdsClick回调：" + Util::LogSafe(data));
    // Text that is not a number becomes 0, so "3" gives 3 and "abc" gives 0. Handlers are called
    // in both cases and must be ready for 0.
    const int kind = GameFramework::NumberText::ParseInt32(Util::GetText(Util::DataParse(data), "adzType")).value_or(0);
    CLog::AdsLog("用户点击了广告：" + std::to_string(kind));
    // A copy again, so that a click handler can unregister itself while it runs.
    const auto handlers = m_AdsClick;
    for (const auto& [id, handler] : handlers)
        if (handler) handler(kind);
}

} // namespace Sdk
