/*
 * Drives a rewarded-video button from row lookup to result. Awake loads the row, OnEnable and
 * Start go on only while the switch is open and a row exists, and SetButtonState stores the
 * readiness that a click later reads. VideoClick passes two cool-downs, reports, calls the click
 * listeners and then asks for the video, whose answer returns through OnVideoResult. Meanwhile
 * reportState remembers which funnel step was last tracked, so that SetButtonState does not repeat
 * the ready step.
 */
#include "game/screens/widgets/VideoBtnBase.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/net/shared/VideoBtnManager.h"
#include "game/screens/widgets/VideoBtnReports.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/report/ReportManager.h"

namespace Proj_ylm {

using GameFramework::BtnReportState;
using GameFramework::BtnShowType;
using GameFramework::CLog;
using GameFramework::SDKExtension;
using GameFramework::SDKOpenFunction;
using Sdk::BtnState;

namespace {
double Unscaled() { return engine::Time::UnscaledTime(); }
} // namespace

template <class Base>
void VideoBtnBase<Base>::AddVideoBtnEvent(Listener listener) {
    // The event exists only from the first listener on, so every use has to test the optional
    // first.
    if (!videoBtnEvent) videoBtnEvent.emplace();
    videoBtnEvent->AddListener(std::move(listener));
}

template <class Base>
void VideoBtnBase<Base>::AddVideoPlayCallBack(Listener listener) {
    if (!videoPlayEvent) videoPlayEvent.emplace();
    videoPlayEvent->AddListener(std::move(listener));
}

template <class Base>
void VideoBtnBase<Base>::RemoveVideoBtnListeners() {
    if (videoBtnEvent) videoBtnEvent->RemoveAllListeners();
    if (videoPlayEvent) videoPlayEvent->RemoveAllListeners();
}

template <class Base>
void VideoBtnBase<Base>::SetVideoBtnData(const std::string& label, const std::string& param1, const std::string& param2) {
    reportLabel = label;
    reportParam1 = param1;
    reportParam2 = param2;
    // Makes LoadRowData keep these texts, even when it later reads a different row.
    hasCustomReportData = true;
}

template <class Base>
void VideoBtnBase<Base>::ReadRow() {
    isAdsVideoOpen = SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false);
    btnData = GameFramework::VideoBtnManager::GetVideoBtnData(videoID);
}

template <class Base>
void VideoBtnBase<Base>::LoadRowData() {
    ReadRow();
    if (btnData && !hasCustomReportData) {
        reportLabel = btnData->ReportLable;
        reportParam1 = btnData->Video_param1;
        reportParam2 = btnData->Video_param2;
    }
}

template <class Base>
void VideoBtnBase<Base>::Hide() {
    this->GetGameObject()->SetActive(false);
}

template <class Base>
bool VideoBtnBase<Base>::Usable() {
    if (isAdsVideoOpen && btnData) return true;
    Hide();
    return false;
}

template <class Base>
void VideoBtnBase<Base>::Awake() {
    Base::Awake();
    LoadRowData();
    if (!btnData) {
        // Name the template and the element, so a wrong id set on the button is found at once.
        std::string path = this->GetGameObject()->GetName();
        engine::Transform* t = this->GetTransform()->GetParent();
        // Stops at the topmost ancestor, which names the template and stays out of the path:
        // Root/Panel/Btn gives template Root and path Panel/Btn. A button without a parent uses
        // its own name for both.
        for (; t && t->GetParent(); t = t->GetParent()) path = t->GetGameObject()->GetName() + "/" + path;
        const std::string templ = t ? t->GetGameObject()->GetName() : path;
        CLog::Error("模板" + templ + "的" + path + "使用的视频按钮数据不存在:VideoBtnConfig id=" + std::to_string(videoID));
    }
    // A row shown on condition starts hidden; CheckCanShowVideo activates it once a video is
    // ready.
    if (!btnData || btnData->ShowType() == BtnShowType::Condition) Hide();
}

template <class Base>
void VideoBtnBase<Base>::OnEnable() {
    Base::OnEnable();
    if (!Usable()) return;
    if (AutoCallBtnShow) VideoBtnShow(true);
    // Rows shown on condition are left out because CheckCanShowVideo tracks their creation itself.
    if (btnData->ShowType() != BtnShowType::Condition) this->StartRoutine(DelayedTrack(1.0f));
}

template <class Base>
void VideoBtnBase<Base>::Start() {
    Base::Start();
    if (!Usable()) return;
    if (btnData->ShowType() == BtnShowType::Condition) return;
    FollowReadiness();
}

template <class Base>
void VideoBtnBase<Base>::Update() {
    Base::Update();
    const double now = Unscaled();
    if (isClickCooling && now > clickCoolUntil) isClickCooling = false;
    // The play flag is static, so the first button on the same Base to update after the deadline
    // ends the cool-down for all of them.
    if (isPlayCooling && now > playCoolUntil) isPlayCooling = false;
}

template <class Base>
void VideoBtnBase<Base>::OnDestroy() {
    isDestroyed = true;
    videoBtnEvent.reset();
    videoPlayEvent.reset();
    Base::OnDestroy();
}

// Creation is tracked before readiness because each call overwrites reportState. If the readiness
// switch is closed, the state stays at Create and the next Active state sends the ready step
// instead.
template <class Base>
engine::Routine VideoBtnBase<Base>::DelayedTrack(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    TrackCreate();
    if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false)) TrackReady();
}

template <class Base>
void VideoBtnBase<Base>::TrackCreate() {
    Sdk::ReportManager::Instance()->TrackVideo(1);
    reportState = BtnReportState::Create;
}

template <class Base>
void VideoBtnBase<Base>::TrackReady() {
    Sdk::ReportManager::Instance()->TrackVideo(2);
    reportState = BtnReportState::Ready;
}

template <class Base>
void VideoBtnBase<Base>::SetButtonState(BtnState state) {
    btnState = state;
    if (state == BtnState::Active) {
        RefreshLook(false);
        // Only the Create state leads here, and TrackReady leaves it, so repeated Active calls
        // report readiness once per creation.
        if (reportState == BtnReportState::Create) TrackReady();
    } else if (state == BtnState::ActiveNotClick) {
        RefreshLook(true);
    } else {
        Hide();
    }
}

template <class Base>
void VideoBtnBase<Base>::VideoBtnShow(bool usable) {
    VideoBtnReports::Show(usable, reportLabel, reportParam1, reportParam2);
}

template <class Base>
void VideoBtnBase<Base>::PlayClickSound() {
    GameFramework::UIAudioManager::Instance()->Play(GameFramework::AudioCompositeType::Parallel, {btnData->AudioId});
}

template <class Base>
void VideoBtnBase<Base>::VideoClick(engine::PointerEventData* eventData) {
    if (!btnData) return;
    // Sounds before the cool-down checks, so a blocked click is still heard.
    PlayClickSound();
    const double now = Unscaled();
    if (isPlayCooling) {
        CLog::Log("目前正处于视频播放CD中:" + VideoBtnReports::Seconds(playCoolUntil - now));
        return;
    }
    if (isClickCooling) {
        CLog::Log("目前正处于视频点击CD中" + VideoBtnReports::Seconds(clickCoolUntil - now));
        return;
    }
    isClickCooling = true;
    // A click at 20.0 blocks further ones on this button until an Update after 21.0 clears the
    // flag.
    clickCoolUntil = now + 1.0;
    VideoBtnReports::Click(reportLabel, reportParam1, reportParam2);
    // Taken before the listeners run, so a listener that changes the state does not alter the
    // outcome of this click.
    const bool active = btnState == BtnState::Active;
    // Listeners also hear of clicks while no video is ready, with false.
    if (videoBtnEvent) videoBtnEvent->Invoke(active);
    AfterClickListeners(eventData);
    if (!active) return;
    // Starts only for an active click and before the ads manager is looked up, so it also holds
    // when no manager exists.
    isPlayCooling = true;
    playCoolUntil = now + 5.0;
    Sdk::ReportManager::Instance()->NewReportVideoPlay(reportLabel, reportParam1, reportParam2);
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    if (!ads) {
        CLog::Error("激励视频：广告管理器未启动");
        return;
    }
    // The answer can arrive after the button is gone, so the callback holds a reference it tests
    // again rather than a bare this; a late answer is then dropped.
    engine::Ref<VideoBtnBase> self(this);
    ads->ShowVide(static_cast<Sdk::VideFlag>(btnData->VideFlag), [self](const std::string& flag, bool success) {
        if (VideoBtnBase* button = self.Get()) button->OnVideoResult(flag, success);
    });
}

template <class Base>
void VideoBtnBase<Base>::OnVideoResult(const std::string& /*flag*/, bool success) {
    if (!btnData) return;
    // This kind of row begins a new funnel round after each answer, successful or not. An inactive
    // object starts no routine here; OnEnable tracks it when it is shown again.
    if (btnData->ShowType() == BtnShowType::MultipleShow) {
        reportState = BtnReportState::None;
        if (!isDestroyed && this->GetGameObject()->ActiveInHierarchy()) this->StartRoutine(DelayedTrack(1.0f));
    }
    if (success) {
        // False depends on the row's own label, not on a custom reportLabel, so the hook can run
        // even when custom texts were set.
        if (!VideoBtnReports::Success(*btnData, reportLabel, reportParam1, reportParam2)) OnRewardWithoutLabel();
    } else {
        Sdk::ReportManager::Instance()->NewReportVideoFail(reportLabel, reportParam1, reportParam2);
    }
    // Called for failures too, and after the reports, so a listener that changes the report texts
    // cannot affect this result's reports.
    if (videoPlayEvent) videoPlayEvent->Invoke(success);
}

template <class Base>
void VideoBtnBase<Base>::ResetVideoBtnData(int id) {
    if (id == videoID) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    ReloadRow();
    // Called for its hiding effect. A usable row leaves the object as it was, so an object hidden
    // earlier is not shown again here.
    Usable();
}

template <class Base>
bool VideoBtnBase<Base>::CheckCanShowVideo() {
    if (!isAdsVideoOpen || !btnData) return false;
    // Other kinds of row answer true without asking whether a video is ready.
    if (btnData->ShowType() != BtnShowType::Condition) return true;
    TrackCreate();
    const bool ready = SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true);
    this->GetGameObject()->SetActive(ready);
    // Set directly rather than through SetButtonState, so RefreshLook does not run and the ready
    // step is tracked only by the line below.
    btnState = ready ? BtnState::Active : BtnState::ActiveNotClick;
    if (ready) TrackReady();
    return ready;
}

// The member bodies live in this source file, so a further Base needs its own line here or its
// users fail to link.
template class VideoBtnBase<engine::Behaviour>;
template class VideoBtnBase<engine::Button>;

} // namespace Proj_ylm
