#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "game/core/CameraStatus.h"
#include "game/core/InputCtrlBase.h"
#include "game/support/MonoSingleton.h"
#include "platform/camerarig/CameraActivatedEvent.h"
#include "platform/camerarig/CameraBlend.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"

#include <memory>
#include <vector>

namespace Proj_ylm {

class CameraHeadTrack;
class OrbitCameraCtrl;

/// The game's camera manager: switches between the menu and the player virtual cameras,
/// announces the end of the blend into the player camera ("OnCompleteCamearBlendig"), keeps the
/// pointer flags, and after all per-frame updates runs the touch input, the orbit rig and the
/// hero's head tracking while the player camera is active.
class CameraCtrl : public MVR::MonoSingleton<CameraCtrl> {
    ENGINE_TYPE("Proj_ylm.CameraCtrl")

public:
    static constexpr const char* BlendCompleteMessage = "OnCompleteCamearBlendig";

    /// Turns the per-frame driving and the engine's multi-touch on (start-up).
    void OnInit();
    /// Finds the scene's cameras, rig and head tracking and builds the input controller (hall).
    void Initialize();
    /// Activates the camera of `type`; the player camera also places the rig on `target` and,
    /// when asked, starts its intro move.
    void ChangeCamera(CameraType type, engine::Transform* target, bool doTracking);

    // Pointer flags
    void PointerDown() { AddStatus(Proj_ylm::Status::CameraRot); }
    void PointerUp() { RmvStatus(Proj_ylm::Status::CameraRot); }
    virtual void AddStatus(int flag) { m_Status |= flag; }
    virtual void RmvStatus(int flag) { m_Status &= ~flag; }
    /// True when any bit of `flag` is set.
    bool IsStatus(int flag) const { return (m_Status & flag) != 0; }
    int Status() const { return m_Status; }

    // Accessors
    /// The main camera, fetched again whenever the cached one is gone.
    engine::Camera* MainCamera();
    CameraHeadTrack* GetCameraHeadTrack() const;
    OrbitCameraCtrl* GetOrbitCameraCtrl() const;
    CameraType CurrentCameraType() const { return m_CurrentCameraType; }
    bool ActiveUpdate() const { return m_ActiveUpdate; }
    void ActiveUpdate(bool value) { m_ActiveUpdate = value; }
    const std::vector<engine::Ref<platform::camerarig::VirtualCamera>>& VirtualCameras() const { return m_VirtualCameras; }
    InputCtrlBase* Input() const { return m_Input.get(); }
    engine::Rect ZoomArea() const { return m_ZoomArea; }

    // Handlers
    void OnCameraActivated(platform::camerarig::VirtualCamera* incoming, platform::camerarig::VirtualCamera* outgoing);
    void OnPinchZoom(ZoomType type, engine::Vector2 p0, engine::Vector2 p1);

protected:
    void LateUpdate() override;

private:
    int m_Status = 0;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::Behaviour> m_OrbitCamera;
    engine::Ref<engine::Behaviour> m_HeadTrack;
    std::vector<engine::Ref<platform::camerarig::VirtualCamera>> m_VirtualCameras;
    engine::Ref<platform::camerarig::CameraBrain> m_Brain;
    platform::camerarig::CameraActivatedEvent::Connection m_BrainConnection;
    bool m_WatchBlend = false;
    std::unique_ptr<InputCtrlBase> m_Input;
    engine::Rect m_ZoomArea;
    std::shared_ptr<platform::camerarig::CameraBlend> m_Blend;
    CameraType m_CurrentCameraType = CameraType::None;
    engine::Ref<platform::camerarig::VirtualCamera> m_ActiveCamera;
    bool m_ActiveUpdate = false;
};

} // namespace Proj_ylm
