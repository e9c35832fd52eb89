// The ball preview. Sections: opening; loading; flight and hit; closing.
#include "game/screens/skins/PreViewUI.h"

#include "engine/routine/Waits.h"
#include "engine/ui/RawImage.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/UpdateManager.h"
#include "game/core/GameAssets.h"
#include "game/core/GameFx.h"
#include "game/core/WeaponModel.h"
#include "game/data/config/BallConfig.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/TipCtr.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/support/AudioDefine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Proj_ylm {

using GameFramework::CLog;

namespace {
// Gate for every callback that outlives its call. It locks the weak reference and yields the
// screen only while it is neither disposed nor closing, otherwise null. The locked pointer goes
// into the caller's `hold`, so the raw result stays valid for as long as `hold` is in scope and
// must not be kept beyond it.
PreViewUI* Alive(const std::weak_ptr<GameFramework::UIObject>& weak, std::shared_ptr<GameFramework::UIObject>& hold) {
    hold = weak.lock();
    auto* ui = hold ? static_cast<PreViewUI*>(hold.get()) : nullptr;
    return ui && !ui->m_isDispose && !ui->IsClosing() ? ui : nullptr;
}

// Clears the reference right after asking for destruction, so later null tests in this file count
// the object as gone and a second clean-up pass finds nothing to destroy.
void DestroyLater(engine::Ref<engine::GameObject>& go) {
    if (engine::GameObject* obj = go.Get()) engine::Object::Destroy(obj);
    go = {};
}
} // namespace

// ---- Opening ---------------------------------------------------------------------------------

PreViewUI::PreViewUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void PreViewUI::Awake() {
    OnClick(this, "Mask", [](PreViewUI& ui) { ui.OnMaskClick(); });
    // The row must come as the first opening argument, held as a shared pointer to BallConfig.
    // With no arguments, or another type there, `ballConfig` stays null and the check below closes
    // the screen before LoadBall or PlayHit can dereference it.
    if (!_args.empty())
        if (const auto* row = _args[0].As<std::shared_ptr<BallConfig>>()) ballConfig = *row;
    if (!ballConfig) {
        CLog::Error("球预览没有球配置,界面关闭");
        ClosePreview();
        return;
    }
    if (engine::GameObject* cam = engine::GameObject::Find("RawPreViewCam")) {
        if (engine::Transform* c = cam->GetTransform()->Find("Camera")) m_camera = c->GetGameObject()->GetComponent<engine::Camera>();
        if (engine::Transform* root = cam->GetTransform()->Find("ObjRoot")) m_root = root;
    }
    if (engine::Camera* camera = m_camera.Get()) {
        // The camera belongs to the scene and outlives this screen, so its local pose is saved
        // before the preview pose overwrites it. `m_poseKept` tells ReleaseView that there is a
        // pose to put back; without a camera it stays false.
        engine::Transform* t = camera->GetTransform();
        m_camPosition = t->GetLocalPosition();
        m_camRotation = t->GetLocalRotation();
        m_poseKept = true;
        t->SetLocalPosition({4, 2.2f, 3});
        t->SetEulerAngles({13, -114, 0});
        // One texture per opening, released when the preview closes.
        m_texture = engine::Asset::Adopt(std::make_unique<engine::Texture2D>("PreViewUI", kTextureWidth, kTextureHeight));
        camera->SetTargetTexture(m_texture.Get());
        if (auto* raw = Get<engine::RawImage>("showRaw")) raw->SetTexture(m_texture.Get());
    } else {
        CLog::Error("球预览缺少场景相机RawPreViewCam/Camera");
    }
    LoadMap();
}

// ---- Loading ---------------------------------------------------------------------------------

void PreViewUI::ShowLoadingMask(bool show) const {
    if (show) TipCtr::I()->ShowMask();
    else TipCtr::I()->HideMask();
}

// Shared loading step: fetches the template, instantiates it and passes the instance to `done`. If
// the screen has closed by the time the template arrives, nothing is instantiated. `done` runs
// only with a non-null object, so the callers test the screen and not the model.
void PreViewUI::LoadModel(const std::string& name, std::function<void(engine::GameObject*)> done) {
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    GameAssets::LoadTemplate(name, [weak, name, done](GameAssets::Result res) {
        std::shared_ptr<GameFramework::UIObject> hold;
        PreViewUI* ui = Alive(weak, hold);
        if (!ui) return;
        engine::GameObject* go = res ? res->Instantiate(true) : nullptr;
        if (!go) {
            // A model that cannot load ends the preview's wait instead of keeping the mask up.
            CLog::Error("球预览模型加载失败:" + name);
            ui->ShowLoadingMask(false);
            return;
        }
        done(go);
    });
}

// First link of the loading chain. The role and the ball are requested only once the map is placed
// under the preview root, and from then on the two load independently and may arrive in either
// order.
void PreViewUI::LoadMap() {
    ShowLoadingMask(true);
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    LoadModel(kMapModel, [weak](engine::GameObject* go) {
        std::shared_ptr<GameFramework::UIObject> hold;
        PreViewUI* ui = Alive(weak, hold);
        if (!ui) return;
        ui->m_map = go;
        engine::Transform* root = ui->m_root.Get();
        if (!root) return;
        go->GetTransform()->SetParent(root, false);
        go->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        ui->ShowLoadingMask(false);
        ui->LoadRole();
        ui->LoadBall();
    });
}

void PreViewUI::LoadRole() {
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    LoadModel(kRoleModel, [weak](engine::GameObject* go) {
        std::shared_ptr<GameFramework::UIObject> hold;
        PreViewUI* ui = Alive(weak, hold);
        engine::Transform* root = ui ? ui->m_root.Get() : nullptr;
        if (!root) return;
        go->GetTransform()->SetParent(root, false);
        go->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        if (engine::Transform* canvas = go->GetTransform()->Find("Canvas")) canvas->GetGameObject()->SetActive(false);
        // The role holds the weapon currently in use, whereas the ball comes from the row the
        // screen was opened with, whether or not that row is equipped.
        if (auto* weapons = go->GetComponent<WeaponModel>()) weapons->GenerateCurrentWeapon(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Arms), false);
        ui->m_role = go;
        ui->ShowLoadingMask(false);
        // The ball may have arrived first; it leaves once the role stands.
        if (ui->m_ball && !ui->m_flight) ui->FlyBallToRole();
    });
    ShowLoadingMask(true);
}

void PreViewUI::LoadBall() {
    ShowLoadingMask(true);
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    LoadModel("ball/" + ballConfig->mod, [weak](engine::GameObject* go) {
        std::shared_ptr<GameFramework::UIObject> hold;
        PreViewUI* ui = Alive(weak, hold);
        if (!ui) return;
        // The handle is stored because the effect is closed separately from the ball object, in
        // PlayHit on the hit or in DropModels on closing.
        ui->m_ballEffect = GameFx::ShowEffect(ui->ballConfig->ownerEffect, go->GetTransform(), engine::Vector3::Zero());
        engine::Transform* root = ui->m_root.Get();
        if (!root) {
            engine::Object::Destroy(go);
            return;
        }
        go->GetTransform()->SetParent(root, false);
        go->GetTransform()->SetLocalPosition({kBallStartX, 1, 0});
        ui->m_ball = go;
        // Does nothing while the role is still loading; the role's callback then sees a ball
        // without a flight and launches it. Whichever model arrives second therefore starts the
        // flight.
        ui->FlyBallToRole();
        ui->ShowLoadingMask(false);
    });
}

// ---- Flight and hit --------------------------------------------------------------------------

bool PreViewUI::IsFlying() const { return m_flight && m_flight->IsActive(); }

// Needs both models and returns quietly if one is missing, which lets both load callbacks call it.
// Completion of the tween is what starts PlayHit, so without a flight the screen does not close by
// itself.
void PreViewUI::FlyBallToRole() {
    engine::GameObject* role = m_role.Get();
    engine::GameObject* ball = m_ball.Get();
    if (!role || !ball) return;
    const engine::Vector3 rolePos = role->GetTransform()->GetPosition();
    // Takes the role's x and z but a fixed world height of 1, so the ball aims above the role's
    // origin. With the preview root at the world origin, unrotated and unscaled, the ball goes
    // from (-15, 1, 0) to (0, 1, 0): level, 15 units in 0.3 seconds.
    const engine::Vector3 target{rolePos.x, 1, rolePos.z};
    engine::Transform* t = ball->GetTransform();
    const engine::Vector3 dir = target - t->GetPosition();
    // A direction of almost zero length gives no facing, so the ball then keeps its rotation.
    if (dir.Magnitude() > 1e-5f) t->SetRotation(engine::Quaternion::LookRotation(dir));
    if (m_flight && m_flight->IsActive()) m_flight->Kill(false);
    m_flight = platform::tween::Tweens::Move(t, target, flyTime);
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    m_flight->OnComplete([weak] {
        std::shared_ptr<GameFramework::UIObject> hold;
        if (Alive(weak, hold)) GameFramework::UpdateManager::Instance()->StartRoutine(PlayHit(weak));
    });
}

engine::Routine PreViewUI::PlayHit(std::weak_ptr<GameFramework::UIObject> weak) {
    {
        std::shared_ptr<GameFramework::UIObject> hold;
        PreViewUI* ui = Alive(weak, hold);
        if (!ui) co_return;
        ui->ShowLoadingMask(true);
        // The move takes 0.5 seconds by default against a hit delay of 0.3, so the camera is still
        // travelling for about 0.2 seconds when the hit shows.
        if (engine::Camera* camera = ui->m_camera.Get())
            ui->m_cameraMove = platform::tween::Tweens::LocalMove(camera->GetTransform(), {43, 17.5f, 20}, ui->cameraMoveTime);
    }
    co_await engine::WaitForSeconds(kHitDelay);
    float delay = 0;
    {
        std::shared_ptr<GameFramework::UIObject> hold;
        PreViewUI* ui = Alive(weak, hold);
        if (!ui) co_return;
        // The position must be read before the role is destroyed below; the hit effect is placed
        // at that point and stays after both models are gone.
        const engine::Vector3 at = ui->m_role ? ui->m_role->GetTransform()->GetPosition() : engine::Vector3::Zero();
        ui->m_hitEffect = GameFx::ShowEffect(ui->ballConfig->killEffect, at);
        AudioDefine::I()->PlaySound(AudioDefine::AudioCompositeType::Parallel, ui->ballConfig->killHit);
        ui->m_hit = true;
        ui->ShowLoadingMask(false);
        DestroyLater(ui->m_role);
        DestroyLater(ui->m_ball);
        GameFx::CloseEffect(ui->m_ballEffect);
        ui->m_ballEffect = GameFx::NoEffect;
        if (ui->m_flight && ui->m_flight->IsActive()) ui->m_flight->Kill(false);
        ui->m_flight.reset();
        // Copied to a local because `ui` is not valid outside this block, and the wait below
        // happens with the screen unlocked.
        delay = ui->closeDelay;
    }
    co_await engine::WaitForSeconds(delay);
    std::shared_ptr<GameFramework::UIObject> hold;
    if (PreViewUI* ui = Alive(weak, hold)) {
        AudioDefine::I()->PlayCloseUI();
        ui->ClosePreview();
    }
}

// ---- Closing ---------------------------------------------------------------------------------

void PreViewUI::OnMaskClick() {
    AudioDefine::I()->PlayCloseUI();
    ClosePreview();
}

// The flag is set before CloseSelf, so a repeated call returns at once, and from then on Alive
// treats the screen as gone: pending loads and a waiting PlayHit stop without touching it.
void PreViewUI::ClosePreview() {
    if (isClosing) return;
    isClosing = true;
    CloseSelf();
    DropModels();
}

// May run twice, from ClosePreview and again from Dispose. Every reference and effect handle is
// reset after use, so the second pass has nothing left from the first.
void PreViewUI::DropModels() {
    DestroyLater(m_role);
    DestroyLater(m_ball);
    GameFx::CloseEffect(m_ballEffect);
    m_ballEffect = GameFx::NoEffect;
    if (m_flight && m_flight->IsActive()) m_flight->Kill(false);
    m_flight.reset();
    DestroyLater(m_map);
    GameFx::CloseEffect(m_hitEffect);
    m_hitEffect = GameFx::NoEffect;
}

// Undoes what Awake did to the scene camera. The camera tween is killed first, since it could
// otherwise go on moving the camera after its pose is restored.
void PreViewUI::ReleaseView() {
    if (m_cameraMove && m_cameraMove->IsActive()) m_cameraMove->Kill(false);
    m_cameraMove.reset();
    if (engine::Camera* camera = m_camera.Get()) {
        camera->SetTargetTexture(nullptr);
        if (m_poseKept) {
            camera->GetTransform()->SetLocalPosition(m_camPosition);
            camera->GetTransform()->SetLocalRotation(m_camRotation);
        }
    }
    m_poseKept = false;
    // Camera and image both let go of the texture before it is destroyed, so neither is left
    // pointing at a released one.
    if (auto* raw = Get<engine::RawImage>("showRaw")) raw->SetTexture(nullptr);
    if (auto* texture = m_texture.Get()) engine::Object::Destroy(texture);
    m_texture = {};
}

// Also covers a screen disposed without ClosePreview: setting the flag stops late callbacks just
// the same. Both clean-up steps come before the base class's Dispose, as ReleaseView still looks
// up a control of this screen.
void PreViewUI::Dispose() {
    // Closed by the UI module too (a screen above it, the hall's return): the same clean-up.
    isClosing = true;
    DropModels();
    ReleaseView();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
