#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

void RegisterEngineTypes();

/// Keeps the own rectangle at an aspect ratio (width over height) by the chosen mode.
class AspectRatioFitter : public Behaviour {
    ENGINE_TYPE("engine.AspectRatioFitter")

public:
    enum class AspectMode { None = 0, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode GetAspectMode() const { return m_mode; }
    void SetAspectMode(AspectMode mode) { m_mode = mode; SetLayout(); }
    float GetAspectRatio() const { return m_ratio; }
    void SetAspectRatio(float ratio) { m_ratio = ratio; SetLayout(); }

    /// Applies the mode to the rectangle now.
    void SetLayout();

protected:
    void OnEnable() override { SetLayout(); }
    void Update() override { SetLayout(); }

private:
    friend void RegisterUiTypes();
    AspectMode m_mode = AspectMode::None;
    float m_ratio = 1.0f;
};

} // namespace engine
