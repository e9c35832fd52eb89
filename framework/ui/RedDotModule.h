#pragma once

#include "engine/core/Object.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/ui/RedDotItemBase.h"
#include "framework/ui/RedDotTrigger.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace GameFramework {

/// The framework's red-dot module: triggers by type (found through the RedDotTrigger
/// attribute of registered classes of the current game) and the badges registered under each
/// type. Made on first request; priority 25.
class RedDotModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.RedDotModule")

public:
    int Priority() const override { return ModulePriority::RedDotModule; }
    /// Forgets every trigger and badge and completes.
    void Init(const ObjectArray& args) override;
    /// Registers the triggers.
    void Start() override { RegisterTriggers(); }
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}

    /// Re-evaluates every live badge registered under `type`.
    void NotifyAll(int type, const RedDotArgsBase* args);
    void RegisterItem(const std::vector<int>* types, RedDotItemBase* item);
    /// Removes the badge from every type list that holds it.
    void UnregisterItem(RedDotItemBase* item);
    /// Whether any of the types has a trigger that says show.
    bool IsAnyShown(const std::vector<int>& types, const RedDotArgsBase* args);
    /// Creates the triggers of the current game's marked classes, the last one of a type winning.
    void RegisterTriggers();

    /// Badges registered under a type (live ones).
    int ItemCount(int type) const;

private:
    std::map<int, std::unique_ptr<RedDotTriggerBase>> m_triggers;
    std::map<int, std::vector<engine::Ref<RedDotItemBase>>> m_items;
    bool m_triggersRegistered = false;
};

} // namespace GameFramework
