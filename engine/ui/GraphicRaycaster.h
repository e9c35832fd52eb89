#pragma once

#include "engine/ui/BaseRaycaster.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
void RegisterEngineTypes();

/// Hit tests the graphics of its canvas: active hit-target graphics whose rectangle holds the
/// point and whose raycast hook accepts it, topmost (drawn last) first. Graphics under a
/// nested canvas with a raycaster of its own belong to that one. Which graphics those are is
/// kept until the hierarchy below this object changes.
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
    /// A graphic whose hits this raycaster owns, with its rectangle, its canvas and its place
    /// in drawing order among the graphics below this object.
    struct Target {
        Graphic* graphic;
        RectTransform* rect;
        Canvas* canvas;
        int depth;
    };
    void FindTargets(std::vector<Target>& out) const;
    /// The canvas on this object, found again when `version`, this subtree's, has moved.
    Canvas* CanvasAt(std::uint64_t version) const;

    bool m_ignoreReversedGraphics = true;
    std::vector<Target> m_targets;
    std::uint64_t m_targetsVersion = 0;
    std::vector<const Target*> m_hits;  ///< the targets the point hits
    bool m_raycasting = false;
    mutable Canvas* m_canvas = nullptr;
    mutable std::uint64_t m_canvasVersion = 0;
};

} // namespace engine
