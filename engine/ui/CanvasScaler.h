#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

void RegisterEngineTypes();

/// Sets the scale factor of the root canvas on its object from the screen size.
class CanvasScaler : public Behaviour {
    ENGINE_TYPE("engine.CanvasScaler")

public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode GetUiScaleMode() const { return m_scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_scaleMode = mode; }
    /// The design resolution the layout is made for.
    Vector2 GetReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(const Vector2& r) { m_referenceResolution = r; }
    /// 0 matches the width, 1 the height, values between blend them logarithmically.
    float GetMatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match) { m_match = match; }
    /// Scale of the constant-pixel mode.
    float GetScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float f) { m_scaleFactor = f; }

    /// The scale the canvas gets for the current screen.
    float ComputeScaleFactor() const;

private:
    friend void RegisterUiTypes();
    ScaleMode m_scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_referenceResolution{720.0f, 1280.0f};
    float m_match = 0.0f;
    float m_scaleFactor = 1.0f;
};

} // namespace engine
