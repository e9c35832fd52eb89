#include "game/core/MatchServices.h"

#include "engine/render/Camera.h"
#include "game/core/AnimatorCtrl.h"
#include "game/core/BallModel.h"
#include "game/core/CHero.h"
#include "game/core/CameraCtrl.h"
#include "game/core/GameFx.h"
#include "game/core/MapCtrl.h"
#include "game/core/MatchHooks.h"
#include "game/core/MatchLinks.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/data/ConfigMgr.h"
#include "game/data/MVRADHelper.h"
#include "game/data/MVRLoaclDataManager.h"
#include "game/data/MVRModule.h"

namespace Proj_ylm {

void MatchServices::Install() {
    // The match calls the presentation services.
    MatchHooks::LoadAnimator = [] { AnimatorCtrl::I()->OnInit(); };
    MatchHooks::LoadRoleTemplate = [] { RoleTemplateCtrl::I()->OnEnter(); };
    // The camera manager is a scene singleton that may be gone (after a shutdown), and a scene
    // may have no orbit camera: without the rig's intro the switch to the hero ends at once, as
    // the intro would.
    MatchHooks::CameraInitialize = [] {
        if (CameraCtrl* cameras = CameraCtrl::I()) cameras->Initialize();
    };
    MatchHooks::ChangeCameraToPlayer = [](engine::Transform* target) {
        CameraCtrl* cameras = CameraCtrl::I();
        if (cameras) cameras->ChangeCamera(CameraType::Player, target, true);
        if (!cameras || !cameras->GetOrbitCameraCtrl()) RazudGameCtrl::I()->ChangeGameState(RazudGameState::WaitStart, 0);
    };
    MatchHooks::ChangeCameraToMenu = [] {
        if (CameraCtrl* cameras = CameraCtrl::I()) cameras->ChangeCamera(CameraType::Menu, nullptr, false);
    };
    MatchHooks::MainCameraFarClip = [] {
        CameraCtrl* cameras = CameraCtrl::I();
        engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
        return camera ? camera->GetFarClipPlane() : 1000.0f;
    };

    // The presentation services call the match and the game data.
    MatchLinks::EnterGame = [](int gate) { RazudGameCtrl::I()->EnterGame(static_cast<LoadGameData>(gate)); };
    MatchLinks::GameState = [] { return static_cast<int>(RazudGameCtrl::I()->m_GameState); };
    MatchLinks::ChangeGameState = [](int state) { RazudGameCtrl::I()->ChangeGameState(static_cast<RazudGameState>(state), 0); };
    MatchLinks::Ball = []() -> engine::Transform* {
        BallModel* ball = MapCtrl::I()->GetBallModel();
        return ball ? ball->GetTransform() : nullptr;
    };
    MatchLinks::IsHero = [](const engine::GameObject* role) {
        CHero* hero = RoleCtrl::I()->Player();
        return hero && role && hero->GetGameObject() == role;
    };
    MatchLinks::JumpGroupText = [] {
        auto s = ConfigMgr::I()->settingConfig;
        return s ? s->jumpGroup : std::string();
    };
    MatchLinks::RoleDancesText = [] {
        auto s = ConfigMgr::I()->settingConfig;
        return s ? s->roleDances : std::string();
    };
    MatchLinks::Weapon = [](int id) -> std::optional<WeaponRow> {
        auto row = ConfigMgr::I()->GetWeaponcfg(id);
        if (!row) return std::nullopt;
        return WeaponRow{row->id, row->mod, row->Shield, row->attack, row->hand};
    };
    MatchLinks::WeaponRowCount = [] { return ConfigMgr::I()->GetWeaponTotal(); };
    MatchLinks::GetHorCameraSpeed = [] { return MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed); };
    MatchLinks::SetHorCameraSpeed = [](int v) { MVRModule::LocalData()->SetIntSaved(IntSaved::HorCameraSpeed, v); };
    MatchLinks::GetVerCameraSpeed = [] { return MVRModule::LocalData()->GetIntSaved(IntSaved::VerCameraSpeed); };
    MatchLinks::SetVerCameraSpeed = [](int v) { MVRModule::LocalData()->SetIntSaved(IntSaved::VerCameraSpeed, v); };
    MatchLinks::PlaySound = [](int id) { GameFx::PlaySound(id); };
    MatchLinks::PhoneShake = [](int time, int level) { MVRADHelper::IPhoneShake(time, level); };
}

} // namespace Proj_ylm
