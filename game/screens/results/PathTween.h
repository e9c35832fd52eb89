#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace Proj_ylm {

/// Curves the path tweens ease with, beyond the tween library's own.
enum class PathEase { Linear, OutCirc, InOutExpo };

/// The eased progress of `t` (0..1).
inline float EvaluatePathEase(PathEase ease, float t) {
    switch (ease) {
    case PathEase::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case PathEase::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case PathEase::Linear: break;
    }
    return t;
}

/// The point at `s` (0..1) of the polyline from `start` through `points`, by length.
inline engine::Vector3 PointOnPath(const engine::Vector3& start, const std::vector<engine::Vector3>& points, float s) {
    if (points.empty()) return start;
    std::vector<float> lengths;
    float total = 0;
    engine::Vector3 prev = start;
    for (const auto& p : points) {
        const float len = (p - prev).Magnitude();
        lengths.push_back(len);
        total += len;
        prev = p;
    }
    if (total <= 0) return points.back();
    float want = std::clamp(s, 0.0f, 1.0f) * total;
    prev = start;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (want <= lengths[i] || i + 1 == points.size()) {
            const float f = lengths[i] > 0 ? std::min(1.0f, want / lengths[i]) : 1.0f;
            return prev + (points[i] - prev) * f;
        }
        want -= lengths[i];
        prev = points[i];
    }
    return points.back();
}

/// Moves `target` (world position) from where it stands along `points` in `duration` seconds
/// of game time, linear between the points, eased over the whole path; `onUpdate` runs after
/// each step. The tween's target is the transform, so killing its tweens stops it.
inline std::shared_ptr<platform::tween::Tween> PathMove(engine::Transform* target, std::vector<engine::Vector3> points, float duration,
                                                       PathEase ease, std::function<void()> onUpdate = {}) {
    engine::Ref<engine::Transform> t(target);
    const engine::Vector3 start = target ? target->GetPosition() : engine::Vector3::Zero();
    auto progress = std::make_shared<float>(0.0f);
    auto tween = platform::tween::Tweens::To([progress] { return *progress; },
                                             [t, start, points = std::move(points), ease, progress, onUpdate](const float& s) {
                                                 *progress = s;
                                                 if (!t) return;
                                                 t->SetPosition(PointOnPath(start, points, EvaluatePathEase(ease, s)));
                                                 if (onUpdate) onUpdate();
                                             },
                                             1.0f, duration);
    tween->SetEase(platform::tween::Ease::Linear).SetTarget(target);
    return tween;
}

} // namespace Proj_ylm
