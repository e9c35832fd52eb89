#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace platform::camerarig {

/// What a virtual camera computed for one frame: where the real camera should stand and look.
struct CameraState {
    engine::Vector3 RawPosition;
    engine::Quaternion RawOrientation;
    float FieldOfView = 60.0f;  ///< degrees
};

} // namespace platform::camerarig
