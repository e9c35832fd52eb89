#pragma once

#include "engine/math/Vector2.h"

namespace Proj_ylm {

/// The one record an input controller hands to every callback.
struct TouchEventData {
    engine::Vector2 PressPosition;  ///< where the press began (mouse: also where a click was released)
    engine::Vector2 Delta;          ///< pointer movement in the current frame
    engine::Vector2 TotalDelta;     ///< previous frame's position minus StartPosition
    engine::Vector2 StartPosition;  ///< where the drag began
    engine::Vector2 LastPosition;   ///< position of the last processed frame; at the end, the release position
    float TouchTime = 0.0f;         ///< at press: game time; at the end: the press duration (seconds)
};

/// Main direction of a pointer movement.
enum class TouchDirection { MoveNone = 0, MoveUp = 1, MoveDown = 2, MoveLeft = 3, MoveRight = 4 };

/// Two-finger or wheel zoom.
enum class ZoomType { In = 0, Out = 1 };

} // namespace Proj_ylm
