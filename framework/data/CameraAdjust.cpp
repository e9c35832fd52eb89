/*
 * Enlarges the camera's view once at start so that a relatively taller screen still shows the full
 * design width.
 */
#include "framework/data/CameraAdjust.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace GameFramework {

void CameraAdjust::Start() {
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    // Zero sizes would divide by zero in the ratios below.
    if (screenWidth <= 0.0f || ManualWidth <= 0 || ManualHeight <= 0) return;
    const float screenRatio = screenHeight / screenWidth;
    const float designRatio = static_cast<float>(ManualHeight) / static_cast<float>(ManualWidth);
    // With a 720x1280 design, a 1080x2400 screen gives 720 / 1080 * 2400 = 1600, so scale is 1.25.
    const int height = screenRatio > designRatio
                           ? engine::Mathf::RoundToInt(static_cast<float>(ManualWidth) / screenWidth * screenHeight)
                           : ManualHeight;
    const float scale = static_cast<float>(height) / static_cast<float>(ManualHeight);
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // Multiplies the current value, so running this twice would compound the scale.
    if (camera->IsOrthographic()) camera->SetOrthographicSize(camera->GetOrthographicSize() * scale);
    else camera->SetFieldOfView(camera->GetFieldOfView() * scale);
}

} // namespace GameFramework
