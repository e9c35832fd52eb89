#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "game/support/CanvasAdaptive.h"

namespace Proj_ylm {

/// Companion of CanvasAdaptive on a canvas: matches the design height when the screen is
/// wider than the design, the design width otherwise, always with width controlling height.
class HorCamvasAuto : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.HorCamvasAuto")

public:
    engine::Ref<engine::AspectRatioFitter> fitter;
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<CanvasAdaptive> canvasAdaptive;
    float m_LastAspect = 0.0f;
    float whRatioConst = 0.0f;

    void Refit();

protected:
    void Start() override;
    void Update() override;
};

} // namespace Proj_ylm
