#pragma once

namespace Sdk {

/// State of a rewarded-video button driven by the hub.
enum class BtnState : int {
    Hide = 0,
    ActiveNotClick = 1,  ///< shown, no video ready
    Active = 2,          ///< shown, a video is ready
};

} // namespace Sdk
