#pragma once

#include "engine/math/Vector3.h"

#include <functional>

namespace engine {
class GameObject;
class Transform;
}

namespace Proj_ylm {

/// Calls of the match into the role template, animator and camera services. Each defaults to
/// the small behaviour the match needs until those services answer for themselves: the
/// preloads report done on the next frame, the player camera's intro ends at once (setting
/// WaitStart), the menu camera does nothing, the orbit yaw reads 90 (the joystick reads straight
/// ahead) and the far clip plane reads 1000. The boot installs the real ones (MatchServices).
struct MatchHooks {
    /// Starts the animator preload (reports LoadAnimator through RazudGameCtrl::EnterGame).
    static inline std::function<void()> LoadAnimator;
    /// Starts the role-template preload (reports LoadTemplate).
    static inline std::function<void()> LoadRoleTemplate;
    /// The camera manager's first set-up.
    static inline std::function<void()> CameraInitialize;
    /// Switches to the player camera following `target`; the rig's intro then sets WaitStart.
    static inline std::function<void(engine::Transform* target)> ChangeCameraToPlayer;
    /// Switches back to the menu camera.
    static inline std::function<void()> ChangeCameraToMenu;
    /// The orbit rig's local yaw in degrees (the joystick is read in the camera's frame).
    static inline std::function<float()> OrbitYaw;
    /// The main camera's far clip plane.
    static inline std::function<float()> MainCameraFarClip;
    /// Points the camera manager's head tracking at the hero (each match's set-up).
    static inline std::function<void(engine::GameObject* hero)> TrackHeroHead;

    /// Restores every default.
    static void Reset();
};

} // namespace Proj_ylm
