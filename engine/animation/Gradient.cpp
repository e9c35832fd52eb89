/*
 * Samples colour and alpha as two independent tracks, each with its own key times, and joins the
 * results. SetKeys establishes the time order that Sample depends on, since its scan stops at the
 * first key not earlier than the requested time.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
/// Interpolates the keyed value at `t`; `get` reads a key's value.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.25 and 0.75 with t = 0.375 give 0.125 / 0.5 = 0.25, a quarter of the way
            // to the later value.
            const float s = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * s;
        }
    }
    return get(keys.back());
}
} // namespace

Gradient::Gradient() : m_colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, m_alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    // Stability matters for keys sharing a time: red then blue at 0.5 blends up to red and
    // continues from blue, a hard edge.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    Color c = Sample(m_colorKeys, t, Color::White(), [](const ColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(m_alphaKeys, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

} // namespace engine
