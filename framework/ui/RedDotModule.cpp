/*
 * Keeps one trigger and a list of badges per red-dot type, and redraws badges when a type is
 * notified. NotifyAll finds badges by the notified type but asks IsAnyShown about all types of
 * each badge, so a badge stays lit while another of its types still wants attention. Triggers are
 * created through the type registry, by Start or by an IsAnyShown call that finds them
 * unregistered.
 */
#include "framework/ui/RedDotModule.h"

#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"

#include <algorithm>

namespace GameFramework {

void RedDotModule::Init(const ObjectArray& /*args*/) {
    m_triggers.clear();
    m_items.clear();
    m_triggersRegistered = false;
    isInit = true;
    engine::Debug::Log("初始化RedDotModule完成");
    if (initCallback) initCallback();
}

void RedDotModule::RegisterTriggers() {
    // Set before the loop, so an IsAnyShown call made while a trigger is being created does not
    // start the registration again.
    m_triggersRegistered = true;
    auto& registry = engine::TypeRegistry::Instance();
    for (const engine::TypeInfo* type : registry.WithAttribute<RedDotTrigger>()) {
        const RedDotTrigger* attr = type->GetAttribute<RedDotTrigger>();
        engine::Debug::Log(type->fullName);
        if (attr->GameName != AppSetting::MineGameName) continue;
        std::unique_ptr<RedDotTriggerBase> trigger = registry.CreateAs<RedDotTriggerBase>(type->fullName);
        if (!trigger) continue;
        auto it = m_triggers.find(attr->RedDotType);
        if (it != m_triggers.end()) {
            engine::Debug::LogWarning("RedDotModule---注册红点触发器时，检测到有红点类型【" + std::to_string(attr->RedDotType) +
                                      "】有重复的触发器，程序将使用最新的触发器");
            it->second = std::move(trigger);
        } else {
            m_triggers.emplace(attr->RedDotType, std::move(trigger));
        }
    }
}

void RedDotModule::NotifyAll(int type, const RedDotArgsBase* args) {
    auto it = m_items.find(type);
    if (it == m_items.end()) return;
    // Walks a copy, because RefreshRedDot is virtual and an override may register or unregister
    // badges, which changes the list in m_items.
    std::vector<engine::Ref<RedDotItemBase>> items = it->second;
    for (const auto& ref : items) {
        RedDotItemBase* item = ref.Get();
        if (!item) continue;
        bool state = IsAnyShown(item->redDotTypes, args);
        if (state != item->m_lastState) {
            item->RefreshRedDot(state);
            item->m_lastState = state;
        }
    }
}

void RedDotModule::RegisterItem(const std::vector<int>* types, RedDotItemBase* item) {
    if (!types || !item) return;
    for (int type : *types) m_items[type].emplace_back(item);
}

// Entries whose badge is already gone are dropped in the same pass, whatever badge is being
// removed.
void RedDotModule::UnregisterItem(RedDotItemBase* item) {
    // A badge of several types leaves every list, not only the first that holds it.
    for (auto& [type, items] : m_items) std::erase_if(items, [item](const engine::Ref<RedDotItemBase>& r) { return !r || r == item; });
}

bool RedDotModule::IsAnyShown(const std::vector<int>& types, const RedDotArgsBase* args) {
    // A module made after the host started never gets its start hook: triggers come on first need.
    if (!m_triggersRegistered) RegisterTriggers();
    // Stops at the first trigger that answers yes, so later ones are not asked. A type without a
    // trigger counts as not shown.
    for (int type : types) {
        auto it = m_triggers.find(type);
        if (it != m_triggers.end() && it->second->ShowRedDot(args)) return true;
    }
    return false;
}

int RedDotModule::ItemCount(int type) const {
    auto it = m_items.find(type);
    if (it == m_items.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return static_cast<bool>(r); }));
}

} // namespace GameFramework
