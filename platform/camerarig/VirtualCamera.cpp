/*
 * Keeps a global list of enabled virtual cameras and computes the state of each when the brain
 * asks. OnEnable and OnDisable maintain the list, and m_listed guards against double entries.
 */
#include "platform/camerarig/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace platform::camerarig {

namespace {
std::vector<VirtualCamera*> g_cameras;
long long g_nextActivation = 1;
} // namespace

VirtualCamera::~VirtualCamera() {
    if (m_listed) std::erase(g_cameras, this);
}

void VirtualCamera::AllCameras(std::vector<VirtualCamera*>& out) {
    out.clear();
    for (VirtualCamera* c : g_cameras)
        if (!c->IsDestroyRequested() && c->IsActiveAndEnabled()) out.push_back(c);
}

void VirtualCamera::OnEnable() {
    if (!m_listed) g_cameras.push_back(this);
    m_listed = true;
    // Taken anew at every enable, so switching a camera off and on makes it win ties of priority.
    m_activationOrder = g_nextActivation++;
}

void VirtualCamera::OnDisable() {
    std::erase(g_cameras, this);
    m_listed = false;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    const engine::Transform* own = GetTransform();
    CameraState state;
    state.RawPosition = own->GetPosition();
    state.RawOrientation = own->GetRotation();
    state.FieldOfView = fieldOfView;
    // The target replaces the position only; the orientation still comes from the camera's own
    // transform.
    if (const engine::Transform* target = m_follow.Get()) state.RawPosition = target->GetPosition() + followOffset;
    OnStateComputed(state, deltaTime);
    // Stored after the subclass hook, so State() never shows a half-computed value.
    m_state = state;
}

void VirtualCamera::OnStateComputed(CameraState& /*state*/, float /*deltaTime*/) {}

} // namespace platform::camerarig
