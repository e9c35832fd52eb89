/*
 * Runs a pick-up from the hero's arrival to its respawn. CollisionEnter starts a timer that fills
 * the progress image and ends in PickUp, which pays out gold or starts the video; a successful
 * video comes back through OnVideoResult. Both report through the callback stored on entry, and
 * PickPropComplete then hides or destroys the object. Reset returns it to idle when the hero
 * leaves, when it is enabled or when the match moves past Start. Init must run first, since
 * without a config CollisionEnter does nothing.
 */
#include "game/core/PropModel.h"

#include "engine/physics/BoxCollider.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/CHero.h"
#include "game/core/GameFx.h"
#include "game/core/InvincibilityPropModel.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/core/IModelVideoBtn.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

namespace {
// Adding and removing the listener both build their handler here, so that owner and name are the
// same; OnDestroy passes an empty function, as it only needs the match.
EventHandler StateHandler(PropModel* self, std::function<void(const GameFramework::ObjectArray*)> fn) {
    return EventHandler::From(self, "PropModel.OnGameState", std::move(fn));
}
} // namespace

void PropModel::Awake() {
    if (engine::Transform* t = GetTransform()->Find(disObjPath)) _disObj = t->GetGameObject();
    if (engine::Transform* t = GetTransform()->Find(commonObjPath)) _commonObj = t->GetGameObject();
    if (engine::Transform* t = GetTransform()->Find(commonImgPath)) _commonImg = t->GetGameObject()->GetComponent<engine::Image>();
    // A positive preset is kept. Otherwise a box of 1 by 0.5 in x and z gives 1.5, the same as the
    // fallback without a box.
    if (m_leaveDistance <= 0) {
        auto* box = GetGameObject()->GetComponent<engine::BoxCollider>();
        m_leaveDistance = box ? box->GetSize().x + box->GetSize().z : 1.5f;
    }
    for (engine::Component* c : GetGameObject()->GetComponents<engine::Component>())
        if (dynamic_cast<IModelVideoBtn*>(c)) {
            _videoBtn = c;
            break;
        }
    if (IModelVideoBtn* btn = VideoBtn()) {
        // The callback may come late, so it holds a Ref and checks it instead of using a bare
        // this.
        engine::Ref<PropModel> self(this);
        btn->AddVideoPlayCallBack([self](bool ok) {
            if (PropModel* p = self.Get()) p->OnVideoResult(ok);
        });
    }
    MsgDispatcher::AddEventListener("RazudGameState", StateHandler(this, [this](const GameFramework::ObjectArray* a) { OnGameState(a); }));
    _listening = true;
}

IModelVideoBtn* PropModel::VideoBtn() const { return dynamic_cast<IModelVideoBtn*>(_videoBtn.Get()); }

void PropModel::OnEnable() { Reset(); }

void PropModel::OnDestroy() {
    RemoveTimers();
    if (_listening) MsgDispatcher::RemoveEventListener("RazudGameState", StateHandler(this, {}));
    _listening = false;
}

void PropModel::Update() {
    // A fixed turn per Update, not scaled by frame time.
    if (CurPropConfig && CurPropConfig->Type() == PropEnum::Gold)
        GetTransform()->SetLocalRotation(GetTransform()->GetLocalRotation() * engine::Quaternion::Euler(0, 1, 0));
}

void PropModel::OnGameState(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    // Compares by the order of the enum: Start and the states before it leave a pick under way
    // alone.
    if (const auto* s = (*args)[0].As<RazudGameState>(); s && *s > RazudGameState::Start) Reset();
}

void PropModel::Init(std::shared_ptr<PropConfig> cfg) {
    CurPropConfig = std::move(cfg);
    // The config must not be null. Video offers take their cooldown from the online data, other
    // types from refTime; -1 means that PickPropComplete destroys the object instead of hiding it.
    _refreshTime = CurPropConfig->Type() == PropEnum::Video ? static_cast<float>(OnlineDataConfig::I()->onlineInvincibleCD)
                                                            : CurPropConfig->refTime;
}

void PropModel::CollisionEnter(PickCallback callback) {
    // _isPicking stays set after the pick itself, until Reset or Reappear, so standing still does
    // not start a second one.
    if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start || _isPicking || !CurPropConfig) return;
    if (CurPropConfig->id == 2) GameCtrl::I()->TempData->TriggerInvincibleProgNum += 1;
    _isPicking = true;
    _pickCallback = std::move(callback);
    // An instant pick shows no progress, and returning here keeps the division by pickTime below
    // away from zero.
    if (CurPropConfig->pickTime <= 0) {
        PickUp();
        return;
    }
    if (_disObj) _disObj->SetActive(false);
    if (_commonObj) _commonObj->SetActive(true);
    engine::Ref<PropModel> self(this);
    const float pickTime = CurPropConfig->pickTime;
    _pickTimerId = MVRModule::Time()->AddFrameTimer(
        pickTime, true,
        [self] {
            if (PropModel* p = self.Get()) p->PickUp();
        },
        [self, pickTime](float elapsed) {
            // With a pickTime of 2, 0.5 seconds fill the image to 0.25.
            if (PropModel* p = self.Get()) p->SetFill(elapsed / pickTime);
        });
}

void PropModel::CollisionExit() {
    Reset();
}

void PropModel::PickUp() {
    // Reached both from the timer's end and directly from CollisionEnter, where the id is still
    // -1.
    if (_pickTimerId != -1) MVRModule::Time()->RemoveFrameTimer(_pickTimerId);
    _pickTimerId = -1;
    if (!CurPropConfig) return;
    if (CurPropConfig->Type() == PropEnum::Video) {
        // Nothing is reported yet: the callback waits for the video's result.
        if (IModelVideoBtn* btn = VideoBtn()) btn->ClickVideoBtn();
    } else if (CurPropConfig->Type() == PropEnum::Gold) {
        // Copied before the callback, which may hide or destroy this object through
        // PickPropComplete; the lines after it use no members.
        const int cnt = CurPropConfig->cnt;
        GameFx::PlaySound(166);
        if (_pickCallback) _pickCallback(static_cast<int>(PropEnum::Gold), true);
        MVRModule::GameData()->SetGold(cnt, GoodType::Game, "gold3");
        if (CHero* hero = RoleCtrl::I()->Player()) hero->ShowGoldSceneUI(GameDefine::GoldID, cnt);
        GameCtrl::I()->TempData->GamePickUpGoldNum += cnt;
    }
}

void PropModel::OnVideoResult(bool success) {
    // A failed video reports nothing. Reset does not clear the callback, so a success arriving
    // after the hero has left is still passed on.
    if (success && _pickCallback) _pickCallback(static_cast<int>(PropEnum::Video), true);
}

void PropModel::PickPropComplete() {
    if (_refreshTime == -1) {
        // The timers belong to the time module, not to this object, so they are removed before it
        // goes.
        RemoveTimers();
        engine::Object::Destroy(GetGameObject());
        return;
    }
    GetGameObject()->SetActive(false);
    engine::Ref<PropModel> self(this);
    // Runs in the time module, so it does not depend on this object's own Update while hidden.
    _refreshTimerId = MVRModule::Time()->AddFrameTimer(_refreshTime, true, [self] {
        if (PropModel* p = self.Get()) p->Reappear();
    });
}

void PropModel::Reappear() {
    // Cleared before activation, so a Reset run from OnEnable finds no finished timer to remove.
    _refreshTimerId = -1;
    _isPicking = false;
    GetGameObject()->SetActive(true);
}

void PropModel::SetFill(float amount) {
    _fillAmount = amount;
    if (engine::Image* img = _commonImg.Get()) img->SetFillAmount(amount);
}

void PropModel::Reset() {
    _isPicking = false;
    SetFill(0);
    if (_disObj) _disObj->SetActive(true);
    if (_commonObj) _commonObj->SetActive(false);
    // Leaving early discards the progress; the next entry starts a full pickTime again.
    if (_pickTimerId != -1) MVRModule::Time()->RemoveFrameTimer(_pickTimerId);
    _pickTimerId = -1;
    // A hidden pick-up keeps its respawn timer: only a reappearance ends it.
    if (GetGameObject()->ActiveSelf()) {
        if (_refreshTimerId != -1) MVRModule::Time()->RemoveFrameTimer(_refreshTimerId);
        _refreshTimerId = -1;
    }
}

void PropModel::RemoveTimers() {
    if (_pickTimerId != -1) MVRModule::Time()->RemoveFrameTimer(_pickTimerId);
    if (_refreshTimerId != -1) MVRModule::Time()->RemoveFrameTimer(_refreshTimerId);
    // Both ids return to -1, meaning no timer, so a second call does nothing.
    _pickTimerId = _refreshTimerId = -1;
}

void InvincibilityPropModel::Init(std::shared_ptr<PropConfig> cfg) {
    PropModel::Init(std::move(cfg));
    // Looked up on the first Init and reused later; the text is still kept in m_timeText when
    // there is no label.
    if (!_timeTxt)
        if (engine::Transform* t = GetTransform()->Find(timeTxtPath)) _timeTxt = t->GetGameObject()->GetComponent<engine::Text>();
    m_timeText = std::to_string(OnlineDataConfig::I()->onlineInvincibleTime) + "s";
    if (engine::Text* label = _timeTxt.Get()) label->SetText(m_timeText);
}

} // namespace Proj_ylm
