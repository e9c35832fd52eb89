/*
 * Recomputes the rectangle from its current size or its parent's, deriving one side from the other
 * through the ratio.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::SetLayout() {
    RectTransform* rt = GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
    // The ratio is a divisor below, so zero and negative values leave the rectangle as it is.
    if (!rt || m_ratio <= 0.0f || m_mode == AspectMode::None) return;
    Rect r = rt->GetRect();
    switch (m_mode) {
    case AspectMode::WidthControlsHeight:
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / m_ratio);
        break;
    case AspectMode::HeightControlsWidth:
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * m_ratio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        Vector2 parent = rt->ParentSize();
        if (parent.y <= 0) return;
        Vector2 size{parent.x, parent.x / m_ratio};
        bool fit = m_mode == AspectMode::FitInParent;
        // With a 200x100 parent and ratio 1 the first try is 200x200: fitting finds it too tall
        // and takes 100x100, enveloping keeps it.
        if ((fit && size.y > parent.y) || (!fit && size.y < parent.y)) size = {parent.y * m_ratio, parent.y};
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetAnchoredPosition({0, 0});
        // The anchors span the parent, so the delta is the difference from its size: (-100, 0) for
        // that fitted 100x100.
        rt->SetSizeDelta(size - parent);
        break;
    }
    case AspectMode::None:
        break;
    }
}

} // namespace engine
