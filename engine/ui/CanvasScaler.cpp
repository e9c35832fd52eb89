/*
 * Computes the canvas scale: a fixed factor, or the screen to reference ratios blended by the
 * match value.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/app/Application.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (m_scaleMode == ScaleMode::ConstantPixelSize) return m_scaleFactor;
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    if (w <= 0 || h <= 0 || m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0) return 1.0f;
    float logW = std::log2(w / m_referenceResolution.x);
    float logH = std::log2(h / m_referenceResolution.y);
    float match = m_match < 0 ? 0 : (m_match > 1 ? 1 : m_match);
    // Blending logarithms: twice the width at equal height with match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

} // namespace engine
