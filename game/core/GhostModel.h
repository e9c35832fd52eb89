#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace Proj_ylm {

/// An afterimage: fades from alpha 0.25 to 0 in 0.5 s, then goes back to the pool.
class GhostModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.GhostModel")

public:
    void Init() { _life = 0.5f; }
    float Life() const { return _life; }

protected:
    void Awake() override;
    void Update() override;
    float _life = 1;
    engine::Ref<engine::Renderer> _renderer;
    engine::MaterialPropertyBlock _block;
};

} // namespace Proj_ylm
