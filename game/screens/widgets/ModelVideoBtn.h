#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "framework/kernel/Any.h"
#include "framework/net/shared/BtnReportState.h"
#include "framework/net/shared/VideoBtnData.h"
#include "framework/net/shared/VideoBtnEvent.h"
#include "game/core/IModelVideoBtn.h"
#include "sdk/hub/BtnState.h"
#include "sdk/hub/IZELVideoBtn.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Proj_ylm {

/// The rewarded-video button of a scene object: configured by a row of the video-button table,
/// it shows or hides its object by the rewarded-video switch and the row, follows the video
/// readiness notices, guards against double clicks, asks the ads manager for the video, reports
/// the video funnel and hands the result to its listeners. Clicked by a pointer release on the
/// object's collider or by game code.
class ModelVideoBtn : public engine::Behaviour, public IModelVideoBtn, public Sdk::IZELVideoBtn {
    ENGINE_TYPE("Proj_ylm.ModelVideoBtn")

public:
    using Listener = std::function<void(bool)>;

    void AddVideoBtnEvent(Listener listener);
    void AddVideoPlayCallBack(Listener listener) override;
    void RemoveVideoBtnListeners();
    void SetVideoBtnData(const std::string& label, const std::string& param1, const std::string& param2);
    void ResetVideoBtnData(int id);
    bool CheckCanShowVideo();
    /// The click, for game code that detects the touch itself.
    void ClickVideoBtn() override;

    void SetButtonState(Sdk::BtnState state) override;
    virtual void VideoBtnShow(bool usable);
    virtual void PlayClickSound();
    virtual void OnRewardWithoutLabel() {}
    virtual void RefreshLook(bool /*notReady*/) {}

    /// The engine's release on the object's collider.
    void OnMouseUp();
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
    bool UseThisMousDwon = true;
    /// Play cool-down shared by every model video button.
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

private:
    void Hide();
    void TrackCreate();
    void TrackReady();
    engine::Routine DelayedTrack(float seconds);
    void OnVideoButtonStatus(const GameFramework::ObjectArray* args);

    std::optional<GameFramework::VideoBtnEvent> videoBtnEvent;
    std::optional<GameFramework::VideoBtnEvent> videoPlayEvent;
    bool m_listening = false;
};

} // namespace Proj_ylm
