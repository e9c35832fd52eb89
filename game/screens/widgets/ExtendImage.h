#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Image.h"

#include <array>

namespace RQDFramework::UI {

/// An image that can fill a nine-sliced sprite horizontally or vertically without squashing
/// its borders.
class ExtendImage : public engine::Image {
    ENGINE_TYPE("RQDFramework.UI.ExtendImage")

public:
    bool m_SlicedClipMode = false;

    /// Borders (left, bottom, right, top) scaled to the adjusted rect as a sliced image does.
    engine::Vector4 GetAdjustedBorders(engine::Vector4 border, const engine::Rect& adjustedRect) const;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void GenerateSlicedFill(engine::VertexHelper& vh);

    std::array<engine::Vector2, 4> s_VertScratch{};
    std::array<engine::Vector2, 4> s_UVScratch{};
};

} // namespace RQDFramework::UI
