#pragma once

#include "engine/render/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace engine {

class CanvasScaler;
class RectTransform;
void RegisterEngineTypes();

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// Extra vertex channels a canvas passes to its shaders (flags).
enum class AdditionalCanvasShaderChannels : int {
    None = 0, TexCoord1 = 1, TexCoord2 = 2, TexCoord3 = 4, Normal = 8, Tangent = 16,
};

/// Root or nested node of a UI tree. A root canvas in a screen-space mode covers the screen:
/// its rectangle is the screen size divided by the scale factor and world units are screen
/// pixels. A nested canvas draws with its parent's sorting unless it overrides sorting.
class Canvas : public Behaviour {
    ENGINE_TYPE("engine.Canvas")

public:
    // Mode and camera
    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    Camera* GetWorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { m_worldCamera = camera; }

    // Sorting
    /// The order this canvas draws with: its own when it is a root or overrides sorting,
    /// otherwise its parent canvas's.
    int GetSortingOrder() const;
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool GetOverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on) { m_overrideSorting = on; }
    /// Sorting layer id this canvas draws with (own or inherited as the order is).
    int GetSortingLayerID() const;
    void SetSortingLayerID(int id);
    std::string GetSortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    // Hierarchy
    /// No enabled canvas above this one.
    bool IsRootCanvas() const;
    /// The topmost enabled canvas of this tree (this one for a root).
    Canvas* GetRootCanvas() const;
    /// The nearest enabled canvas above this one, or null.
    Canvas* GetParentCanvas() const;
    /// The nearest canvas above that draws with its own sorting (a root or an override).
    const Canvas* SortingCanvas() const;

    // Scale
    /// UI units to screen pixels: the canvas scaler's answer when one is on this object.
    float GetScaleFactor() const;
    void SetScaleFactor(float factor) { m_scaleFactor = factor; }
    int GetAdditionalShaderChannels() const { return m_shaderChannels; }
    void SetAdditionalShaderChannels(int flags) { m_shaderChannels = flags; }

    /// A root canvas in a screen-space mode lays out its own rectangle from the screen.
    bool IsDrivingRoot() const;
    /// The rectangle size of a driving root: screen pixels over the scale factor.
    Vector2 RootSize() const;
    /// Places a driving root's transform: centre of the screen, scaled by the scale factor.
    void DriveRoot(RectTransform& rect) const;

private:
    friend void RegisterUiTypes();
    /// The parent canvas and the scaler on this object, found again after the hierarchy changed.
    void FindRelatives() const;

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    int m_sortingLayerId = 0;
    float m_scaleFactor = 1.0f;
    int m_shaderChannels = 0;
    mutable std::uint64_t m_relativesVersion = 0;
    mutable Canvas* m_parentCanvas = nullptr;
    mutable const CanvasScaler* m_scaler = nullptr;
};

} // namespace engine
