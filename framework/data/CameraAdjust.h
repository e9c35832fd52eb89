#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace GameFramework {

/// Fits the camera on the same object to a design resolution when the component starts: on a
/// screen taller than the design, an orthographic size or a field of view grows by the ratio
/// of the fitted height to the design height; otherwise the camera stays as it is.
class CameraAdjust : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.CameraAdjust")

public:
    /// Design width in pixels.
    std::int32_t ManualWidth = 720;
    /// Design height in pixels.
    std::int32_t ManualHeight = 1280;

protected:
    void Start() override;
};

} // namespace GameFramework
