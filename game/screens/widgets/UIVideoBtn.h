#pragma once

#include "engine/ui/Button.h"
#include "game/screens/widgets/VideoBtnBase.h"

namespace Proj_ylm {

/// A rewarded-video button on a UI button: the shared video-button behaviour, bound to the
/// rewarded-video switch and the hub's readiness check, with the toolkit button's own click.
class UIVideoBtn : public VideoBtnBase<engine::Button> {
    ENGINE_TYPE("Proj_ylm.UIVideoBtn")

public:
    /// Reads the row again first.
    bool CheckCanShowVideo();
    void SetButtonState(Sdk::BtnState state) override;
    /// No sound for a row without one (audio id -1).
    void PlayClickSound() override;
    void OnPointerClick(engine::PointerEventData& eventData) override { VideoClick(&eventData); }

    double enableGuardUntil = 0;

protected:
    void OnEnable() override;
    void FollowReadiness() override;
    void AfterClickListeners(engine::PointerEventData* eventData) override;
};

} // namespace Proj_ylm
