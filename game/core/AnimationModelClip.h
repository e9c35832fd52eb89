#pragma once

#include "engine/core/Reflectable.h"

#include <string>

namespace Proj_ylm {

/// One clip of the role template's library as the template content writes it.
struct AnimationModelClip : engine::Reflectable {
    ENGINE_TYPE("Proj_ylm.AnimationModelClip")

public:
    std::string name;
    float length = 0.0f;  ///< seconds
    bool loop = false;
};

} // namespace Proj_ylm
