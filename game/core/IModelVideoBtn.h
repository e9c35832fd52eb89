#pragma once

#include <functional>

namespace Proj_ylm {

/// The rewarded-video button of a scene object, as a pick-up presses it; the button component
/// on the pick-up's template implements it.
class IModelVideoBtn {
public:
    virtual ~IModelVideoBtn() = default;
    /// Starts the video flow when allowed.
    virtual void ClickVideoBtn() = 0;
    /// Adds a listener of the video's result (true for a completed video).
    virtual void AddVideoPlayCallBack(std::function<void(bool)> callback) = 0;
};

} // namespace Proj_ylm
