#include "game/core/MatchServices.h"

#include "engine/render/Camera.h"
#include "game/core/AnimatorCtrl.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/CameraRigLoader.h"
#include "framework/kernel/RunServices.h"
#include "game/core/MatchHooks.h"
#include "game/core/MatchLinks.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleTemplateCtrl.h"

namespace Proj_ylm {

void MatchServices::Install() {
    // The slots belong to this run: its end empties them.
    GameFramework::RunServices::ResetAtEnd<MatchHooks>(&MatchHooks::Reset);
    GameFramework::RunServices::ResetAtEnd<MatchLinks>(&MatchLinks::Reset);
    // The match calls the presentation services.
    MatchHooks::LoadAnimator = [] { AnimatorCtrl::I()->OnInit(); };
    MatchHooks::LoadRoleTemplate = [] { RoleTemplateCtrl::I()->OnEnter(); };
    // The camera manager is a scene singleton that may be gone (after a shutdown): without it,
    // or without its orbit rig, the switch to the hero ends at once, as the rig's intro would.
    // Its set-up first places the camera content; switches asked for meanwhile wait for it.
    MatchHooks::CameraInitialize = [] {
        CameraRigLoader::Place([] {
            if (CameraCtrl* cameras = CameraCtrl::I()) cameras->Initialize();
        });
    };
    MatchHooks::ChangeCameraToPlayer = [](engine::Transform* target) {
        CameraRigLoader::WhenPlaced([hero = engine::Ref<engine::Transform>(target)] {
            CameraCtrl* cameras = CameraCtrl::I();
            if (cameras) cameras->ChangeCamera(CameraType::Player, hero.Get(), true);
            if (!cameras || !cameras->GetOrbitCameraCtrl()) RazudGameCtrl::I()->ChangeGameState(RazudGameState::WaitStart, 0);
        });
    };
    MatchHooks::ChangeCameraToMenu = [] {
        CameraRigLoader::WhenPlaced([] {
            if (CameraCtrl* cameras = CameraCtrl::I()) cameras->ChangeCamera(CameraType::Menu, nullptr, false);
        });
    };
    MatchHooks::OrbitYaw = [] {
        CameraCtrl* cameras = CameraCtrl::I();
        OrbitCameraCtrl* orbit = cameras ? cameras->GetOrbitCameraCtrl() : nullptr;
        return orbit ? orbit->GetTransform()->GetLocalEulerAngles().y : 90.0f;
    };
    MatchHooks::MainCameraFarClip = [] {
        CameraCtrl* cameras = CameraCtrl::I();
        engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
        return camera ? camera->GetFarClipPlane() : 1000.0f;
    };
    MatchHooks::TrackHeroHead = [](engine::GameObject* hero) {
        CameraCtrl* cameras = CameraCtrl::I();
        if (CameraHeadTrack* head = cameras ? cameras->GetCameraHeadTrack() : nullptr) head->Initialize(hero);
    };
    // The presentation services reach the match, the game data and the sound layer through
    // MatchLinks, whose calls go to them unless a test installs its own answers.
}

} // namespace Proj_ylm
