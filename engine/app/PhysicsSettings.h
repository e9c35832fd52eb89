#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// World physics settings of the kinematic physics.
struct PhysicsSettings {
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    static inline float sleepThreshold = 0.005f;
};

} // namespace engine
