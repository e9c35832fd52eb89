#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/DepthTextureMode.h"

#include <vector>

namespace engine {

void RegisterEngineTypes();

/// A camera's view: projection (perspective or orthographic), clip planes and the viewport
/// rectangle on the screen, with conversions between world, viewport and screen points.
/// The camera looks along its object's forward (+z) axis. Screen points are pixels from the
/// bottom-left corner, with z the distance in front of the camera along its forward axis.
class Camera : public Behaviour {
    ENGINE_TYPE("engine.Camera")

public:
    static constexpr const char* MainCameraTag = "MainCamera";

    ~Camera() override;

    // Lookup
    /// The first enabled camera, in wake order, on an active object tagged "MainCamera"; null when none.
    static Camera* Main();
    /// Every enabled camera on an active object, in wake order.
    static std::vector<Camera*> AllCameras();

    // Projection
    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the view's height in world units, for an orthographic camera.
    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// Vertical field of view in degrees, for a perspective camera.
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float GetNearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    float GetFarClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    /// Drawing order among cameras; higher draws later.
    float GetDepth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

    // Shader input
    /// The depth textures the camera renders for its shaders (flags of DepthTextureMode).
    int GetDepthTextureMode() const { return m_depthTextureMode; }
    void SetDepthTextureMode(int flags) { m_depthTextureMode = flags; }
    void SetDepthTextureMode(DepthTextureMode mode) { m_depthTextureMode = static_cast<int>(mode); }
    bool GetAllowHDR() const { return m_allowHDR; }
    void SetAllowHDR(bool allow) { m_allowHDR = allow; }

    // Output
    /// Layers drawn, one bit per layer; -1 draws all.
    int GetCullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    /// Clears to the background colour before drawing (else the skybox).
    bool GetClearSolidColor() const { return m_clearSolidColor; }
    void SetClearSolidColor(bool solid) { m_clearSolidColor = solid; }
    /// The texture the camera draws into instead of the screen; null for the screen. Not owned.
    Texture2D* GetTargetTexture() const { return m_targetTexture.Get(); }
    void SetTargetTexture(Texture2D* texture) { m_targetTexture = texture; }

    // Viewport
    /// The part of the screen the camera draws into, in viewport units (0..1).
    Rect GetRect() const { return m_rect; }
    void SetRect(const Rect& rect) { m_rect = rect; }
    /// The viewport in screen pixels.
    Rect GetPixelRect() const;
    /// Width over height of the pixel rectangle (1 for an empty one).
    float GetAspect() const;

    // Conversions
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend void RegisterEngineTypes();
    /// Half extents of the view at distance `z`.
    void HalfExtents(float z, float& halfWidth, float& halfHeight) const;

    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    float m_depth = 0.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    int m_depthTextureMode = 0;
    bool m_allowHDR = false;
    bool m_listed = false;
    int m_cullingMask = -1;
    bool m_clearSolidColor = false;
    Ref<Texture2D> m_targetTexture;
};

} // namespace engine
