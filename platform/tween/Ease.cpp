/*
 * Maps linear progress to eased progress with one polynomial per curve.
 */
#include "platform/tween/Ease.h"

namespace platform::tween {

namespace {
constexpr float kBack = 1.70158f;
}

float Evaluate(Ease ease, float t) {
    // Clamping here pins both ends exactly, so the formulas below only see values strictly between
    // 0 and 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::Default:
    case Ease::OutQuad:
        // Half the time gives -0.5 * -1.5 = 0.75.
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
    case Ease::InBack:
        // Dips below zero first: at 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
        return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack: {
        float s = kBack * 1.525f;
        // Doubling gives each half its own 0..1 run; subtracting 2 below makes the second run from
        // -1 to 0.
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    }
    return t;
}

} // namespace platform::tween
