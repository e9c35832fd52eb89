#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace engine {
class Text;
}

namespace Proj_ylm {

/// A burst of currency icons that fly along curves from the place of a gain to the counter,
/// while the counter's number rolls to the new balance. Positions are in the local space of
/// the controller's parent, under which the icons are cloned.
class CurrencyTextController : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.CurrencyTextController")

public:
    engine::Ref<engine::Text> textGold;
    engine::Ref<engine::Text> textDiamond;
    engine::Ref<engine::Transform> IconGoldClone;
    engine::Ref<engine::Transform> IconDiamondClone;
    engine::Ref<engine::Transform> GoldIcon;     ///< where gold icons fly to
    engine::Ref<engine::Transform> DiamondIcon;  ///< where diamond icons fly to
    engine::Vector3 offset{0, 300, 0};           ///< added to a flight's start: its control point
    engine::AnimationCurve IncreaseCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float MoveAnimationLength = 1;  ///< flight time, seconds

    /// The burst for one gain of `add` from the balance `fromValue` (the action is not used).
    void StartMove(const engine::Vector3& worldPosition, int fromValue, int add, std::function<void()> onComplete, int currencyId);
    /// A gold burst to `endWorld` without a counter roll; nothing for an amount of 0 or less.
    void StartMove(const engine::Vector3& startWorld, const engine::Vector3& endWorld, int amount);
    /// Icons for an amount: 5, 10, 15, 20 or 30.
    static int GetSpawnEnergyCount(int amount);
    /// The counter icon of the currency, in the parent's local space.
    engine::Vector3 GetEndPosByType(int currencyId) const;
    /// One icon's flight.
    engine::Routine Move(int index, engine::Ref<engine::Transform> icon, engine::Vector3 start, engine::Vector3 end, float length);

protected:
    /// References left unset are found below the controller by their field names.
    void Awake() override;

private:
    engine::Vector3 ToParentLocal(const engine::Vector3& world) const;
    void Burst(engine::Transform* tpl, const engine::Vector3& worldPosition, const engine::Vector3& end, int count);
};

} // namespace Proj_ylm
