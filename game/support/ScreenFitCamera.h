#pragma once

#include "engine/core/Behaviour.h"

namespace Proj_ylm {

/// Widens the orthographic camera of its object at start so that at least m_MinWidth world
/// units are visible across the screen.
class ScreenFitCamera : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.ScreenFitCamera")

public:
    /// The least visible width, world units.
    float m_MinWidth = 7.2f;

protected:
    void Start() override;
};

} // namespace Proj_ylm
