#pragma once

#include "platform/tween/Tween.h"

#include <functional>
#include <vector>

namespace platform::tween {

/// Tweens and callbacks laid out on one time line and played as one tween: appended ones
/// follow each other, joined ones start with the last appended one.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    Sequence& Append(TweenPtr tween);
    Sequence& Join(TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);

protected:
    void Capture() override {}
    void Apply(float eased) override;
    void Seek(float seconds) override;

private:
    struct Item {
        float at;
        TweenPtr tween;                 ///< null for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    void Extend(float end);

    std::vector<Item> m_items;
    float m_lastStart = 0.0f;
    float m_length = 0.0f;
    float m_played = -1.0f;
};

} // namespace platform::tween
