/*
 * Polls a fixed key table every frame and plays the matching state on the Animator that Awake
 * fetched. Without an Animator nothing happens.
 */
#include "game/support/BTest.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace Proj_ylm {

namespace {

struct KeyState {
    engine::KeyCode key;
    const char* state;
    int layer;
};

// The order is the priority: with Q and E pressed in the same frame, "jump1" plays and "run" is
// ignored.
constexpr KeyState kKeys[] = {
    {engine::KeyCode::Q, "jump1", 0}, {engine::KeyCode::W, "jump2", 0},  {engine::KeyCode::E, "run", 0},
    {engine::KeyCode::R, "dead", 0},  {engine::KeyCode::T, "Dance", 0},  {engine::KeyCode::D, "idle", 0},
    {engine::KeyCode::Z, "attack", 3}, {engine::KeyCode::X, "New State", 3},
};

} // namespace

void BTest::Awake() { m_animator = GetComponent<engine::Animator>(); }

void BTest::Update() {
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    for (const KeyState& k : kKeys) {
        if (!engine::Input::GetKeyDown(k.key)) continue;
        animator->Play(k.state, k.layer, 0.0f);
        return;
    }
}

} // namespace Proj_ylm
