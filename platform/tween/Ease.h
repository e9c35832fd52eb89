#pragma once

namespace platform::tween {

/// Easing curves. `Default` is the library's standard curve (an out-quadratic).
enum class Ease { Default = 0, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, InOutBack };

/// The eased progress of `t` (0..1) on a curve: 0 at 0 and 1 at 1; the back curves overshoot.
float Evaluate(Ease ease, float t);

} // namespace platform::tween
