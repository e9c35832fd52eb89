#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"

namespace Proj_ylm {

/// Test script for animator states: a key pressed this frame plays its state from the start
/// (Q "jump1", W "jump2", E "run", R "dead", T "Dance", D "idle" on layer 0; Z "attack",
/// X "New State" on layer 3), the first matching key deciding.
class BTest : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.BTest")

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> m_animator;
};

} // namespace Proj_ylm
