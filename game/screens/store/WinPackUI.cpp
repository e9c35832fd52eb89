// The win pack.
// Sections: set-up; slots; preview; grant and disposal.
#include "game/screens/store/WinPackUI.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "framework/kernel/CLog.h"
#include "game/core/GameFx.h"
#include "game/core/GameUI.h"
#include "game/core/WeaponModel.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/purchase/PackGrant.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/screens/store/PackSkinSlot.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/screens/widgets/ScreenPart.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/support/AudioDefine.h"
#include "game/support/MVRObjectTool.h"
#include "game/support/MVRStringTool.h"

namespace Proj_ylm {

using GameFramework::CLog;

// ---- Set-up ----------------------------------------------------------------------------------

WinPackUI::WinPackUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

// Reads the three offered skins, checks them, wires the video button, then fills the slots and
// starts the preview. The order counts: the later steps rely on the ids having been checked.
void WinPackUI::InitializeComponent() {
    OnClick(this, "closeBtn", [](WinPackUI& ui) { ui.ClickClose(); });
    MVRGameDataManage* game = MVRModule::GameData();
    // Slots, preview and grant all work from these copies, so the player receives the skins that
    // were shown even if the saved offer changes meanwhile.
    m_roleId = game->WinPackRoleCfgId();
    m_weaponId = game->WinPackWeaponCfgId();
    m_ballId = game->WinPackBallCfgId();
    ConfigMgr* config = ConfigMgr::I();
    // One missing row is enough to refuse the whole pack. The video button is not wired yet, so
    // this path cannot lead to a grant.
    if (!config->GetRolecfg(m_roleId) || !config->GetWeaponcfg(m_weaponId) || !config->GetBallcfg(m_ballId)) {
        // No offer to show: nothing is granted from it.
        CLog::Error("胜利礼包配置不存在，关闭界面 role=[" + std::to_string(m_roleId) + "] weapon=[" + std::to_string(m_weaponId) +
                    "] ball=[" + std::to_string(m_ballId) + "]");
        CloseSelf();
        return;
    }
    videoBtn = ScreenPart<UIVideoBtn>(*this, "videoBtn");
    infoRawIma = ScreenPart<engine::RawImage>(*this, "infoRawIma");
    if (videoBtn) {
        videoBtn->AddVideoBtnEvent([](bool) { AudioDefine::I()->PlayBtnClick(); });
        // The video may end after the window is gone. Locking keeps the window alive for the
        // length of the call, and the flag turns away one that is disposed but still referenced.
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        videoBtn->AddVideoPlayCallBack([weak](bool success) {
            if (auto self = weak.lock())
                if (!self->m_isDispose) static_cast<WinPackUI*>(self.get())->OnVideoResult(success);
        });
    }
    ShowSlots();
    StartPreview();
}

void WinPackUI::ClickClose() {
    AudioDefine::I()->PlayCloseUI();
    CloseSelf();
}

// ---- Slots -----------------------------------------------------------------------------------

void WinPackUI::ShowSlots() {
    // Without the group or a first child to copy, the method returns before m_slots is indexed,
    // and the window opens with no slots filled.
    engine::GameObject* group = ScreenPart(*this, "ItemGroup");
    engine::Transform* parent = group ? group->GetTransform() : nullptr;
    if (!parent || parent->GetChildCount() == 0) return;
    engine::GameObject* first = parent->GetChild(0)->GetGameObject();
    m_slots.emplace_back(first);
    // The copies are made before any slot is filled, so both start from the plain template. Index
    // 0 is the original child and indexes 1 and 2 are its copies, matching the role, weapon and
    // ball below.
    for (int i = 0; i < 2; ++i) m_slots.emplace_back(engine::GameObject::Instantiate(*first, parent));
    PackSkinSlot::Show(m_slots[0]->GetTransform(), YLMPropType::RoleType, m_roleId);
    PackSkinSlot::Show(m_slots[1]->GetTransform(), YLMPropType::WeaponType, m_weaponId);
    PackSkinSlot::Show(m_slots[2]->GetTransform(), YLMPropType::BallType, m_ballId);
}

// ---- Preview ---------------------------------------------------------------------------------

void WinPackUI::StartPreview() {
    // The preview is optional: without the scene's camera the method stops here, and the video
    // offer still works.
    engine::GameObject* camObj = engine::GameObject::Find("RawCam");
    engine::Camera* cam = camObj ? camObj->GetComponent<engine::Camera>() : nullptr;
    if (!cam) {
        CLog::Log("胜利礼包：场景中没有RawCam，不显示预览");
        return;
    }
    m_cam = cam;
    // Both models hang below this object. If it is missing, m_objRoot stays empty and the two
    // Place methods log an error and discard their models.
    if (engine::Transform* root = MVRObjectTool::GetOutChild(camObj->GetTransform(), "ObjRoot")) m_objRoot = root;
    if (auto* light = MVRObjectTool::GetOutChildCompent<engine::Light>(camObj, "Light")) {
        engine::Transform* t = light->GetTransform();
        t->SetLocalPosition({1.083f, 0.489f, 0.15f});
        t->SetLocalEulerAngles({0, -26.78f, 2.23f});
        light->SetIntensity(2.5f);
    }
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(1.35f);
    // The camera draws into this texture and the window's image displays it. The window made it,
    // so Dispose has to destroy it.
    m_texture = engine::Asset::Adopt(std::make_unique<engine::Texture2D>("WinPackUI", kTextureSize, kTextureSize));
    cam->SetTargetTexture(m_texture.Get());
    if (infoRawIma) infoRawIma->SetTexture(m_texture.Get());

    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // Turns a Place method into a load callback. Models may arrive after the window has closed,
    // and then nobody else would hold the result, so the callback releases it; otherwise the
    // method takes it over.
    auto deliver = [weak](void (WinPackUI::*place)(GameAssets::Result)) {
        return [weak, place](GameAssets::Result result) {
            auto self = weak.lock();
            if (!self || self->m_isDispose) {
                GameAssets::Release(result);
                return;
            }
            (static_cast<WinPackUI*>(self.get())->*place)(std::move(result));
        };
    };
    const auto role = ConfigMgr::I()->GetRolecfg(m_roleId);
    GameAssets::LoadTemplate(role ? role->roleMod : std::string(), deliver(&WinPackUI::PlaceRole));
    // The row is used without a null test because InitializeComponent has already closed the
    // window for a missing one. A mod of "b1" loads "ball/b1".
    const auto ball = ConfigMgr::I()->GetBallcfg(m_ballId);
    GameAssets::LoadTemplate("ball/" + ball->mod, deliver(&WinPackUI::PlaceBall));
}

void WinPackUI::PlaceRole(GameAssets::Result result) {
    // Stored before any check, so that Dispose releases the loaded asset even when placing the
    // model fails.
    m_roleRes = result;
    engine::Transform* root = m_objRoot.Get();
    engine::GameObject* model = result ? result->Instantiate(true) : nullptr;
    if (!model || !root) {
        CLog::Error("胜利礼包：角色模型加载失败 role=[" + std::to_string(m_roleId) + "]");
        // The model exists but has no root to stand under. m_role is not set yet, so Dispose would
        // not find it and it must be destroyed here.
        if (model) engine::Object::Destroy(model);
        return;
    }
    m_role = model;
    engine::Transform* t = model->GetTransform();
    t->SetParent(root, false);
    t->SetLocalPosition(engine::Vector3::Zero());
    // Only this method sets the root's rotation and position. The ball hangs below the same root,
    // so it takes up the same placement whichever model arrives first.
    root->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalEulerAngles({3, 150, 0});
    // The model only stands for display, so its own canvas is hidden and its character controller
    // switched off.
    if (engine::Transform* canvas = t->Find("Canvas")) canvas->GetGameObject()->SetActive(false);
    if (auto* controller = model->GetComponentInChildren<engine::CharacterController>(true)) controller->SetEnabled(false);
    root->SetLocalPosition({-0.45f, -0.9f, 2.75f});
    // The weapon gets no load of its own here: the role's weapon component is given the pack's
    // weapon id.
    if (auto* weapon = model->GetComponentInChildren<WeaponModel>(true)) weapon->GenerateCurrentWeapon(m_weaponId, true);
}

// Follows the same ownership rules as PlaceRole: the result is kept first, and a model that cannot
// be placed is destroyed at once. The row is needed as well, for the effect and the display angle.
void WinPackUI::PlaceBall(GameAssets::Result result) {
    m_ballRes = result;
    engine::Transform* root = m_objRoot.Get();
    engine::GameObject* model = result ? result->Instantiate(true) : nullptr;
    const auto cfg = ConfigMgr::I()->GetBallcfg(m_ballId);
    if (!model || !root || !cfg) {
        CLog::Error("胜利礼包：球模型加载失败 ball=[" + std::to_string(m_ballId) + "]");
        if (model) engine::Object::Destroy(model);
        return;
    }
    m_ball = model;
    engine::Transform* t = model->GetTransform();
    t->SetParent(root, false);
    // Relative to the root. Once PlaceRole has set the root to (-0.45, -0.9, 2.75) without
    // rotation, and at unit scale, the ball stands at (0.55, 0.6, 2.75) in the space of the root's
    // parent.
    t->SetLocalPosition({1, 1.5f, 0});
    for (auto* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetCastShadows(false);
    // The handle is kept because Dispose closes the effect separately from the ball it is attached
    // to.
    m_effect = GameFx::ShowEffect(cfg->ownerEffect, t);
    // The angle is stored as comma-separated text, so "0,90,0" turns the ball by 90 about y.
    t->SetLocalEulerAngles(MVRStringTool::StringToVector3(cfg->showAngle, ','));
    t->SetLocalScale({0.45f, 0.45f, 0.45f});
}

// ---- Grant and disposal ----------------------------------------------------------------------

void WinPackUI::OnVideoResult(bool success) {
    // A failed or cancelled video changes nothing: the window stays open with its button and the
    // player can try again.
    if (!success) return;
    // Hidden before the grants, so the button cannot be tapped for another video while the pack is
    // being given out.
    if (videoBtn) videoBtn->GetGameObject()->SetActive(false);
    // Each grant sends "AddSkinProp", which ends the offer; the ids were read at opening.
    PackGrant::GrantSkin(YLMPropType::RoleType, m_roleId);
    PackGrant::GrantSkin(YLMPropType::WeaponType, m_weaponId);
    PackGrant::GrantSkin(YLMPropType::BallType, m_ballId);
    // Lists the three skins with a count of 1 each. The window's own ids are still needed here, so
    // it closes only afterwards.
    GameUI::OpenUI("GetPropUI", GameFramework::ObjectArray{std::vector<GetPropUIData>{
                                    {YLMPropType::RoleType, m_roleId, 1}, {YLMPropType::BallType, m_ballId, 1}, {YLMPropType::WeaponType, m_weaponId, 1}}});
    CloseSelf();
}

// Must cope with a window that closed during set-up or before its models arrived, so the objects
// it destroys and the effect are each tested first. Users of the texture let go of it before it is
// destroyed, and the models are destroyed before their loaded assets are released.
void WinPackUI::Dispose() {
    m_slots.clear();
    // The camera belongs to the scene and outlives the window, so it must not keep a texture that
    // is destroyed below.
    if (auto* cam = m_cam.Get()) cam->SetTargetTexture(nullptr);
    if (auto* role = m_role.Get()) engine::Object::Destroy(role);
    if (auto* ball = m_ball.Get()) engine::Object::Destroy(ball);
    // -1 means that no effect was started, or that it is already closed.
    if (m_effect != -1) GameFx::CloseEffect(m_effect);
    m_effect = -1;
    GameAssets::Release(m_roleRes);
    GameAssets::Release(m_ballRes);
    // The image gives up the texture before the next line destroys it.
    if (infoRawIma) infoRawIma->SetTexture(nullptr);
    if (auto* texture = m_texture.Get()) engine::Object::Destroy(texture);
    m_texture = {};
    // Drops the callbacks added during set-up, before the base class takes the window down.
    if (videoBtn) videoBtn->RemoveVideoBtnListeners();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
