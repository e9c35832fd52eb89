#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

void RegisterEngineTypes();

/// A sprite drawn in the rectangle (the whole rectangle in white without one), optionally
/// filled only in part, with a hit test that can ignore transparent pixels.
class Image : public MaskableGraphic, public ICanvasRaycastFilter {
    ENGINE_TYPE("engine.Image")

public:
    enum class Type { Simple = 0, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal = 0, Vertical, Radial90, Radial180, Radial360 };

    // Sprite
    Sprite* GetSprite() const { return m_sprite.Get(); }
    void SetSprite(Sprite* sprite);
    /// Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    bool GetPreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on) { m_preserveAspect = on; SetVerticesDirty(); }

    /// Drawn in place of the sprite while set.
    Sprite* GetOverrideSprite() const { return m_overrideSprite.Get(); }
    void SetOverrideSprite(Sprite* sprite) { m_overrideSprite = sprite; SetVerticesDirty(); }
    /// Sprite pixels per UI unit: the drawn sprite's pixels per unit over the reference 100.
    float GetPixelsPerUnit() const;

    // Fill
    /// A sliced sprite draws its centre cell.
    bool GetFillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool on) { m_fillCenter = on; SetVerticesDirty(); }
    Type GetType() const { return m_type; }
    void SetType(Type type) { m_type = type; SetVerticesDirty(); }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; SetVerticesDirty(); }
    /// Filled part, 0..1.
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    /// 0 fills from the left (bottom), 1 from the right (top).
    int GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; SetVerticesDirty(); }

    // Hit test
    /// Pixels with an alpha below this do not take hits; 0 takes every point of the rectangle.
    float GetAlphaHitTestMinimumThreshold() const { return m_alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float t) { m_alphaHitTestMinimumThreshold = t; }
    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend void RegisterUiTypes();
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_overrideSprite;
    bool m_fillCenter = true;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_preserveAspect = false;
    float m_alphaHitTestMinimumThreshold = 0.0f;
};

} // namespace engine
