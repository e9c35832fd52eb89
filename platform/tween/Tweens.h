#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
} // namespace engine

namespace platform::tween {

/// Makes tweens and hands them to the tween manager, playing. Tweens of an engine object have
/// that object as target (for Kill) and stop when it is destroyed.
class Tweens {
public:
    Tweens() = delete;

    // Any value
    static TweenerPtr<float> To(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration);
    static TweenerPtr<engine::Vector2> To(std::function<engine::Vector2()> getter, std::function<void(const engine::Vector2&)> setter,
                                          engine::Vector2 end, float duration);
    static TweenerPtr<engine::Vector3> To(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                                          engine::Vector3 end, float duration);
    static TweenerPtr<engine::Color> To(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
                                        engine::Color end, float duration);

    // Transforms
    static TweenerPtr<engine::Vector3> Scale(engine::Transform* target, engine::Vector3 end, float duration);
    static TweenerPtr<engine::Vector3> Scale(engine::Transform* target, float end, float duration);
    static TweenerPtr<engine::Vector3> LocalMove(engine::Transform* target, engine::Vector3 end, float duration);
    /// World position.
    static TweenerPtr<engine::Vector3> Move(engine::Transform* target, engine::Vector3 end, float duration);
    static TweenerPtr<engine::Vector2> AnchorPos(engine::RectTransform* target, engine::Vector2 end, float duration);

    // UI
    static TweenerPtr<float> Fade(engine::Graphic* target, float endAlpha, float duration);
    static TweenerPtr<float> Fade(engine::CanvasGroup* target, float endAlpha, float duration);
    static TweenerPtr<engine::Color> Color(engine::Graphic* target, engine::Color end, float duration);

    // Sequences and control
    static std::shared_ptr<Sequence> NewSequence();
    /// Kills the tweens of `target`; answers how many.
    static int Kill(const void* target, bool complete = false);
    /// Live tweens of `target`.
    static int TweensOf(const void* target);
};

} // namespace platform::tween
