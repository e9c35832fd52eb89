/*
 * Rounds, wraps and smooths floats, with angles in degrees. The angle functions turn their problem
 * into a scalar one: DeltaAngle wraps the difference with Repeat, and the others add that delta to
 * the start value, so a result can lie outside 0..360. Nothing is stored here; the damping
 * velocity belongs to the caller, who passes it back on each step.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

float Mathf::Round(float f) {
    // Independent of the floating-point rounding mode: f - floor(f) is exact for floats.
    float lower = std::floor(f);
    float frac = f - lower;
    if (frac > 0.5f) return lower + 1.0f;
    if (frac < 0.5f) return lower;
    // Exact half: pick the even neighbour. For -2.5 lower is -3 and fmod gives -1, so the result
    // is -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }

float Mathf::Repeat(float t, float length) {
    // floor, unlike truncation, also lifts negative t: for (-1, 3) it gives -1, hence -1 + 3 = 2.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // 10 to 350 wraps to 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns target as given, so 350 towards 10 ends at 10, not 370. A negative maxDelta never
    // passes this test.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // The negated test also catches a NaN deltaTime; the velocity stays untouched.
    if (!(deltaTime > 0.0f)) return current;
    // Critically damped spring, integrated with an approximation of exp(-omega * dt)
    // (Game Programming Gems 4, 1.10).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance is what caps the speed: maxSpeed 10 with smoothTime 0.5 chases a point
    // at most 5 away.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never pass the target: stop on it instead. Reaching it exactly stops too (velocity 0),
    // otherwise the leftover velocity would carry the next step past it.
    float before = originalTarget - current;
    bool reached = before > 0.0f ? output >= originalTarget
                                 : (before < 0.0f ? output <= originalTarget : true);
    if (reached) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity,
                             float smoothTime, float maxSpeed, float deltaTime) {
    // Restates target next to current: 350 to 10 becomes 350 to 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace engine
