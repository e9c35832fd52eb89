/*
 * Runs the connecting phase of one match card: PlayAnim starts an endless spin and a timer, the
 * timer calls ShowIcon, and ShowIcon reports to the screen through LoadComplete. Dispose ends
 * whichever of these is still pending, using the tween and timer id they share.
 */
#include "game/screens/match/MatchPlayerInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/kernel/TimeModule.h"
#include "game/data/hub/MVRModule.h"
#include "game/screens/match/MatchUI.h"
#include "game/support/MVRObjectTool.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Proj_ylm {

namespace tw = platform::tween;

MatchPlayerInfo::MatchPlayerInfo(engine::GameObject* card, MatchUI* owner, int roleId) : m_Obj(card), matchUI(owner), m_roleId(roleId) {
    if (!card) return;
    icon = MVRObjectTool::GetOutChild<engine::Image>(card, "icon");
    loadIcon = MVRObjectTool::GetOutChild<engine::Image>(card, "loadIcon");
}

void MatchPlayerInfo::ShowIcon() {
    MVRObjectTool::Hide(loadIcon.Get());
    MVRObjectTool::Show(icon.Get());
    if (spin) spin->Kill();
    spin.reset();
    // The timer has fired or was never started, so Dispose has none to remove.
    m_timerId = -1;
    if (matchUI) matchUI->LoadComplete();
}

void MatchPlayerInfo::PlayAnim(float randomTime) {
    MVRObjectTool::Hide(icon.Get());
    MVRObjectTool::Show(loadIcon.Get());
    if (engine::Image* mark = loadIcon.Get()) {
        engine::Ref<engine::Transform> t(mark->GetTransform());
        const float z0 = t->GetLocalEulerAngles().z;
        // Each loop adds 0 to 360 degrees to the resting angle: a mark at 30 turns from 30 to 390
        // and restarts without a jump.
        spin = tw::Tweens::To([] { return 0.0f; },
                              [t, z0](const float& turned) {
                                  if (!t) return;
                                  engine::Vector3 e = t->GetLocalEulerAngles();
                                  t->SetLocalEulerAngles({e.x, e.y, z0 + turned});
                              },
                              360.0f, 2.0f);
        spin->SetEase(tw::Ease::Linear).SetLoops(-1);
    }
    // The weak pointer keeps a pending timer from extending the card's life.
    std::weak_ptr<MatchPlayerInfo> weak = weak_from_this();
    m_timerId = MVRModule::Time()->AddFrameTimer(randomTime, true, [weak] {
        if (auto self = weak.lock()) self->ShowIcon();
    });
}

void MatchPlayerInfo::Dispose() {
    if (spin) spin->Kill();
    spin.reset();
    if (m_timerId != -1) MVRModule::Time()->RemoveFrameTimer(m_timerId);
    m_timerId = -1;
    // A ShowIcon that comes after this no longer counts on the screen.
    matchUI = nullptr;
    if (engine::GameObject* card = m_Obj.Get()) engine::Object::Destroy(card);
    m_Obj.Reset();
}

} // namespace Proj_ylm
