/*
 * Each enabled brain registers a render-phase frame hook that runs ManualUpdate once per frame.
 * That step lists the usable virtual cameras, chooses one, refreshes their states, starts or
 * advances a blend, and hands the result to Apply. Apply also remembers the last output, which a
 * later blend can start from. The brain list and the hook are both set up in OnEnable and undone
 * in OnDisable, with the destructor as a second chance.
 */
#include "platform/camerarig/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/SpareVector.h"
#include "engine/core/Transform.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "platform/camerarig/VirtualCamera.h"

#include <algorithm>

namespace platform::camerarig {

namespace {
std::vector<CameraBrain*> g_brains;
} // namespace

CameraBrain::~CameraBrain() {
    if (m_listed) std::erase(g_brains, this);
    if (m_hookId)
        if (engine::Player* p = engine::Player::Current()) p->RemoveFrameHook(m_hookId);
}

std::vector<CameraBrain*> CameraBrain::ActiveBrains() {
    std::vector<CameraBrain*> out;
    for (CameraBrain* b : g_brains)
        if (!b->IsDestroyRequested() && b->IsActiveAndEnabled()) out.push_back(b);
    return out;
}

CameraBrain* CameraBrain::GetActiveBrain(int index) {
    auto brains = ActiveBrains();
    return index >= 0 && index < static_cast<int>(brains.size()) ? brains[static_cast<size_t>(index)] : nullptr;
}

void CameraBrain::OnEnable() {
    if (!m_listed) g_brains.push_back(this);
    m_listed = true;
    if (engine::Player* p = engine::Player::Current(); p && !m_hookId) {
        // The hook holds a Ref rather than `this`, so a call arriving after the brain is gone
        // finds null and does nothing.
        engine::Ref<CameraBrain> self(this);
        m_hookId = p->AddFrameHook(engine::FramePhase::Render, [self] {
            if (CameraBrain* b = self.Get()) b->ManualUpdate(engine::Time::DeltaTime());
        });
    }
}

void CameraBrain::OnDisable() {
    std::erase(g_brains, this);
    m_listed = false;
    if (m_hookId)
        if (engine::Player* p = engine::Player::Current()) p->RemoveFrameHook(m_hookId);
    // Zero means no hook, which lets the next OnEnable add one again.
    m_hookId = 0;
}

VirtualCamera* CameraBrain::ChooseCamera(const std::vector<VirtualCamera*>& cameras) {
    VirtualCamera* best = nullptr;
    // With priorities 10, 20, 20 and activation orders 5, 2, 3 the third camera wins; an empty
    // list gives null.
    for (VirtualCamera* c : cameras)
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->ActivationOrder() > best->ActivationOrder()))
            best = c;
    return best;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* chosen = nullptr;
    {
        engine::SpareVector<VirtualCamera*> cameras;
        VirtualCamera::AllCameras(*cameras);
        chosen = ChooseCamera(*cameras);
        // Every listed camera is updated, not just the chosen one, because a blend also reads the
        // outgoing camera's state.
        for (VirtualCamera* c : *cameras) c->UpdateCameraState(deltaTime);
    }
    VirtualCamera* previous = m_active.Get();
    if (chosen != previous) {
        m_active = chosen;
        m_blend.reset();
        // The first camera ever shown cuts, as there is no output to blend from. If `previous` is
        // null, m_output serves as the starting state. A new blend is not advanced in this step,
        // so it begins at weight 0.
        if (chosen && m_hasOutput && defaultBlendTime > 0.0f)
            m_blend = std::make_shared<CameraBlend>(previous, chosen, defaultBlendTime, m_output);
        if (chosen) m_activated.Invoke(chosen, previous);
    } else if (m_blend) {
        m_blend->Advance(deltaTime);
    }
    VirtualCamera* live = m_active.Get();
    // Without a live camera the object keeps its last pose.
    if (!live) return;
    CameraState state = live->State();
    if (m_blend) {
        state = m_blend->Evaluate(state);
        // Dropped only after Evaluate, so the final frame is still written at weight 1.
        if (m_blend->IsComplete()) m_blend.reset();
    }
    Apply(state);
}

void CameraBrain::Apply(const CameraState& state) {
    m_output = state;
    m_hasOutput = true;
    engine::Transform* t = GetTransform();
    t->SetPosition(state.RawPosition);
    t->SetRotation(state.RawOrientation);
    if (auto* camera = GetComponent<engine::Camera>(); camera && !camera->IsOrthographic())
        camera->SetFieldOfView(state.FieldOfView);
}

} // namespace platform::camerarig
