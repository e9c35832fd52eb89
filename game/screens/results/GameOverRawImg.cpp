/*
 * Shows the hero live on the result screen and takes over the cameras while it does. Awake looks
 * up the scene objects; MoveCam puts the view camera on the hero, limits it to the hero's layer
 * and gives it a render texture. The main camera flies to the view camera's place after a win and
 * gets no path after a loss; in both cases it stops drawing the hero at the end. OnDestroy hands
 * the cameras and the hero back, checking each reference because the scene object may already be
 * gone.
 */
#include "game/screens/results/GameOverRawImg.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/CHero.h"
#include "game/core/CameraCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/screens/results/GameOverUI.h"
#include "game/screens/results/PathTween.h"
#include "game/support/MVRMathfTool.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"

namespace Proj_ylm {

namespace {
constexpr int kHeroBit = 1 << GameOverRawImg::kHeroLayer;
}

void GameOverRawImg::Awake() {
    m_raw = GetGameObject()->GetComponent<engine::RawImage>();
    m_camRoot = engine::GameObject::Find("GameOverRawImgCam");
    if (m_camRoot)
        if (engine::Transform* cam = m_camRoot->GetTransform()->Find("Cam01")) m_cam = cam->GetGameObject()->GetComponent<engine::Camera>();
    m_light = engine::GameObject::Find("MainLighe");
}

void GameOverRawImg::MoveCam(bool isWin) {
    m_timerId = -1;
    engine::Camera* cam = m_cam.Get();
    // Without the scene's hero-view camera there is no view; without the hero or the main
    // camera the view draws what its camera sees, with no swing.
    if (!cam) return;
    engine::Camera* main = engine::Camera::Main();
    CHero* hero = RoleCtrl::I() ? RoleCtrl::I()->Player() : nullptr;
    if (main)
        if (auto* brain = main->GetGameObject()->GetComponent<platform::camerarig::CameraBrain>()) {
            m_brain = brain;
            // OnDestroy switches the brain on again only if this flag says that it was switched
            // off here.
            m_brainTaken = true;
            brain->SetEnabled(false);
        }
    engine::Transform* camT = cam->GetTransform();
    if (hero) {
        m_hero = hero->GetGameObject();
        m_hero->SetLayer(kHeroLayer);
        camT->SetParent(m_hero->GetTransform(), false);
    }
    cam->SetFieldOfView(40);
    // Set after the parenting, so the values are relative to the hero: 1.5 up and 2.5 along its z
    // axis, turned 180 degrees to look back at it.
    camT->SetLocalPosition(m_camLocalPos);
    camT->SetLocalEulerAngles(m_camLocalEuler);
    cam->SetClearSolidColor(true);
    cam->SetCullingMask(kHeroBit);

    if (main && m_hero) {
        engine::Transform* mainT = main->GetTransform();
        const engine::Vector3 from = mainT->GetPosition();
        const engine::Vector3 to = camT->GetPosition();
        const engine::Vector3 heroPos = m_hero->GetTransform()->GetPosition();
        // Bends the path sideways, towards the side on which the hero stands. With from (0, 5,
        // -10), to (2, 1.5, 2.5) and the hero at x 2, side is +10 and the control point is (10.4,
        // 4.3, -7.5).
        const engine::Vector3 side = engine::Vector3::Right() * (from.x < heroPos.x ? 10.0f : -10.0f);
        const engine::Vector3 control = from + (to - from) * 0.2f + side;
        std::vector<engine::Vector3> path = MVRMathfTool::GetBezierPointArray(from, control, to, 10);
        engine::Ref<engine::Camera> mainRef(main);
        if (isWin) {
            GameFramework::MsgDispatcher::SendMessage("HeroDance", GameFramework::ObjectArray{true});
            engine::Ref<engine::GameObject> heroRef = m_hero;
            m_path = PathMove(mainT, std::move(path), GameOverUI::awaitTime, PathEase::InOutExpo, [mainRef, heroRef] {
                if (mainRef && heroRef) {
                    engine::Transform* t = mainRef->GetTransform();
                    const engine::Vector3 dir = heroRef->GetTransform()->GetPosition() - t->GetPosition();
                    // A zero-length direction has no look rotation, so the last rotation is kept
                    // in that case.
                    if (dir.Magnitude() > 1e-5f) t->SetRotation(engine::Quaternion::LookRotation(dir));
                }
            });
            m_path->OnComplete([mainRef] {
                if (mainRef) mainRef->SetCullingMask(~kHeroBit);
            });
        } else if (auto* time = MVRModule::Time()) {
            engine::Ref<GameOverRawImg> self(this);
            m_timerId = time->SetCountDownByMillisecond(300, [self, mainRef](int) {
                // The timer has fired, so OnDestroy must not try to remove this id.
                if (self) self->m_timerId = -1;
                if (mainRef) mainRef->SetCullingMask(~kHeroBit);
                if (RoleCtrl::I()) RoleCtrl::I()->SetIdle();
            });
        }
    }

    // The view's render texture: one per opening, released in OnDestroy.
    m_texture = engine::Asset::Adopt(std::make_unique<engine::Texture2D>("GameOverRawImg", kTextureSize, kTextureSize));
    cam->SetTargetTexture(m_texture.Get());
    if (auto* raw = m_raw.Get()) raw->SetTexture(m_texture.Get());
}

void GameOverRawImg::OnDestroy() {
    if (m_brainTaken) {
        if (auto* brain = m_brain.Get()) brain->SetEnabled(true);
        if (CameraCtrl* cameras = CameraCtrl::I()) cameras->ChangeCamera(CameraType::Menu, nullptr, false);
    }
    if (m_path && m_path->IsActive()) m_path->Kill(false);
    m_path.reset();
    if (m_timerId != -1)
        if (auto* time = MVRModule::Time()) time->RemoveTime(m_timerId);
    m_timerId = -1;
    if (auto* hero = m_hero.Get()) {
        hero->SetActive(true);
        hero->SetLayer(0);
    }
    if (auto* cam = m_cam.Get()) {
        cam->SetTargetTexture(nullptr);
        // The camera must leave the hero and go back under its root, where Awake of the next view
        // looks for Cam01.
        if (auto* root = m_camRoot.Get()) cam->GetTransform()->SetParent(root->GetTransform(), false);
    }
    if (auto* raw = m_raw.Get()) raw->SetTexture(nullptr);
    // Adding the bit also fits a view closed before the hero was cut from the mask: the bit is
    // then already set and nothing changes.
    if (engine::Camera* main = engine::Camera::Main()) main->SetCullingMask(main->GetCullingMask() | kHeroBit);
    // Destroyed only now that neither the view camera nor the raw image points at the texture.
    if (auto* texture = m_texture.Get()) engine::Object::Destroy(texture);
    m_texture = {};
}

} // namespace Proj_ylm
