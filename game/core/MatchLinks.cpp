#include "game/core/MatchLinks.h"

namespace Proj_ylm {

namespace {
// Least form of the saved camera speeds until the local data manager answers them.
int g_horSpeed = 0;
int g_verSpeed = 0;
} // namespace

void MatchLinks::CallEnterGame(int gate) {
    if (EnterGame) EnterGame(gate);
}
int MatchLinks::CallGameState() { return GameState ? GameState() : MatchStates::None; }
void MatchLinks::CallChangeGameState(int state) {
    if (ChangeGameState) ChangeGameState(state);
}
engine::Transform* MatchLinks::CallBall() { return Ball ? Ball() : nullptr; }
bool MatchLinks::CallIsHero(const engine::GameObject* role) { return IsHero && IsHero(role); }
std::string MatchLinks::CallJumpGroupText() { return JumpGroupText ? JumpGroupText() : std::string(); }
std::string MatchLinks::CallRoleDancesText() { return RoleDancesText ? RoleDancesText() : std::string(); }
std::optional<WeaponRow> MatchLinks::CallWeapon(int id) { return Weapon ? Weapon(id) : std::nullopt; }
int MatchLinks::CallWeaponRowCount() { return WeaponRowCount ? WeaponRowCount() : 0; }
int MatchLinks::CallGetHorCameraSpeed() { return GetHorCameraSpeed ? GetHorCameraSpeed() : g_horSpeed; }
void MatchLinks::CallSetHorCameraSpeed(int value) {
    if (SetHorCameraSpeed) SetHorCameraSpeed(value);
    else g_horSpeed = value;
}
int MatchLinks::CallGetVerCameraSpeed() { return GetVerCameraSpeed ? GetVerCameraSpeed() : g_verSpeed; }
void MatchLinks::CallSetVerCameraSpeed(int value) {
    if (SetVerCameraSpeed) SetVerCameraSpeed(value);
    else g_verSpeed = value;
}
void MatchLinks::CallPlaySound(int soundId) {
    if (PlaySound) PlaySound(soundId);
}
void MatchLinks::CallPhoneShake(int time, int level) {
    if (PhoneShake) PhoneShake(time, level);
}

void MatchLinks::Reset() {
    EnterGame = {};
    GameState = {};
    ChangeGameState = {};
    Ball = {};
    IsHero = {};
    JumpGroupText = {};
    RoleDancesText = {};
    Weapon = {};
    WeaponRowCount = {};
    GetHorCameraSpeed = {};
    SetHorCameraSpeed = {};
    GetVerCameraSpeed = {};
    SetVerCameraSpeed = {};
    PlaySound = {};
    PhoneShake = {};
    g_horSpeed = 0;
    g_verSpeed = 0;
}

} // namespace Proj_ylm
