/*
 * Hands layerOffset to the renderer once, at start; without a renderer nothing happens.
 */
#include "game/support/ParticleSystemLayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Proj_ylm {

void ParticleSystemLayer::Start() {
    if (auto* r = GetGameObject()->GetComponent<engine::Renderer>()) r->SetSortingOrder(layerOffset);
}

} // namespace Proj_ylm
