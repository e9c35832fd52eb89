#pragma once

#include "engine/core/Reflectable.h"

namespace engine {

/// One key of a curve: a value at a time with the slopes on each side.
struct Keyframe : Reflectable {
    ENGINE_TYPE("engine.Keyframe")

public:
    Keyframe() = default;
    Keyframe(float t, float v, float inSlope = 0.0f, float outSlope = 0.0f)
        : time(t), value(v), inTangent(inSlope), outTangent(outSlope) {}

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   ///< slope arriving at the key
    float outTangent = 0.0f;  ///< slope leaving the key
};

} // namespace engine
