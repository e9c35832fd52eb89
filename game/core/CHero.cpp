#include "game/core/CHero.h"

#include "engine/core/GameObject.h"
#include "game/core/BallModel.h"
#include "game/core/PlayerConst.h"
#include "game/core/PropModel.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/ConfigMgr.h"
#include "game/data/OnlineDataConfig.h"

namespace Proj_ylm {

void CHero::Awake() {
    CRole::Awake();
    if (auto* cc = _controller.Get())
        m_hitConnection = cc->OnControllerColliderHit([this](const engine::ControllerColliderHit& hit) { OnHit(hit); });
}

void CHero::RunDir(const engine::Vector3& dir) {
    _velocity.x = dir.x;
    _velocity.z = dir.z;
}

void CHero::ShieldAction() {
    auto s = ConfigMgr::I()->settingConfig;
    m_isAttack = true;
    m_guardLeft = s ? s->hitTheShuttleTime : 0.3f;
    Shield();
}

void CHero::GameContinue() {
    _curStateId = StateId::Idle;
    if (auto* cc = _controller.Get()) cc->SetEnabled(true);
    ChangeState(StateId::Idle);
}

void CHero::OnHit(const engine::ControllerColliderHit& hit) {
    if (!hit.gameObject || !hit.gameObject->CompareTag("Tag2")) return;
    PropModel* prop = hit.gameObject->GetComponentInParent<PropModel>();
    if (!prop || prop == _curProp.Get()) return;
    _curProp = prop;
    engine::Ref<PropModel> ref(prop);
    prop->CollisionEnter([this, ref](int type, bool ok) {
        if (!ok) return;
        if (type == static_cast<int>(PropEnum::Video)) {
            PlayerConst::wudi = true;
            m_invincibleLeft = static_cast<float>(OnlineDataConfig::I()->onlineInvincibleTime);
        }
        if (PropModel* p = ref.Get()) p->PickPropComplete();
        _curProp.Reset();
    });
}

void CHero::Step(float dt) {
    CRole::Step(dt);
    if (m_guardLeft > 0 && (m_guardLeft -= dt) <= 0) {
        m_isAttack = false;
        OverShield();
    }
    if (m_invincibleLeft > 0 && (m_invincibleLeft -= dt) <= 0) PlayerConst::wudi = false;
    if (PropModel* prop = _curProp.Get()) {
        const float d = engine::Vector3::Distance(prop->GetTransform()->GetPosition(), GetTransform()->GetPosition());
        if (d > prop->m_leaveDistance + 0.5f) {
            prop->CollisionExit();
            _curProp.Reset();
        }
    }
}

void CHero::BeAttack(BallModel* ball, const HitCallback& callback) {
    if (!ball || !callback) return;
    auto s = ConfigMgr::I()->settingConfig;
    const float d = engine::Vector3::Distance(ball->GetTransform()->GetPosition(), GetTransform()->GetPosition());
    if (m_isAttack && d < (s ? s->hitTheShuttleScope : 2.0f)) {
        Attack();
        callback(0);
    } else if (d < (s ? s->hitTheDieScope : 1.0f)) {
        if (PlayerConst::wudi) {
            Attack();
            callback(0);
            return;
        }
        callback(1);
        RazudGameCtrl::I()->ChangeGameState(RazudGameState::Pause, 0);
    } else {
        callback(2);
    }
}

} // namespace Proj_ylm
