#pragma once

#include "engine/ui/Button.h"
#include "framework/net/shared/BtnReportState.h"
#include "framework/net/shared/VideoBtnData.h"
#include "framework/net/shared/VideoBtnEvent.h"
#include "sdk/hub/IZELVideoBtn.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Proj_ylm {

/// A rewarded-video button on a UI button: configured by a row of the video-button table, it
/// shows or hides itself by the rewarded-video switch and the row, follows the video-ready
/// state, guards against double clicks, asks for the video, reports the video funnel and hands
/// the result to its listeners.
class UIVideoBtn : public engine::Button, public Sdk::IZELVideoBtn {
    ENGINE_TYPE("Proj_ylm.UIVideoBtn")

public:
    using Listener = std::function<void(bool)>;

    void AddVideoBtnEvent(Listener listener);
    void AddVideoPlayCallBack(Listener listener);
    void RemoveVideoBtnListeners();
    void SetVideoBtnData(const std::string& label, const std::string& param1, const std::string& param2);
    void ResetVideoBtnData(int id);
    bool CheckCanShowVideo();

    void SetButtonState(Sdk::BtnState state) override;
    virtual void VideoBtnShow(bool usable);
    virtual void RefreshLook(bool /*notReady*/) {}
    virtual void OnRewardWithoutLabel() {}
    virtual void PlayClickSound();

    void OnPointerClick(engine::PointerEventData& eventData) override;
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
    double enableGuardUntil = 0;
    bool isDestroyed = false;
    /// Play cool-down shared by every UI video button.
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

    /// The click's steps after the sound; `ownClick` runs the toolkit button's click.
    void VideoClick(engine::PointerEventData* eventData);

private:
    void LoadRowData();
    void Hide();
    void TrackCreate();
    void TrackReady();
    engine::Routine DelayedTrack(float seconds);

    std::optional<GameFramework::VideoBtnEvent> videoBtnEvent;
    std::optional<GameFramework::VideoBtnEvent> videoPlayEvent;
};

} // namespace Proj_ylm
