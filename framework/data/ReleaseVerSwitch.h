#pragma once

#include "engine/core/Behaviour.h"

namespace GameFramework {

/// Shows its scene object in test builds only: on start the object is made active exactly
/// when the build is not a release build.
class ReleaseVerSwitch : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.ReleaseVerSwitch")

protected:
    void Start() override;
};

} // namespace GameFramework
