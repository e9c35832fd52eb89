#pragma once

#include "engine/animation/Keyframe.h"

#include <vector>

namespace engine {

void RegisterAnimationTypes();

/// A value over time through keys joined by cubic Hermite segments. Before the first key and
/// after the last the curve holds their values; a curve without keys reads 0.
class AnimationCurve : public Reflectable {
    ENGINE_TYPE("engine.AnimationCurve")

public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An ease-in-out from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    /// Inserts a key in time order; answers its index, -1 when a key has that time already.
    int AddKey(const Keyframe& key);
    /// Replaces key `index` by `key` and keeps the keys in time order; answers the key's new
    /// index, -1 for an index out of range or a time another key holds.
    int MoveKey(int index, const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }

private:
    friend void RegisterAnimationTypes();
    /// Keys in time order (content may store them unsorted; Evaluate sorts a copy then).
    std::vector<Keyframe> keys;
};

} // namespace engine
