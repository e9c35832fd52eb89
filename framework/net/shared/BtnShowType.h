#pragma once

namespace GameFramework {

/// When a rewarded-video button shows itself.
enum class BtnShowType : int {
    Condition = 0,     ///< hidden until its owner asks
    SingleShow = 1,
    MultipleShow = 2,  ///< re-armed after every video
};

} // namespace GameFramework
