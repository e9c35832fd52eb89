#pragma once
// The match's seams to the services the game's start wires in: one interface per seam, each
// call with the default answer it gives where nothing is installed (the match without those
// services, as in tests). The start fills every seam at boot (game/start/MatchServices).
//   IMatchController  role presentation -> match controller, map and role manager
//   IMatchData        role presentation -> configuration and saved data
//   IMatchDevice      role presentation -> sounds and the phone
//   IMatchPreloads    match -> role template and animator preloads
//   IMatchCameras     match -> camera manager
//   MatchSeams        the installed seams

#include "game/core/RazudGameState.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Proj_ylm {

struct WeaponConfig;

/// Calls of the role presentation (template, animator, weapons, cameras, HUD) into the match
/// controller. By default they answer as before any match: state None, no ball, no hero, and
/// the calls that act are dropped.
class IMatchController {
public:
    virtual ~IMatchController() = default;
    /// Marks a preload gate done: RazudGameCtrl::EnterGame.
    virtual void EnterGame(LoadGameData /*which*/) {}
    /// The match state.
    virtual RazudGameState GameState() const { return RazudGameState::None; }
    /// Changes the match state: RazudGameCtrl::ChangeGameState.
    virtual void ChangeGameState(RazudGameState /*state*/) {}
    /// The ball of the map; null while none.
    virtual engine::Transform* Ball() const { return nullptr; }
    /// True for the hero role's object.
    virtual bool IsHero(const engine::GameObject* /*role*/) const { return false; }

protected:
    IMatchController() = default;
};

/// Calls of the role presentation into the game data. By default there are no tables and no
/// saved data: the texts read empty, no weapon row is found, the camera speeds read 0 and are
/// not kept.
class IMatchData {
public:
    virtual ~IMatchData() = default;
    /// Settings text of the jump clip groups ("a,b;c,d").
    virtual std::string JumpGroupText() const { return {}; }
    /// Settings text of the dance clips ("a;b").
    virtual std::string RoleDancesText() const { return {}; }
    /// The weapon row of an id; null when missing.
    virtual std::shared_ptr<WeaponConfig> Weapon(int /*id*/) const { return nullptr; }
    /// Number of weapon rows.
    virtual int WeaponRowCount() const { return 0; }
    /// Saved camera speeds (slots HorCameraSpeed and VerCameraSpeed).
    virtual int GetHorCameraSpeed() const { return 0; }
    virtual void SetHorCameraSpeed(int /*value*/) {}
    virtual int GetVerCameraSpeed() const { return 0; }
    virtual void SetVerCameraSpeed(int /*value*/) {}

protected:
    IMatchData() = default;
};

/// Calls of the role presentation into the sound layer and the phone. Silent by default.
class IMatchDevice {
public:
    virtual ~IMatchDevice() = default;
    /// Plays a game sound by its table id.
    virtual void PlaySound(int /*soundId*/) {}
    /// Vibrates the phone (milliseconds, strength): MVRADHelper::IPhoneShake.
    virtual void PhoneShake(int /*time*/, int /*level*/) {}

protected:
    IMatchDevice() = default;
};

/// Calls of the match controller into the shared role assets' preloads. By default each
/// preload reports its gate done at once (RazudGameCtrl::EnterGame).
class IMatchPreloads {
public:
    virtual ~IMatchPreloads() = default;
    /// Starts the animator preload (reports LoadAnimator through RazudGameCtrl::EnterGame).
    virtual void LoadAnimator();
    /// Starts the role-template preload (reports LoadTemplate).
    virtual void LoadRoleTemplate();

protected:
    IMatchPreloads() = default;
};

/// Calls of the match into the camera manager. By default there is no camera content: the
/// set-up and the menu camera do nothing, the switch to the hero ends at once as the rig's
/// intro would (setting WaitStart), the orbit yaw reads 90 (the joystick reads straight ahead)
/// and the far clip plane reads 1000.
class IMatchCameras {
public:
    virtual ~IMatchCameras() = default;
    /// The camera manager's first set-up.
    virtual void CameraInitialize() {}
    /// Switches to the player camera following `target`; the rig's intro then sets WaitStart.
    virtual void ChangeCameraToPlayer(engine::Transform* target);
    /// Switches back to the menu camera.
    virtual void ChangeCameraToMenu() {}
    /// The orbit rig's local yaw in degrees (the joystick is read in the camera's frame).
    virtual float OrbitYaw() const { return 90.0f; }
    /// The main camera's far clip plane.
    virtual float MainCameraFarClip() const { return 1000.0f; }
    /// Points the camera manager's head tracking at the hero (each match's set-up).
    virtual void TrackHeroHead(engine::GameObject* /*hero*/) {}

protected:
    IMatchCameras() = default;
};

/// The seams the match calls through. An installed seam is not owned: it stays installed until
/// replaced or reset, so it must outlive that. A seam set to null answers with its defaults.
class MatchSeams {
public:
    static IMatchController& GetController();
    static void SetController(IMatchController* controller);
    static IMatchData& GetData();
    static void SetData(IMatchData* data);
    static IMatchDevice& GetDevice();
    static void SetDevice(IMatchDevice* device);
    static IMatchPreloads& GetPreloads();
    static void SetPreloads(IMatchPreloads* preloads);
    static IMatchCameras& GetCameras();
    static void SetCameras(IMatchCameras* cameras);
    /// Every seam back to its defaults (between runs, and tests).
    static void Reset();
};

} // namespace Proj_ylm
