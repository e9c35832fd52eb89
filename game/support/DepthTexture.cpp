/*
 * Sets the camera's depth texture mode once at Start; without a camera it does nothing.
 */
#include "game/support/DepthTexture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Proj_ylm {

void DepthTexture::Start() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetDepthTextureMode(engine::DepthTextureMode::Depth);
}

} // namespace Proj_ylm
