/*
 * Plays the icon burst for a currency gain. Both StartMove overloads turn the amount into an icon
 * count and hand a template to Burst, which scatters clones around the start point and starts one
 * Move routine for each. Move delays, flies, shrinks and destroys its clone. The overload with a
 * currency id also rolls the counter text while the icons are in flight.
 */
#include "game/screens/widgets/CurrencyTextController.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/data/RandomHelper.h"
#include "game/data/hub/GameDefine.h"
#include "game/support/MVRMathfTool.h"
#include "game/support/MVRObjectTool.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Proj_ylm {

using engine::Vector3;

// References that are already set are kept; the others are looked up by name below this object.
void CurrencyTextController::Awake() {
    engine::Transform* root = GetTransform();
    auto text = [root](engine::Ref<engine::Text>& ref, const char* name) {
        if (!ref) ref = MVRObjectTool::GetOutChild<engine::Text>(root, name);
    };
    auto find = [root](engine::Ref<engine::Transform>& ref, const char* name) {
        if (!ref) ref = MVRObjectTool::GetOutChild(root, name);
    };
    text(textGold, "textGold");
    text(textDiamond, "textDiamond");
    find(IconGoldClone, "IconGoldClone");
    find(IconDiamondClone, "IconDiamondClone");
    find(GoldIcon, "GoldIcon");
    find(DiamondIcon, "DiamondIcon");
}

// Upper bounds are inclusive: 50 gives 5 icons, 51 gives 10 and 401 gives 30. Zero and negative
// amounts also give 5, so callers that want none must check first.
int CurrencyTextController::GetSpawnEnergyCount(int amount) {
    if (amount <= 50) return 5;
    if (amount <= 110) return 10;
    if (amount <= 290) return 15;
    if (amount <= 400) return 20;
    return 30;
}

Vector3 CurrencyTextController::ToParentLocal(const Vector3& world) const {
    engine::Transform* parent = GetTransform()->GetParent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// Any id other than GoldID goes to the diamond icon. A missing icon yields the zero vector.
Vector3 CurrencyTextController::GetEndPosByType(int currencyId) const {
    engine::Transform* icon = currencyId == GameDefine::GoldID ? GoldIcon.Get() : DiamondIcon.Get();
    return icon ? ToParentLocal(icon->GetPosition()) : Vector3{};
}

// The template itself is moved to the start point and reset to unit scale before it is cloned.
void CurrencyTextController::Burst(engine::Transform* tpl, const Vector3& worldPosition, const Vector3& end, int count) {
    tpl->SetLocalScale({1, 1, 1});
    tpl->SetPosition(worldPosition);
    engine::Transform* parent = GetTransform()->GetParent();
    const Vector3 base = parent ? parent->InverseTransformPoint(tpl->GetPosition()) : tpl->GetPosition();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* clone = engine::GameObject::Instantiate(*tpl->GetGameObject(), parent);
        // Distance and angle are drawn separately for each clone, which puts it roughly 11 to 220
        // units from the base point.
        const float r = 1.1f * static_cast<float>(GameFramework::RandomHelper::Random(10, 200));
        const float a = static_cast<float>(GameFramework::RandomHelper::Random(0, 360)) * MVRMathfTool::Deg2Rad;
        engine::Transform* t = clone->GetTransform();
        t->SetLocalPosition({base.x + std::cos(a) * r, base.y + std::sin(a) * r, base.z});
        // The loop index staggers the departures, and the scattered position becomes the start of
        // the flight.
        StartRoutine(Move(i, engine::Ref<engine::Transform>(t), t->GetLocalPosition(), end, MoveAnimationLength));
    }
}

void CurrencyTextController::StartMove(const Vector3& worldPosition, int fromValue, int add, std::function<void()> /*onComplete*/,
                                       int currencyId) {
    const bool gold = currencyId == GameDefine::GoldID;
    engine::Text* text = gold ? textGold.Get() : textDiamond.Get();
    engine::Transform* tpl = gold ? IconGoldClone.Get() : IconDiamondClone.Get();
    const int n = GetSpawnEnergyCount(add);
    if (tpl) Burst(tpl, worldPosition, GetEndPosByType(currencyId), n);
    // The roll lasts about as long as the burst: 10 icons give 2 seconds, while the last one
    // leaves after 0.9 and, at the default length, flies for 1.
    if (text) MVRObjectTool::RollAnim(text, 0.1f * static_cast<float>(n) + 1, static_cast<float>(fromValue), static_cast<float>(add), nullptr);
}

void CurrencyTextController::StartMove(const Vector3& startWorld, const Vector3& endWorld, int amount) {
    // Needed because GetSpawnEnergyCount would still answer 5 here.
    if (amount <= 0) return;
    if (engine::Transform* tpl = IconGoldClone.Get()) Burst(tpl, startWorld, ToParentLocal(endWorld), GetSpawnEnergyCount(amount));
}

// The icon is held by a Ref and checked again after each wait, since it may be destroyed while the
// routine sleeps.
engine::Routine CurrencyTextController::Move(int index, engine::Ref<engine::Transform> icon, Vector3 start, Vector3 end, float length) {
    co_await engine::WaitForSeconds(static_cast<float>(index) * 0.1f);
    // A clone of an inactive template stays hidden until its turn comes.
    if (engine::Transform* t = icon.Get()) t->GetGameObject()->SetActive(true);
    const Vector3 control = start + offset;
    const double begin = engine::Time::TimeSinceStart();
    float elapsed = 0;
    while (elapsed <= length && icon.Get()) {
        // Updated before the position is set, so the pass that overshoots the length clamps x to 1
        // and places the icon at the curve's end value.
        elapsed = static_cast<float>(engine::Time::TimeSinceStart() - begin);
        const float x = length > 0 ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1.0f;
        const float p = std::clamp(IncreaseCurve.Evaluate(x), 0.0f, 1.0f);
        icon->SetLocalPosition(MVRMathfTool::GetBezierPoint(start, control, end, p));
        co_await engine::NextFrame();
    }
    engine::Transform* t = icon.Get();
    if (!t) co_return;
    engine::Ref<engine::GameObject> go(t->GetGameObject());
    platform::tween::Tweens::Scale(t, Vector3{0, 0, 0}, 0.2f)->OnComplete([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

} // namespace Proj_ylm
