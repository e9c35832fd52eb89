/*
 * Starts the tweens for one screen animation and then waits out their duration, so a caller
 * awaiting the routine resumes about when they finish. The tweens run on their own; the routine
 * holds no handle to them.
 */
#include "framework/ui/UIUtils.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/kernel/CLog.h"
#include "platform/tween/Tweens.h"

namespace GameFramework {

namespace tw = platform::tween;

engine::Routine UIUtils::ObjectAnim(engine::GameObject* target, EUIAnim anim, float time) {
    if (anim == EUIAnim::None || !target) co_return;
    engine::Ref<engine::GameObject> ref(target);
    switch (anim) {
    case EUIAnim::FadeIn:
    case EUIAnim::FadeOut: {
        bool in = anim == EUIAnim::FadeIn;
        if (auto* group = target->GetComponent<engine::CanvasGroup>()) {
            CLog::UILog("target[" + target->GetName() + "]找到了CanvasGroup，优先使用CanvasGroup控制UI渐隐");
            tw::Tweens::Fade(group, in ? 1.0f : 0.0f, time)->From(in ? 0.0f : 1.0f);
        } else {
            std::vector<engine::Graphic*> graphics = target->GetComponentsInChildren<engine::Graphic>();
            for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
                engine::Graphic* g = *it;
                // The present alpha is the end value: a graphic at 0.6 fades from 0 to 0.6, not to
                // 1, and keeps its designed transparency.
                if (in) tw::Tweens::Fade(g, g->GetColor().a, time)->From(0.0f);
                else tw::Tweens::Fade(g, 0.0f, time);
            }
        }
        break;
    }
    case EUIAnim::ScaleIn: {
        engine::Transform* t = target->GetTransform();
        // The end value is the scale at the time of the call, so the target must already have its
        // final size.
        tw::Tweens::Scale(t, t->GetLocalScale(), time)->From(engine::Vector3::Zero()).SetEase(tw::Ease::OutBack);
        break;
    }
    case EUIAnim::ScaleOut:
        tw::Tweens::Scale(target->GetTransform(), engine::Vector3::Zero(), time)->SetEase(tw::Ease::InBack);
        break;
    default:
        // Kinds without a tween here end at once, skipping the wait below.
        co_return;
    }
    co_await engine::WaitForSeconds(time);
}

} // namespace GameFramework
