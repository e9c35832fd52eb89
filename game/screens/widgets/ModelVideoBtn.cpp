#include "game/screens/widgets/ModelVideoBtn.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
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
constexpr const char* kStatusKey = "ModelVideoBtn.OnVideoButtonStatus";
} // namespace

void ModelVideoBtn::AddVideoBtnEvent(Listener listener) {
    if (!videoBtnEvent) videoBtnEvent.emplace();
    videoBtnEvent->AddListener(std::move(listener));
}

void ModelVideoBtn::AddVideoPlayCallBack(Listener listener) {
    if (!videoPlayEvent) videoPlayEvent.emplace();
    videoPlayEvent->AddListener(std::move(listener));
}

void ModelVideoBtn::RemoveVideoBtnListeners() {
    if (videoBtnEvent) videoBtnEvent->RemoveAllListeners();
    if (videoPlayEvent) videoPlayEvent->RemoveAllListeners();
}

void ModelVideoBtn::SetVideoBtnData(const std::string& label, const std::string& param1, const std::string& param2) {
    reportLabel = label;
    reportParam1 = param1;
    reportParam2 = param2;
    hasCustomReportData = true;
}

void ModelVideoBtn::Hide() { GetGameObject()->SetActive(false); }

void ModelVideoBtn::Awake() {
    isAdsVideoOpen = SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false);
    btnData = GameFramework::VideoBtnManager::GetVideoBtnData(videoID);
    if (btnData && !hasCustomReportData) {
        reportLabel = btnData->ReportLable;
        reportParam1 = btnData->Video_param1;
        reportParam2 = btnData->Video_param2;
    }
    if (!btnData || btnData->ShowType() == BtnShowType::Condition) Hide();
}

void ModelVideoBtn::OnEnable() {
    if (!isAdsVideoOpen || !btnData) {
        Hide();
        return;
    }
    if (AutoCallBtnShow) VideoBtnShow(true);
    if (btnData->ShowType() != BtnShowType::Condition) StartRoutine(DelayedTrack(1.0f));
}

void ModelVideoBtn::Start() {
    if (!isAdsVideoOpen || !btnData) {
        Hide();
        return;
    }
    if (btnData->ShowType() == BtnShowType::Condition) return;
    GameFramework::MsgDispatcher::AddEventListener(
        GameFramework::GlobalEventType::VideoButtonStatus,
        GameFramework::EventHandler::From(this, kStatusKey, [this](const GameFramework::ObjectArray* args) { OnVideoButtonStatus(args); }));
    m_listening = true;
    SetButtonState(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true) ? BtnState::Active : BtnState::ActiveNotClick);
}

void ModelVideoBtn::Update() {
    const double now = Unscaled();
    if (isClickCooling && now > clickCoolUntil) isClickCooling = false;
    if (isPlayCooling && now > playCoolUntil) isPlayCooling = false;
}

void ModelVideoBtn::OnDestroy() {
    if (m_listening)
        GameFramework::MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::VideoButtonStatus,
                                                          GameFramework::EventHandler::From(this, kStatusKey, {}));
    m_listening = false;
    videoBtnEvent.reset();
    videoPlayEvent.reset();
}

void ModelVideoBtn::OnVideoButtonStatus(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    const std::string status = (*args)[0].ToString();
    if (status == "0") {
        SetButtonState(BtnState::Hide);
    } else if (status == "1") {
        btnState = BtnState::ActiveNotClick;
        RefreshLook(true);
    } else if (status == "2") {
        SetButtonState(BtnState::Active);
    }
}

engine::Routine ModelVideoBtn::DelayedTrack(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    TrackCreate();
    if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false)) TrackReady();
}

void ModelVideoBtn::TrackCreate() {
    Sdk::ReportManager::Instance()->TrackVideo(1);
    reportState = BtnReportState::Create;
}

void ModelVideoBtn::TrackReady() {
    Sdk::ReportManager::Instance()->TrackVideo(2);
    reportState = BtnReportState::Ready;
}

void ModelVideoBtn::SetButtonState(BtnState state) {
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

void ModelVideoBtn::VideoBtnShow(bool usable) { VideoBtnReports::Show(usable, reportLabel, reportParam1, reportParam2); }

void ModelVideoBtn::PlayClickSound() {
    GameFramework::UIAudioManager::Instance()->Play(GameFramework::AudioCompositeType::Parallel, {btnData->AudioId});
}

void ModelVideoBtn::OnMouseUp() {
    if (UseThisMousDwon) ClickVideoBtn();
}

void ModelVideoBtn::ClickVideoBtn() {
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
    if (!active) return;
    isPlayCooling = true;
    playCoolUntil = now + 5.0;
    Sdk::ReportManager::Instance()->NewReportVideoPlay(reportLabel, reportParam1, reportParam2);
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    if (!ads) {
        CLog::Error("激励视频：广告管理器未启动");
        return;
    }
    engine::Ref<ModelVideoBtn> self(this);
    ads->ShowVide(static_cast<Sdk::VideFlag>(btnData->VideFlag), [self](const std::string& flag, bool success) {
        if (ModelVideoBtn* button = self.Get()) button->OnVideoResult(flag, success);
    });
}

void ModelVideoBtn::OnVideoResult(const std::string& /*flag*/, bool success) {
    if (!btnData) return;
    if (btnData->ShowType() == BtnShowType::MultipleShow) {
        reportState = BtnReportState::None;
        if (GetGameObject()->ActiveInHierarchy()) StartRoutine(DelayedTrack(1.0f));
    }
    if (success) {
        if (!VideoBtnReports::Success(*btnData, reportLabel, reportParam1, reportParam2)) OnRewardWithoutLabel();
    } else {
        Sdk::ReportManager::Instance()->NewReportVideoFail(reportLabel, reportParam1, reportParam2);
    }
    if (videoPlayEvent) videoPlayEvent->Invoke(success);
}

void ModelVideoBtn::ResetVideoBtnData(int id) {
    if (id == videoID) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    isAdsVideoOpen = SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false);
    btnData = GameFramework::VideoBtnManager::GetVideoBtnData(videoID);
    if (!isAdsVideoOpen || !btnData) Hide();
}

bool ModelVideoBtn::CheckCanShowVideo() {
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
