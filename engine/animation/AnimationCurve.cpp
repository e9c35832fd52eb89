/*
 * Evaluates a value over time from keys with tangents, and edits those keys while keeping their
 * order. The constructor sorts, and AddKey and MoveKey insert by time, so Evaluate normally
 * searches the keys directly and blends the two around the asked time.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    // Two keys at one time leave no span to divide by, so the later one's value is taken.
    if (dt <= 0.0f) return b.value;
    float t = (time - a.time) / dt, t2 = t * t, t3 = t2 * t;
    // The four weights belong to the two values and two tangents. With flat tangents from 0 to 1,
    // a quarter of the way gives h01 = 0.15625, a slow start.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    const std::vector<Keyframe>* k = &keys;
    std::vector<Keyframe> sorted;
    if (!std::is_sorted(keys.begin(), keys.end(), Earlier)) {
        sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), Earlier);
        k = &sorted;
    }
    if (time <= k->front().time) return k->front().value;
    if (time >= k->back().time) return k->back().value;
    // The early returns above guarantee a key on both sides, so next - 1 and next are valid.
    auto next = std::upper_bound(k->begin(), k->end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key, Earlier);
    if (at != keys.end() && at->time == key.time) return -1;
    auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= Length()) return -1;
    // Clashes are checked before the erase, so a refused move changes nothing.
    for (int i = 0; i < Length(); ++i)
        if (i != index && keys[static_cast<std::size_t>(i)].time == key.time) return -1;
    keys.erase(keys.begin() + index);
    // The index counts the list after the move: with times 0, 1, 2, moving key 0 to 1.5 answers 1.
    return AddKey(key);
}

} // namespace engine
