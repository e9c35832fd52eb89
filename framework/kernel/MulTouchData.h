#pragma once

namespace GameFramework {

/// One active touch of a multi-touch frame.
struct MulTouchData {
    int id = 0;      ///< index of the touch in this frame's touch array (not a stable finger id)
    float x = 0.0f;  ///< screen pixels
    float y = 0.0f;  ///< screen pixels

    bool operator==(const MulTouchData&) const = default;
};

} // namespace GameFramework
