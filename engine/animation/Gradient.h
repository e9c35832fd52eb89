#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

/// Colour over 0..1 from colour keys and alpha keys, blended linearly between keys and held
/// beyond the first and last. A new gradient runs white to white at full alpha.
class Gradient {
public:
    struct ColorKey {
        Color color;
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    Gradient();

    /// Replaces both key lists (each sorted by time).
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& ColorKeys() const { return m_colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return m_alphaKeys; }

    /// The colour at `time` (clamped to 0..1); without keys, opaque white.
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> m_colorKeys;
    std::vector<AlphaKey> m_alphaKeys;
};

} // namespace engine
