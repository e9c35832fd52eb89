#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "framework/net/shared/BtnReportState.h"
#include "framework/net/shared/VideoBtnData.h"
#include "framework/net/shared/VideoBtnEvent.h"
#include "sdk/hub/BtnState.h"
#include "sdk/hub/IZELVideoBtn.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Proj_ylm {

/// The behaviour every rewarded-video button shares, on top of `Base` (a plain behaviour or a
/// toolkit button): configured by a row of the video-button table, it hides its object by the
/// rewarded-video switch and the row, guards against double clicks, asks the ads manager for the
/// video, reports the video funnel and hands the result to its listeners. Built for
/// engine::Behaviour and engine::Button only; each keeps its own play cool-down.
template <class Base>
class VideoBtnBase : public Base, public Sdk::IZELVideoBtn {
public:
    using Listener = std::function<void(bool)>;

    void AddVideoBtnEvent(Listener listener);
    void AddVideoPlayCallBack(Listener listener);
    void RemoveVideoBtnListeners();
    void SetVideoBtnData(const std::string& label, const std::string& param1, const std::string& param2);
    /// Another row: read again, the object hidden when it has none or videos are off.
    void ResetVideoBtnData(int id);
    /// For a row shown on condition: tracks, shows the object when a video is ready, answers that.
    bool CheckCanShowVideo();

    void SetButtonState(Sdk::BtnState state) override;
    virtual void VideoBtnShow(bool usable);
    virtual void PlayClickSound();
    virtual void OnRewardWithoutLabel() {}
    virtual void RefreshLook(bool /*notReady*/) {}
    /// The ads manager's answer.
    void OnVideoResult(const std::string& flag, bool success);

    Sdk::BtnState btnState = Sdk::BtnState::Hide;
    int videoID = 0;
    std::shared_ptr<GameFramework::VideoBtnData> btnData;
    GameFramework::BtnReportState reportState = GameFramework::BtnReportState::None;
    bool isAdsVideoOpen = true;
    bool AutoCallBtnShow = true;
    std::string reportLabel, reportParam1, reportParam2;
    bool hasCustomReportData = false;
    bool isDestroyed = false;
    /// Play cool-down shared by every button on the same `Base`.
    static inline bool isPlayCooling = false;
    static inline double playCoolUntil = 0;
    bool isClickCooling = false;
    double clickCoolUntil = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// After Start finds a row that is not shown on condition: follow the video's readiness.
    virtual void FollowReadiness() = 0;
    /// Within the click, after the click listeners and before the video is asked for.
    virtual void AfterClickListeners(engine::PointerEventData* /*eventData*/) {}
    /// The click: sound, cool-downs, funnel report, listeners, then the video when active.
    void VideoClick(engine::PointerEventData* eventData);
    /// The rewarded-video switch and the row.
    void ReadRow();
    /// The switch and the row, and the row's three report texts unless custom ones were set.
    void LoadRowData();
    /// What switching to another row reads again.
    virtual void ReloadRow() { LoadRowData(); }
    void Hide();
    /// True with the switch open and a row; else the object hides.
    bool Usable();
    void TrackCreate();
    void TrackReady();

private:
    engine::Routine DelayedTrack(float seconds);

    std::optional<GameFramework::VideoBtnEvent> videoBtnEvent;
    std::optional<GameFramework::VideoBtnEvent> videoPlayEvent;
};

extern template class VideoBtnBase<engine::Behaviour>;
extern template class VideoBtnBase<engine::Button>;

} // namespace Proj_ylm
