/*
 * Routes each call of the role presentation to an installed function if there is one, and
 * otherwise to the live game objects and data. The choice is made anew on every call, so
 * installing or dropping an answer takes effect at once. States and gates cross as plain integers
 * and are cast to the controller's enums only in the fallback, which keeps those enums out of the
 * callers.
 */
#include "game/core/MatchLinks.h"

#include "engine/core/GameObject.h"
#include "game/core/BallModel.h"
#include "game/core/CHero.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/hub/MVRModule.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

namespace {
// Tolerates absent saved data: a read gives 0 and, in SaveInt, a write is dropped.
int SavedInt(IntSaved slot) {
    MVRLoaclDataManager* data = MVRModule::LocalData();
    return data ? data->GetIntSaved(slot) : 0;
}
void SaveInt(IntSaved slot, int value) {
    if (MVRLoaclDataManager* data = MVRModule::LocalData()) data->SetIntSaved(slot, value);
}
// The raw pointer is owned by the configuration manager, so callers use it at once and do not keep
// it. It is null while no settings row is held.
const SettingConfig* Settings() { return ConfigMgr::I()->settingConfig.get(); }
} // namespace

// Without an installed answer each call goes to the match controller, the configuration and
// the saved data of the game.

void MatchLinks::CallEnterGame(int gate) {
    if (EnterGame) EnterGame(gate);
    else RazudGameCtrl::I()->EnterGame(static_cast<LoadGameData>(gate));
}
int MatchLinks::CallGameState() {
    return GameState ? GameState() : static_cast<int>(RazudGameCtrl::I()->m_GameState);
}
void MatchLinks::CallChangeGameState(int state) {
    if (ChangeGameState) ChangeGameState(state);
    else RazudGameCtrl::I()->ChangeGameState(static_cast<RazudGameState>(state));
}
// Gives the ball's transform, or null before MapCtrl has created one.
engine::Transform* MatchLinks::CallBall() {
    if (Ball) return Ball();
    BallModel* ball = MapCtrl::I()->GetBallModel();
    return ball ? ball->GetTransform() : nullptr;
}
bool MatchLinks::CallIsHero(const engine::GameObject* role) {
    if (IsHero) return IsHero(role);
    CHero* hero = RoleCtrl::I()->Player();
    // Compares object identity. The null test on role comes first, so a null role never counts as
    // the hero.
    return role && hero && hero->GetGameObject() == role;
}
std::string MatchLinks::CallJumpGroupText() {
    if (JumpGroupText) return JumpGroupText();
    const SettingConfig* settings = Settings();
    return settings ? settings->jumpGroup : std::string();
}
std::string MatchLinks::CallRoleDancesText() {
    if (RoleDancesText) return RoleDancesText();
    const SettingConfig* settings = Settings();
    return settings ? settings->roleDances : std::string();
}
// Copies the row's fields into a WeaponRow, so the result stays valid apart from the configuration
// row. An unknown id gives an empty optional, which callers must test before reading.
std::optional<WeaponRow> MatchLinks::CallWeapon(int id) {
    if (Weapon) return Weapon(id);
    std::shared_ptr<WeaponConfig> row = ConfigMgr::I()->GetWeaponcfg(id);
    if (!row) return std::nullopt;
    return WeaponRow{row->id, row->mod, row->Shield, row->attack, row->hand};
}
int MatchLinks::CallWeaponRowCount() { return WeaponRowCount ? WeaponRowCount() : ConfigMgr::I()->GetWeaponTotal(); }
int MatchLinks::CallGetHorCameraSpeed() { return GetHorCameraSpeed ? GetHorCameraSpeed() : SavedInt(IntSaved::HorCameraSpeed); }
void MatchLinks::CallSetHorCameraSpeed(int value) {
    if (SetHorCameraSpeed) SetHorCameraSpeed(value);
    else SaveInt(IntSaved::HorCameraSpeed, value);
}
int MatchLinks::CallGetVerCameraSpeed() { return GetVerCameraSpeed ? GetVerCameraSpeed() : SavedInt(IntSaved::VerCameraSpeed); }
void MatchLinks::CallSetVerCameraSpeed(int value) {
    if (SetVerCameraSpeed) SetVerCameraSpeed(value);
    else SaveInt(IntSaved::VerCameraSpeed, value);
}
void MatchLinks::CallPlaySound(int soundId) {
    if (PlaySound) PlaySound(soundId);
    else MVRModule::Audio()->PlaySound(soundId);
}
void MatchLinks::CallPhoneShake(int time, int level) {
    if (PhoneShake) PhoneShake(time, level);
    else MVRADHelper::IPhoneShake(time, level);
}

// An empty std::function tests as false, so after this each call takes its fallback again. A link
// added to the struct needs its own line here, or a test's answer would carry over into the next
// one.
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
}

} // namespace Proj_ylm
