/*
 * Keeps a canvas scaler and an aspect ratio fitter in step with the screen. Awake derives the
 * design ratio and publishes the global settings before its first Refit, because Refit reads
 * IsPortrait back from them. Update then refits when the screen ratio differs from the last fitted
 * one.
 */
#include "game/support/CanvasAdaptive.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/Any.h"

namespace Proj_ylm {

namespace {
float ScreenAspect() { return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()); }
} // namespace

void CanvasAdaptive::Awake() {
    scaler = GetGameObject()->GetComponent<engine::CanvasScaler>();
    fitter = GetGameObject()->GetOrAddComponent<engine::AspectRatioFitter>();
    engine::CanvasScaler* s = scaler.Get();
    if (!s) return;
    const engine::Vector2 design = s->GetReferenceResolution();
    whRatioConst = design.x / design.y;
    GameFramework::AppSetting::IsPortrait = design.x < design.y;
    GameFramework::AppSetting::isHeightCtrWidthFixedWidth = isHeightCtrWidthFixedWidth;
    Refit();
}

void CanvasAdaptive::Update() {
    // Exact comparison works here: the same screen size yields the same float.
    if (ScreenAspect() != m_LastAspect) Refit();
}

void CanvasAdaptive::Refit() {
    engine::CanvasScaler* s = scaler.Get();
    engine::AspectRatioFitter* f = fitter.Get();
    if (!s || !f) return;
    const float aspect = ScreenAspect();
    // A 1080x1920 design has ratio 0.5625: a 1080x2400 screen (0.45) takes this branch, a
    // 1200x1600 one (0.75) the other. Landscape designs always come here.
    if (!GameFramework::AppSetting::IsPortrait || aspect <= whRatioConst) {
        s->SetMatchWidthOrHeight(widthControlsHeightFactor);
        f->SetAspectMode(engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
    } else {
        s->SetMatchWidthOrHeight(heightControlsWidthFactor);
        f->SetAspectMode(engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    }
    f->SetAspectRatio(aspect);
    m_LastAspect = aspect;
    StartRoutine(LogDesignResolution());
}

engine::Routine CanvasAdaptive::LogDesignResolution() {
    co_await engine::WaitForSeconds(1.0f);
    // Fetched again after the wait, as the scaler may have been destroyed meanwhile.
    engine::CanvasScaler* s = scaler.Get();
    if (!s) co_return;
    const engine::Vector2 design = s->GetReferenceResolution();
    engine::Debug::Log("DesignResolutionInfo:{designWidth=" + GameFramework::ToText(design.x) +
                       ", designHeight=" + GameFramework::ToText(design.y) + " , scaleX=0，scaleY=0，scaleWidth=" +
                       std::to_string(engine::Screen::Width()) + ", scaleHeight=" + std::to_string(engine::Screen::Height()) + "}");
}

} // namespace Proj_ylm
