#pragma once

#include "game/core/MatchSeams.h"

namespace Proj_ylm {

/// The role presentation's calls answered by the match controller, the map and the role manager.
class MatchController : public IMatchController {
public:
    void EnterGame(LoadGameData which) override;
    RazudGameState GameState() const override;
    void ChangeGameState(RazudGameState state) override;
    engine::Transform* Ball() const override;
    bool IsHero(const engine::GameObject* role) const override;
};

/// The role presentation's calls answered by the configuration and the saved data. Without
/// saved data the camera speeds read 0, and without the settings row the clip texts read empty.
class MatchData : public IMatchData {
public:
    std::string JumpGroupText() const override;
    std::string RoleDancesText() const override;
    std::shared_ptr<WeaponConfig> Weapon(int id) const override;
    int WeaponRowCount() const override;
    int GetHorCameraSpeed() const override;
    void SetHorCameraSpeed(int value) override;
    int GetVerCameraSpeed() const override;
    void SetVerCameraSpeed(int value) override;
};

/// The game's sounds and the phone's vibration.
class MatchDevice : public IMatchDevice {
public:
    void PlaySound(int soundId) override;
    void PhoneShake(int time, int level) override;
};

/// The preloads of the animator controller and of the role template.
class MatchPreloads : public IMatchPreloads {
public:
    void LoadAnimator() override;
    void LoadRoleTemplate() override;
};

/// The camera manager. It is a scene singleton that may be gone (after a shutdown): without it,
/// or without its orbit rig, the switch to the hero ends at once, as the rig's intro would. Its
/// set-up first places the camera content; switches asked for meanwhile wait for it.
class MatchCameras : public IMatchCameras {
public:
    void CameraInitialize() override;
    void ChangeCameraToPlayer(engine::Transform* target) override;
    void ChangeCameraToMenu() override;
    float OrbitYaw() const override;
    float MainCameraFarClip() const override;
    void TrackHeroHead(engine::GameObject* hero) override;
};

/// The game's answers to every seam of the match (MatchSeams), installed by each boot.
struct MatchServices {
    static void Install();
};

} // namespace Proj_ylm
