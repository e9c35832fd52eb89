#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;
void RegisterEngineTypes();

/// Hit tests the graphics of its canvas: active hit-target graphics whose rectangle holds the
/// point and whose raycast hook accepts it, topmost (drawn last) first. Graphics under a
/// nested canvas with a raycaster of its own belong to that one.
class GraphicRaycaster : public BaseRaycaster {
    ENGINE_TYPE("engine.GraphicRaycaster")

public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    bool GetIgnoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool on) { m_ignoreReversedGraphics = on; }

    /// The canvas on this object, or null.
    Canvas* GetCanvas() const;

private:
    friend void RegisterUiTypes();
    bool m_ignoreReversedGraphics = true;
};

} // namespace engine
