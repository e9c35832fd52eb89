#pragma once

#include "platform/tween/Tween.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform::tween {

namespace detail {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vector2 Lerp(const engine::Vector2& a, const engine::Vector2& b, float t) { return engine::Vector2::LerpUnclamped(a, b, t); }
inline engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) { return engine::Vector3::LerpUnclamped(a, b, t); }
inline engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) { return engine::Color::LerpUnclamped(a, b, t); }
} // namespace detail

/// A tween of one value of type T through a getter and a setter: from the value read when it
/// first plays (or a given start) to the end value. With an engine object as its owner it
/// stops, without completing, once that object is destroyed.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration, engine::Object* owner = nullptr)
        : Tween(duration), m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end), m_owner(owner),
          m_hasOwner(owner != nullptr) {}

    /// Starts from `start` instead of the value read at the first play, and writes it now.
    Tweener& From(const T& start) {
        m_fixedStart = start;
        m_start = start;
        m_captured = true;
        if (!TargetGone()) m_setter(start);
        return *this;
    }
    /// A new end value; with `restart`, the tween plays again from the current value.
    Tweener& ChangeEndValue(const T& end, bool restart) {
        m_end = end;
        if (restart) {
            m_fixedStart.reset();
            Restart();
        }
        return *this;
    }
    const T& EndValue() const { return m_end; }
    const T& StartValue() const { return m_start; }

protected:
    void Capture() override { m_start = m_fixedStart ? *m_fixedStart : m_getter(); }
    void Apply(float eased) override {
        if (!TargetGone()) m_setter(detail::Lerp(m_start, m_end, eased));
    }
    bool TargetGone() const override { return m_hasOwner && !m_owner; }

private:
    Getter m_getter;
    Setter m_setter;
    T m_start{};
    T m_end;
    std::optional<T> m_fixedStart;
    engine::Ref<engine::Object> m_owner;
    bool m_hasOwner;
};

template <class T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

} // namespace platform::tween
