#include "game/screens/widgets/UIVideoBtn.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/net/shared/VideoBtnManager.h"
#include "game/screens/widgets/VideoBtnReports.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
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

void UIVideoBtn::AddVideoBtnEvent(Listener listener) {
    if (!videoBtnEvent) videoBtnEvent.emplace();
    videoBtnEvent->AddListener(std::move(listener));
}

void UIVideoBtn::AddVideoPlayCallBack(Listener listener) {
    if (!videoPlayEvent) videoPlayEvent.emplace();
    videoPlayEvent->AddListener(std::move(listener));
}

void UIVideoBtn::RemoveVideoBtnListeners() {
    if (videoBtnEvent) videoBtnEvent->RemoveAllListeners();
    if (videoPlayEvent) videoPlayEvent->RemoveAllListeners();
}

void UIVideoBtn::SetVideoBtnData(const std::string& label, const std::string& param1, const std::string& param2) {
    reportLabel = label;
    reportParam1 = param1;
    reportParam2 = param2;
    hasCustomReportData = true;
}

void UIVideoBtn::LoadRowData() {
    isAdsVideoOpen = SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false);
    btnData = GameFramework::VideoBtnManager::GetVideoBtnData(videoID);
    if (btnData && !hasCustomReportData) {
        reportLabel = btnData->ReportLable;
        reportParam1 = btnData->Video_param1;
        reportParam2 = btnData->Video_param2;
    }
}

void UIVideoBtn::Hide() { GetGameObject()->SetActive(false); }

void UIVideoBtn::Awake() {
    Button::Awake();
    LoadRowData();
    if (!btnData || btnData->ShowType() == BtnShowType::Condition) Hide();
}

void UIVideoBtn::OnEnable() {
    Button::OnEnable();
    const double now = engine::Time::TimeSinceStart();
    if (now < enableGuardUntil) {
        CLog::Log("激励视频多次激活，CD未好");
        return;
    }
    enableGuardUntil = now + 0.5;
    if (!isAdsVideoOpen || !btnData) {
        Hide();
        return;
    }
    if (AutoCallBtnShow) VideoBtnShow(true);
    if (btnData->ShowType() != BtnShowType::Condition) StartRoutine(DelayedTrack(1.0f));
}

void UIVideoBtn::Start() {
    Button::Start();
    if (!isAdsVideoOpen || !btnData) {
        Hide();
        return;
    }
    if (btnData->ShowType() == BtnShowType::Condition) return;
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, GetGameObject(), {});
    Sdk::ROZOVAZadezev::Instance()->CheckVideoIsReady();
}

void UIVideoBtn::Update() {
    Button::Update();
    const double now = Unscaled();
    if (isClickCooling && now > clickCoolUntil) isClickCooling = false;
    if (isPlayCooling && now > playCoolUntil) isPlayCooling = false;
}

void UIVideoBtn::OnDestroy() {
    isDestroyed = true;
    videoBtnEvent.reset();
    videoPlayEvent.reset();
    Button::OnDestroy();
}

engine::Routine UIVideoBtn::DelayedTrack(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    TrackCreate();
    if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false)) TrackReady();
}

void UIVideoBtn::TrackCreate() {
    Sdk::ReportManager::Instance()->TrackVideo(1);
    reportState = BtnReportState::Create;
}

void UIVideoBtn::TrackReady() {
    Sdk::ReportManager::Instance()->TrackVideo(2);
    reportState = BtnReportState::Ready;
}

void UIVideoBtn::SetButtonState(BtnState state) {
    if (!btnData) return;
    btnState = state;
    if (state == BtnState::Active) {
        RefreshLook(false);
        if (reportState == BtnReportState::Create) TrackReady();
    } else if (state == BtnState::ActiveNotClick) {
        RefreshLook(true);
    } else {
        Hide();
    }
}

void UIVideoBtn::VideoBtnShow(bool usable) { VideoBtnReports::Show(usable, reportLabel, reportParam1, reportParam2); }

void UIVideoBtn::PlayClickSound() {
    if (btnData->AudioId == -1) return;
    GameFramework::UIAudioManager::Instance()->Play(GameFramework::AudioCompositeType::Parallel, {btnData->AudioId});
}

void UIVideoBtn::OnPointerClick(engine::PointerEventData& eventData) { VideoClick(&eventData); }

void UIVideoBtn::VideoClick(engine::PointerEventData* eventData) {
    if (!btnData) return;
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
    clickCoolUntil = now + 1.0;
    VideoBtnReports::Click(reportLabel, reportParam1, reportParam2);
    const bool active = btnState == BtnState::Active;
    if (videoBtnEvent) videoBtnEvent->Invoke(active);
    if (eventData) Button::OnPointerClick(*eventData);
    if (!active) return;
    isPlayCooling = true;
    playCoolUntil = now + 5.0;
    Sdk::ReportManager::Instance()->NewReportVideoPlay(reportLabel, reportParam1, reportParam2);
    engine::Ref<UIVideoBtn> self(this);
    Sdk::AdsManager::Instance()->ShowVide(static_cast<Sdk::VideFlag>(btnData->VideFlag), [self](const std::string& flag, bool success) {
        if (UIVideoBtn* button = self.Get()) button->OnVideoResult(flag, success);
    });
}

void UIVideoBtn::OnVideoResult(const std::string& /*flag*/, bool success) {
    if (!btnData) return;
    if (btnData->ShowType() == BtnShowType::MultipleShow) {
        reportState = BtnReportState::None;
        if (!isDestroyed && GetGameObject()->ActiveInHierarchy()) StartRoutine(DelayedTrack(1.0f));
    }
    if (success) {
        if (!VideoBtnReports::Success(*btnData, reportLabel, reportParam1, reportParam2)) OnRewardWithoutLabel();
    } else {
        Sdk::ReportManager::Instance()->NewReportVideoFail(reportLabel, reportParam1, reportParam2);
    }
    if (videoPlayEvent) videoPlayEvent->Invoke(success);
}

void UIVideoBtn::ResetVideoBtnData(int id) {
    if (id == videoID) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    LoadRowData();
    if (!isAdsVideoOpen || !btnData) Hide();
}

bool UIVideoBtn::CheckCanShowVideo() {
    LoadRowData();
    if (!isAdsVideoOpen || !btnData) return false;
    if (btnData->ShowType() != BtnShowType::Condition) return true;
    TrackCreate();
    const bool ready = SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true);
    GetGameObject()->SetActive(ready);
    btnState = ready ? BtnState::Active : BtnState::ActiveNotClick;
    if (ready) TrackReady();
    return ready;
}

} // namespace Proj_ylm
