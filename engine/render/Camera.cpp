/*
 * Keeps the cameras that have woken in one list for lookup, and converts points between world,
 * viewport and screen space. Viewport space is the middle step: world to screen goes through it,
 * and so does the way back. The z of a point is its distance along the camera's forward axis and
 * is carried through unchanged, because the way back needs it to scale a perspective view.
 */
#include "engine/render/Camera.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Raw pointers that own nothing, so a camera has to take itself out before its memory goes.
std::vector<Camera*> g_cameras;  // in wake order
} // namespace

Camera::~Camera() {
    // Covers a camera deleted while still listed; the flag spares the search when it never woke or
    // OnDestroy has already removed it.
    if (m_listed) std::erase(g_cameras, this);
}

void Camera::Awake() {
    g_cameras.push_back(this);
    m_listed = true;
}

void Camera::OnDestroy() {
    std::erase(g_cameras, this);
    m_listed = false;
}

Camera* Camera::Main() {
    // A camera stays listed until OnDestroy runs, so one whose destruction is already requested
    // has to be filtered out here.
    for (Camera* c : g_cameras)
        if (c->IsActiveAndEnabled() && !c->IsDestroyRequested() && c->GetGameObject()->CompareTag(MainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : g_cameras)
        if (c->IsActiveAndEnabled() && !c->IsDestroyRequested()) out.push_back(c);
    return out;
}

// A rect of {0.5, 0, 0.5, 1} on an 800 by 600 screen gives x 400, width 400 and height 600, and so
// an aspect of about 0.67.
Rect Camera::GetPixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h};
}

float Camera::GetAspect() const {
    Rect r = GetPixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::HalfExtents(float z, float& halfWidth, float& halfHeight) const {
    // Orthographic extents ignore z, while perspective ones grow with it: 60 degrees at z 10 gives
    // 10 * tan(30°), about 5.77. Behind a perspective camera z is negative and so are the extents,
    // which mirrors x and y about the centre.
    halfHeight = m_orthographic ? m_orthographicSize
                                : z * std::tan(m_fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    halfWidth = halfHeight * GetAspect();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = GetTransform();
    // Undoes the camera's position, then its rotation; the transform's scale takes no part.
    Vector3 local = Quaternion::Inverse(t->GetRotation()) * (world - t->GetPosition());
    float hw = 0.0f, hh = 0.0f;
    HalfExtents(local.z, hw, hh);
    // A point on the camera plane of a perspective view has no projection: it maps to the centre.
    float x = hw != 0.0f ? local.x / hw : 0.0f, y = hh != 0.0f ? local.y / hh : 0.0f;
    return {0.5f + 0.5f * x, 0.5f + 0.5f * y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float hw = 0.0f, hh = 0.0f;
    HalfExtents(viewport.z, hw, hh);
    // Exact inverse of the mapping in WorldToViewportPoint: with a half height of 5, local y 2.5
    // became 0.75, and 0.75 gives (0.75 - 0.5) * 2 * 5 = 2.5 again.
    Vector3 local{(viewport.x - 0.5f) * 2.0f * hw, (viewport.y - 0.5f) * 2.0f * hh, viewport.z};
    const Transform* t = GetTransform();
    return t->GetPosition() + t->GetRotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = GetPixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = GetPixelRect();
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

} // namespace engine
