/*
 * Picks the scaler's match factor from the design and screen ratios, at Start and again when
 * Update sees a new screen ratio. The factor is also stored in a CanvasAdaptive on the same
 * object, so that its width-controlled refits apply the same value.
 */
#include "game/support/HorCamvasAuto.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"

namespace Proj_ylm {

namespace {
float ScreenAspect() { return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()); }
} // namespace

void HorCamvasAuto::Start() {
    scaler = GetGameObject()->GetComponent<engine::CanvasScaler>();
    fitter = GetGameObject()->GetOrAddComponent<engine::AspectRatioFitter>();
    canvasAdaptive = GetGameObject()->GetComponent<CanvasAdaptive>();
    engine::CanvasScaler* s = scaler.Get();
    if (!s) return;
    const engine::Vector2 design = s->GetReferenceResolution();
    whRatioConst = design.x / design.y;
    Refit();
}

void HorCamvasAuto::Update() {
    if (ScreenAspect() != m_LastAspect) Refit();
}

void HorCamvasAuto::Refit() {
    engine::CanvasScaler* s = scaler.Get();
    engine::AspectRatioFitter* f = fitter.Get();
    if (!s || !f) return;
    const float aspect = ScreenAspect();
    // A 1920x1080 design (1.78) gives 1 on a 2400x1080 screen (2.22) and 0 on a 1024x768 one
    // (1.33).
    const float factor = whRatioConst >= aspect ? 0.0f : 1.0f;
    if (CanvasAdaptive* adaptive = canvasAdaptive.Get()) adaptive->widthControlsHeightFactor = factor;
    s->SetMatchWidthOrHeight(factor);
    f->SetAspectMode(engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
    f->SetAspectRatio(aspect);
    m_LastAspect = aspect;
}

} // namespace Proj_ylm
