#pragma once

namespace Proj_ylm {

/// Pointer flags of the camera manager.
struct Status {
    static constexpr int Jpy = 1;        ///< the joystick is held
    static constexpr int CameraRot = 2;  ///< the camera-drag area is held
    static constexpr int Zoom = 4;       ///< a zoom was applied in the current frame
};

/// Virtual cameras of the scene, by their order among the children of "vs" (index + 1).
enum class CameraType { None = 0, Menu = 1, Player = 2 };

} // namespace Proj_ylm
