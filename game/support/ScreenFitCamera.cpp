/*
 * Zooms an orthographic camera out once at start when the screen is too narrow.
 */
#include "game/support/ScreenFitCamera.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Proj_ylm {

void ScreenFitCamera::Start() {
    engine::Camera* camera = GetGameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // Orthographic size is half the height: 5 at 9:16 shows 5.625 units across, so 7.2 raises it
    // to 6.4.
    const float visible = 2.0f * camera->GetOrthographicSize() * aspect;
    if (visible < m_MinWidth) camera->SetOrthographicSize(m_MinWidth / (2.0f * aspect));
}

} // namespace Proj_ylm
