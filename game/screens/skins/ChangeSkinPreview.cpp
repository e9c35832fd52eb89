// The skin shop's 3D preview: the role model with its weapon, the ball model with its effect,
// both under the scene's "ObjRoot" and drawn by "RawCam" into the screen's texture.
#include "game/screens/skins/ChangeSkinUI.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "framework/kernel/CLog.h"
#include "game/core/AnimatorModel.h"
#include "game/core/GameAssets.h"
#include "game/core/GameFx.h"
#include "game/core/WeaponModel.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/screens/skins/ChangeSkinMoveLogic.h"
#include "game/support/AudioDefine.h"
#include "game/support/SKTool.h"

#include <exception>

namespace Proj_ylm {

using GameFramework::CLog;

namespace {
const engine::Vector3 kRoleRootPosition{0.1f, -0.75f, 2.75f};
const engine::Vector3 kBallRootPosition{0.1f, 0.2f, 3.3f};

/// The ball effect's preview angles: x and y from the row's "x_y" text; a text that is not two
/// numbers shows the effect unturned.
engine::Vector3 ShowAngle(const BallConfig& row) {
    // The parser throws on text it cannot read. Catching it here costs a bad row its angle and a
    // log entry, but the ball still appears.
    try {
        return SKTool::ToVector3(row.showAngle, false);
    } catch (const std::exception&) {
        CLog::Error("球展示角度配置无效:ID" + std::to_string(row.id) + " " + row.showAngle);
        return engine::Vector3::Zero();
    }
}

/// The last segment of a template path: the name its instance bears.
std::string AssetName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
} // namespace


void ChangeSkinUI::ShowMask(bool show) const { SetActive("Mask", show); }

// Switches the camera and the two models between role view and ball view. Without a camera nothing
// is toggled. The models may still be loading, so each is checked, and the load callbacks compare
// nowType to set the visibility of a model that arrives later.
void ChangeSkinUI::IsShowRole(bool show) {
    engine::Camera* camera = m_camera.Get();
    if (!camera) return;
    if (show) {
        camera->SetFieldOfView(55);
        if (auto* role = m_roleModel.Get()) role->SetActive(true);
        if (auto* ball = m_ballModel.Get()) ball->SetActive(false);
        SetActive("roleDownIcon", true);
        // The circle moves the root that both models hang from, so a motion left running would
        // carry the role along.
        if (auto* logic = m_moveLogic.Get()) logic->StopBallAnim();
    } else {
        camera->SetFieldOfView(50);
        if (auto* role = m_roleModel.Get()) role->SetActive(false);
        if (auto* ball = m_ballModel.Get()) ball->SetActive(true);
        SetActive("roleDownIcon", false);
    }
}

// Loads a template and hangs an instance under the preview root. `done` receives the new object,
// or null when loading failed, in which case the mask has already been lowered. If the screen was
// disposed in the meantime, no instance is made and `done` is not called at all.
void ChangeSkinUI::LoadPreviewModel(const std::string& name, std::function<void(engine::GameObject*)> done) {
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // Undoes any turn a drag gave the previous model; the root is shared, so the next model would
    // inherit it.
    if (auto* root = m_objRoot.Get()) root->SetLocalRotation(engine::Quaternion::Identity());
    GameAssets::LoadTemplate(name, [weak, name, done](GameAssets::Result res) {
        auto self = weak.lock();
        auto* ui = self ? static_cast<ChangeSkinUI*>(self.get()) : nullptr;
        if (!ui || ui->m_isDispose) return;
        engine::GameObject* go = res ? res->Instantiate(true) : nullptr;
        if (!go) {
            // A model that cannot load ends its preview instead of keeping the mask up.
            CLog::Error("皮肤预览模型加载失败:" + name);
            ui->ShowMask(false);
            done(nullptr);
            return;
        }
        if (auto* root = ui->m_objRoot.Get()) {
            go->GetTransform()->SetParent(root, false);
            go->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        }
        done(go);
    });
}

// Shows the role for `row`, which may also be a weapon or skill row. Without fullRefresh a present
// model is kept and dressed again; otherwise a role row is needed, and its model is replaced when
// the name differs. Each way out of this method lowers the mask, except the asynchronous one,
// which leaves that to the load.
void ChangeSkinUI::LoadRolePreview(const Row& row, bool weaponFromInUse, bool fullRefresh) {
    if (!m_objRoot) return;
    ShowMask(true);
    if (!fullRefresh && m_roleModel) {
        // The ball's circle or a drag may have left the shared root moved or turned, so it is put
        // back even though the model stays.
        m_objRoot->SetLocalRotation(engine::Quaternion::Identity());
        m_objRoot->SetLocalPosition(kRoleRootPosition);
        ShowMask(false);
        DressRole(row, weaponFromInUse);
        return;
    }
    // A null row, or a weapon or skill row with no role model present, ends here, as neither names
    // a model to load.
    auto role = std::dynamic_pointer_cast<RoleConfig>(row);
    if (!role) {
        ShowMask(false);
        return;
    }
    bool replaced = false;
    // The instance's name is compared with the last segment of the template path, so a path ending
    // in "/hero" matches an object called "hero". Renaming the instance would force a reload at
    // each full refresh.
    if (engine::GameObject* old = m_roleModel.Get(); old && old->GetName() != AssetName(role->roleMod)) {
        engine::Object::DestroyImmediate(old);
        m_roleModel = {};
        replaced = true;
    }
    if (m_roleModel) {
        m_objRoot->SetLocalPosition(kRoleRootPosition);
        ShowMask(false);
        DressRole(row, weaponFromInUse);
        return;
    }
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    LoadPreviewModel(role->roleMod, [weak, row, weaponFromInUse, replaced](engine::GameObject* go) {
        auto self = weak.lock();
        if (!self || !go) return;
        auto* ui = static_cast<ChangeSkinUI*>(self.get());
        // A newer load that arrived first keeps its model.
        if (ui->m_roleModel) {
            engine::Object::Destroy(go);
            return;
        }
        go->GetTransform()->SetLocalEulerAngles({-3.22f, 150, 0});
        if (engine::Transform* canvas = go->GetTransform()->Find("Canvas")) canvas->GetGameObject()->SetActive(false);
        if (auto* controller = go->GetComponent<engine::CharacterController>()) controller->SetEnabled(false);
        ui->m_roleModel = go;
        // The attack is played when this load took the place of another role, not on the first
        // load of the screen.
        if (replaced)
            if (auto weapon = ConfigMgr::I()->GetWeaponcfg(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Arms))) PlayWeaponAttack(*weapon, go);
        if (auto* root = ui->m_objRoot.Get()) root->SetLocalPosition(kRoleRootPosition);
        // The ball tab may have opened while the role loaded.
        if (ui->nowType == ChangeSkinEnum::BallEffects) go->SetActive(false);
        ui->ShowMask(false);
        ui->DressRole(row, weaponFromInUse);
    });
}

// Puts a weapon in the role's hand: the equipped one, without an attack, or the one in `row`, with
// its attack. A skill row with weaponFromInUse false matches neither branch and leaves the weapon
// as it is.
void ChangeSkinUI::DressRole(const Row& row, bool weaponFromInUse) {
    engine::GameObject* role = m_roleModel.Get();
    auto* weapons = role ? role->GetComponent<WeaponModel>() : nullptr;
    if (!weapons) return;
    if (weaponFromInUse) {
        weapons->GenerateCurrentWeapon(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Arms), true);
    } else if (auto weapon = std::dynamic_pointer_cast<WeaponConfig>(row)) {
        weapons->GenerateCurrentWeapon(weapon->id, true);
        PlayWeaponAttack(*weapon, role);
    }
}

void ChangeSkinUI::PlayWeaponAttack(const WeaponConfig& weapon, engine::GameObject* role) {
    if (!role) return;
    auto* animator = role->GetOrAddComponent<AnimatorModel>();
    // The animator gets this weapon's shield and attack names before it is asked to play, so the
    // attack belongs to the weapon just shown.
    animator->GererateShieldNames(weapon.Shield);
    animator->GererateAttackNames(weapon.attack);
    animator->PlayAtkAnim();
    AudioDefine::I()->PlayWaveWeapon(weapon.id);
}

void ChangeSkinUI::DestroyBall() {
    // The effect was opened on the ball's transform, so it is closed before that transform is
    // destroyed. Clearing the handle and the model lets Dispose or the next load call this again
    // with nothing left to destroy.
    GameFx::CloseEffect(m_ballEffect);
    m_ballEffect = GameFx::NoEffect;
    if (engine::GameObject* ball = m_ballModel.Get()) engine::Object::DestroyImmediate(ball);
    m_ballModel = {};
}

// Replaces the ball preview with the one for `row`, which must not be null; RefreshSelected calls
// it after a successful cast.
void ChangeSkinUI::LoadBallPreview(const std::shared_ptr<BallConfig>& row) {
    if (!m_objRoot) return;
    ShowMask(true);
    DestroyBall();
    // Each load takes a number and the callback compares it with the newest. If ball A is load 1
    // and ball B load 2, a late A finds 1 against 2 and destroys its own instance, leaving the
    // mask to B.
    const int load = ++m_ballLoads;
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    LoadPreviewModel("ball/" + row->mod, [weak, row, load](engine::GameObject* go) {
        auto self = weak.lock();
        if (!self || !go) return;
        auto* ui = static_cast<ChangeSkinUI*>(self.get());
        if (load != ui->m_ballLoads) {
            engine::Object::Destroy(go);
            return;
        }
        if (auto* root = ui->m_objRoot.Get()) root->SetLocalPosition(kBallRootPosition);
        ui->m_ballModel = go;
        if (auto* renderer = go->GetComponent<engine::MeshRenderer>()) renderer->SetCastShadows(false);
        ui->m_ballEffect = GameFx::ShowEffect(row->ownerEffect, go->GetTransform(), ShowAngle(*row));
        // The player may have changed tabs during the load. The model is then kept but hidden,
        // ready for IsShowRole, and the circle is not started because it would move the root under
        // the role.
        if (ui->nowType != ChangeSkinEnum::BallEffects) {
            go->SetActive(false);
        } else if (auto* logic = ui->m_moveLogic.Get()) {
            logic->PlayBallMove(row->killEffect, kBallRootPosition.x, kBallRootPosition.y, kBallRootPosition.z);
        }
        ui->ShowMask(false);
    });
}

} // namespace Proj_ylm
