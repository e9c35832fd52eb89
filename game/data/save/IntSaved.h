#pragma once

namespace Proj_ylm {

/// Integer slots of the local save.
enum class IntSaved : int {
    PlayCount = 25,       ///< matches started
    HorCameraSpeed = 40,  ///< orbit camera yaw speed
    VerCameraSpeed = 41,  ///< orbit camera pitch speed
};

} // namespace Proj_ylm
