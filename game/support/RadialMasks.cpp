/*
 * Each frame the wall is resized to the mask radius, then radius and position go to the wall's
 * shared materials and, through one reused property block, to the map's renderers. Without a wall
 * nothing is updated, not even the map.
 */
#include "game/support/RadialMasks.h"

#include "engine/render/Renderer.h"

namespace Proj_ylm {

void RadialMasks::Start() {
    if (!Map) return;
    for (auto* r : Map->GetComponentsInChildren<engine::Renderer>()) r->GetPropertyBlock(m_PropertyBlock);
}

void RadialMasks::Update() {
    if (!wall01) return;
    engine::Transform* t = wall01->GetTransform();
    const engine::Vector3 s = GetTransform()->GetLocalScale();  // from its own scale: no growth frame after frame
    t->SetLocalScale({s.x * mask01Radius, s.y, s.z * mask01Radius});
    const engine::Vector3 p = t->GetPosition();
    // Position is passed negated: radius 2 with the wall at (3, 0, 5) gives (2, -3, -5, 0).
    const engine::Vector4 value{mask01Radius, -p.x, -p.z, 0.0f};
    for (auto* r : wall01->GetComponentsInChildren<engine::Renderer>())
        if (auto* m = r->GetSharedMaterial()) m->SetVector("_Mask01Value", value);
    if (!Map) return;
    for (auto* r : Map->GetComponentsInChildren<engine::Renderer>()) {
        m_PropertyBlock.SetVector("_Mask01Value", value);
        r->SetPropertyBlock(m_PropertyBlock);
    }
}

} // namespace Proj_ylm
