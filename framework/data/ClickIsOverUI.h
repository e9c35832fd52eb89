#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
}

namespace GameFramework {

/// UI hit tests at a screen point. Stateless; main thread.
class ClickIsOverUI {
public:
    /// The single instance, created on first use.
    static ClickIsOverUI& Instance();

    /// True when the hit test of `canvas` (the raycaster on its object) finds at least one
    /// element at `screenPosition`; false for a missing canvas or one without a raycaster.
    bool IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vector2 screenPosition) const;
    /// True when there is no current event system; otherwise true when its hit test through
    /// all raycasters finds at least one element at `screenPosition`.
    bool IsPointerOverUIObject(engine::Vector2 screenPosition) const;

private:
    ClickIsOverUI() = default;
};

} // namespace GameFramework
