#pragma once

#include "engine/core/Object.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/IControl.h"
#include "game/data/meta/RedDotArgsBase.h"
#include "game/data/meta/RedDotTriggerBase.h"
#include "game/data/meta/RedDotType.h"

#include <map>
#include <memory>
#include <vector>

namespace Proj_ylm {

class RedDotItemBase;

/// The badge controller: one condition per badge type and, per type, the badges on screen
/// watching it. A notification re-evaluates every live badge of the type.
class RedDotCtr : public GameFramework::ControlBase<RedDotCtr> {
public:
    /// Clears both maps and registers the five conditions.
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    /// Registers the five conditions in type order.
    void RegisterRedDot();
    /// Adds the condition of `type`; a second one replaces the first (with a warning).
    void RegisterTrigger(RedDotType type, std::shared_ptr<RedDotTriggerBase> trigger);
    /// Appends the badge to the list of every type it names.
    void RegisterRedDot(const std::vector<RedDotType>* types, RedDotItemBase* item);
    /// Whether any of the types' conditions shows.
    bool Check(const std::vector<RedDotType>& types, const RedDotArgsBase* args = nullptr) const;
    bool CheckType(RedDotType type) const { return triggerDic.count(type) != 0; }
    /// Re-evaluates the live badges of `type`; only changes are applied.
    void NotifyAll(RedDotType type, const RedDotArgsBase* args = nullptr);
    /// Removes the badge from every list that holds it.
    void UnregisterRedDot(RedDotItemBase* item);

    /// Badges listed under `type`, dead entries included.
    int ItemCount(RedDotType type) const;

private:
    std::map<RedDotType, std::shared_ptr<RedDotTriggerBase>> triggerDic;
    std::map<RedDotType, std::vector<engine::Ref<RedDotItemBase>>> itemDic;
};

} // namespace Proj_ylm
