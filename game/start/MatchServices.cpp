/*
 * Answers the match's seams by passing calls on to the game's managers. The service classes hold
 * no state: they look up the singleton or static helper at the time of the call, so a manager that
 * appears or goes away later is noticed. Install hands one static object of each class to
 * MatchSeams and has to run before anything asks the seams for an answer. Camera switches take a
 * longer way, through CameraRigLoader, which holds them back until the camera content is placed.
 */
#include "game/start/MatchServices.h"

#include "framework/kernel/RunServices.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/AnimatorCtrl.h"
#include "game/core/BallModel.h"
#include "game/core/CHero.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/CameraRigLoader.h"
#include "game/core/MapCtrl.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/report/MVRADHelper.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

namespace {
// Borrowed pointer to the settings row, null while ConfigMgr holds none. Callers test it on each
// use and do not keep it.
const SettingConfig* Settings() { return ConfigMgr::I()->settingConfig.get(); }
} // namespace

// ---- Match controller ---------------------------------------------------------------------

void MatchController::EnterGame(LoadGameData which) { RazudGameCtrl::I()->EnterGame(which); }
RazudGameState MatchController::GameState() const { return RazudGameCtrl::I()->m_GameState; }
void MatchController::ChangeGameState(RazudGameState state) { RazudGameCtrl::I()->ChangeGameState(state); }
// Null when the map has no ball model at the moment, so callers have to test the result.
engine::Transform* MatchController::Ball() const {
    BallModel* ball = MapCtrl::I()->GetBallModel();
    return ball ? ball->GetTransform() : nullptr;
}
// Compares object identity, not role data. A null role gives false even when there is no hero, so
// two missing objects never count as a match.
bool MatchController::IsHero(const engine::GameObject* role) const {
    CHero* hero = RoleCtrl::I()->Player();
    return role && hero && hero->GetGameObject() == role;
}

// ---- Game data ----------------------------------------------------------------------------

std::string MatchData::JumpGroupText() const {
    const SettingConfig* settings = Settings();
    return settings ? settings->jumpGroup : std::string();
}
std::string MatchData::RoleDancesText() const {
    const SettingConfig* settings = Settings();
    return settings ? settings->roleDances : std::string();
}
std::shared_ptr<WeaponConfig> MatchData::Weapon(int id) const { return ConfigMgr::I()->GetWeaponcfg(id); }
int MatchData::WeaponRowCount() const { return ConfigMgr::I()->GetWeaponTotal(); }
int MatchData::GetHorCameraSpeed() const { return MVRModule::SavedInt(IntSaved::HorCameraSpeed); }
void MatchData::SetHorCameraSpeed(int value) { MVRModule::SaveInt(IntSaved::HorCameraSpeed, value); }
int MatchData::GetVerCameraSpeed() const { return MVRModule::SavedInt(IntSaved::VerCameraSpeed); }
void MatchData::SetVerCameraSpeed(int value) { MVRModule::SaveInt(IntSaved::VerCameraSpeed, value); }

// ---- Device and sound ---------------------------------------------------------------------

void MatchDevice::PlaySound(int soundId) { MVRModule::Audio()->PlaySound(soundId); }
void MatchDevice::PhoneShake(int time, int level) { MVRADHelper::IPhoneShake(time, level); }

// ---- Preloads -----------------------------------------------------------------------------

void MatchPreloads::LoadAnimator() { AnimatorCtrl::I()->OnInit(); }
void MatchPreloads::LoadRoleTemplate() { RoleTemplateCtrl::I()->OnEnter(); }

// ---- Cameras ------------------------------------------------------------------------------

void MatchCameras::CameraInitialize() {
    // The camera manager is looked up inside the callback, not before it, because it may come or
    // go while the content is being placed.
    CameraRigLoader::Place([] {
        if (CameraCtrl* cameras = CameraCtrl::I()) cameras->Initialize();
    });
}

void MatchCameras::ChangeCameraToPlayer(engine::Transform* target) {
    // The callback may run well after this call, so it keeps a Ref instead of the raw pointer. If
    // the hero has been destroyed by then, Get yields null instead of a dangling address.
    CameraRigLoader::WhenPlaced([hero = engine::Ref<engine::Transform>(target)] {
        CameraCtrl* cameras = CameraCtrl::I();
        if (cameras) cameras->ChangeCamera(CameraType::Player, hero.Get(), true);
        // Tested after ChangeCamera, so it sees the rig as that call leaves it. With no orbit rig
        // there is no intro to end the switch, and the match would stay in its present state;
        // moving to WaitStart here lets it go on.
        if (!cameras || !cameras->GetOrbitCameraCtrl()) RazudGameCtrl::I()->ChangeGameState(RazudGameState::WaitStart, 0);
    });
}

void MatchCameras::ChangeCameraToMenu() {
    CameraRigLoader::WhenPlaced([] {
        if (CameraCtrl* cameras = CameraCtrl::I()) cameras->ChangeCamera(CameraType::Menu, nullptr, false);
    });
}

float MatchCameras::OrbitYaw() const {
    CameraCtrl* cameras = CameraCtrl::I();
    OrbitCameraCtrl* orbit = cameras ? cameras->GetOrbitCameraCtrl() : nullptr;
    // The yaw is the rig's local Y angle in degrees; 90 is the answer when the camera manager or
    // its orbit rig is missing.
    return orbit ? orbit->GetTransform()->GetLocalEulerAngles().y : 90.0f;
}

float MatchCameras::MainCameraFarClip() const {
    CameraCtrl* cameras = CameraCtrl::I();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    // Callers get a usable distance of 1000 even when no main camera exists.
    return camera ? camera->GetFarClipPlane() : 1000.0f;
}

void MatchCameras::TrackHeroHead(engine::GameObject* hero) {
    CameraCtrl* cameras = CameraCtrl::I();
    // Does nothing when either the manager or its head tracker is missing; the request is not kept
    // for later.
    if (CameraHeadTrack* head = cameras ? cameras->GetCameraHeadTrack() : nullptr) head->Initialize(hero);
}

// ---- Installing ---------------------------------------------------------------------------

void MatchServices::Install() {
    // Stateless answers: one of each serves every boot of the process.
    static MatchController controller;
    static MatchData data;
    static MatchDevice device;
    static MatchPreloads preloads;
    static MatchCameras cameras;
    // The seams belong to this run: its end empties them.
    GameFramework::RunServices::ResetAtEnd<MatchSeams>(&MatchSeams::Reset);
    // The seams receive plain addresses. Function-local statics live until the process exits, so
    // these pointers stay valid from one boot to the next, and a repeated Install hands over the
    // same objects.
    MatchSeams::SetController(&controller);
    MatchSeams::SetData(&data);
    MatchSeams::SetDevice(&device);
    MatchSeams::SetPreloads(&preloads);
    MatchSeams::SetCameras(&cameras);
}

} // namespace Proj_ylm
