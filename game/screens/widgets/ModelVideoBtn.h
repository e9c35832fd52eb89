#pragma once

#include "engine/core/Behaviour.h"
#include "framework/kernel/Any.h"
#include "game/core/IModelVideoBtn.h"
#include "game/screens/widgets/VideoBtnBase.h"

namespace Proj_ylm {

/// The rewarded-video button of a scene object: the shared video-button behaviour, shown or
/// hidden by the video readiness notices. Clicked by a pointer release on the object's collider
/// or by game code.
class ModelVideoBtn : public VideoBtnBase<engine::Behaviour>, public IModelVideoBtn {
    ENGINE_TYPE("Proj_ylm.ModelVideoBtn")

public:
    void AddVideoPlayCallBack(Listener listener) override { VideoBtnBase::AddVideoPlayCallBack(std::move(listener)); }
    /// The click, for game code that detects the touch itself.
    void ClickVideoBtn() override { VideoClick(nullptr); }

    /// The engine's release on the object's collider.
    void OnMouseUp();

    bool UseThisMousDwon = true;

protected:
    void OnDestroy() override;
    void FollowReadiness() override;
    /// Another row keeps the report texts.
    void ReloadRow() override { ReadRow(); }

private:
    void OnVideoButtonStatus(const GameFramework::ObjectArray* args);

    bool m_listening = false;
};

} // namespace Proj_ylm
