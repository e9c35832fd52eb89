#pragma once

#include "engine/core/Reflectable.h"

#include <string>

namespace engine {

/// A clip an object's template gives its legacy clip player: the state name, the length in
/// seconds and whether it loops.
struct AnimationClipEntry : Reflectable {
    ENGINE_TYPE("engine.AnimationClipEntry")

public:
    std::string name;
    float length = 0.0f;  ///< seconds
    bool loop = false;
};

} // namespace engine
