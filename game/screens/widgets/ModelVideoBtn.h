#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/IModelVideoBtn.h"
#include "sdk/ads/VideFlag.h"

#include <functional>
#include <vector>

namespace Proj_ylm {

/// The rewarded-video button of a pick-up: a click plays a video through the ads manager and
/// hands its result to the listeners. Without the SDK layer started, a video ends at once with
/// the result of `videoResult`.
class ModelVideoBtn : public engine::Behaviour, public IModelVideoBtn {
    ENGINE_TYPE("Proj_ylm.ModelVideoBtn")

public:
    /// Starts the video flow unless a video was started less than 5 seconds ago.
    void ClickVideoBtn() override;
    void AddVideoPlayCallBack(std::function<void(bool)> callback) override { m_callbacks.push_back(std::move(callback)); }

    /// Purpose of the video this button plays.
    Sdk::VideFlag videFlag = Sdk::VideFlag::Flag1;
    /// Result of the stand-in video.
    static inline bool videoResult = true;
    /// Real time of the last video start, seconds; negative before the first.
    static inline double lastPlayTime = -100.0;

private:
    std::vector<std::function<void(bool)>> m_callbacks;
};

} // namespace Proj_ylm
