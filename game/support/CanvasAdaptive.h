#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"

namespace Proj_ylm {

/// Fits a canvas to the screen shape beside its canvas scaler: matches the design width, or for
/// a portrait design on a relatively wider screen the design height, and publishes whether the
/// design is portrait. Follows screen changes in the frame they are seen.
class CanvasAdaptive : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.CanvasAdaptive")

public:
    engine::Ref<engine::AspectRatioFitter> fitter;
    engine::Ref<engine::CanvasScaler> scaler;
    /// Screen width / height at the last refit.
    float m_LastAspect = 0.0f;
    /// Design width / design height of the scaler.
    float whRatioConst = 0.0f;
    /// Scaler match in width-controls-height mode.
    float widthControlsHeightFactor = 0.0f;
    /// Scaler match in height-controls-width mode.
    float heightControlsWidthFactor = 1.0f;
    /// Published to the global setting of the same name.
    bool isHeightCtrWidthFixedWidth = true;

    void Refit();

protected:
    void Awake() override;
    void Update() override;

private:
    /// Writes the design and screen sizes to the log one second later.
    engine::Routine LogDesignResolution();
};

} // namespace Proj_ylm
