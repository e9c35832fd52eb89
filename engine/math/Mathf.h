#pragma once

#include <limits>

namespace engine {

/// Scalar helpers with the commercial engine's semantics. Angles are in degrees.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (a denormal), as the commercial engine defines it.
    /// Not a tolerance: compare with Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// 1 for positive values and zero, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// a + (b - a) * t with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Hermite interpolation between from and to, t clamped to [0, 1].
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    /// Moves current towards target by at most maxDelta (a negative maxDelta moves away).
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
    }

    /// True when a and b differ by less than a relative 1e-6 (or a few denormals near zero).
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float Floor(float f);
    static float Ceil(float f);
    /// Nearest integer value; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    /// Nearest int; halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static int RoundToInt(float f);

    /// t wrapped into [0, length): Repeat(-1, 3) == 2.
    static float Repeat(float t, float length);
    /// t bounced between 0 and length: 0, 1, ..., length, ..., 1, 0, ...
    static float PingPong(float t, float length);
    /// Shortest signed difference from current to target in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    /// MoveTowards for angles: takes the short way round, lands exactly on target.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Lerp for angles: takes the short way round (the result is not wrapped).
    static float LerpAngle(float a, float b, float t);

    /// Critically damped spring towards target. `currentVelocity` is state kept by the caller
    /// between calls (start it at 0); smoothTime is roughly the time to reach the target; the
    /// speed is capped at maxSpeed (Infinity for none). It never passes the target: a step that
    /// would reach or pass it lands exactly on it and zeroes the velocity. deltaTime <= 0
    /// changes nothing.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    /// SmoothDamp for angles in degrees (short way round).
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);
};

} // namespace engine
