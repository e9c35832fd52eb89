#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Proj_ylm {

/// Feeds a circular mask to the wall's and the map's materials: radius and the wall's position.
class RadialMasks : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.RadialMasks")

public:
    engine::Ref<engine::GameObject> Map;
    engine::Ref<engine::GameObject> wall01;
    float mask01Radius = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::MaterialPropertyBlock m_PropertyBlock;
};

} // namespace Proj_ylm
