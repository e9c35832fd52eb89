/*
 * Decides which badges are lit by linking two maps keyed by badge type: one holds the condition of
 * each type, the other the badges watching it. OnInit fills the conditions, and badges add
 * themselves later under each type they name. NotifyAll then walks the badges of one type, asks
 * Check about everything each badge watches, and touches only those whose state changed.
 */
#include "game/data/meta/RedDotCtr.h"

#include "engine/log/Debug.h"
#include "game/data/meta/RedDotItemBase.h"
#include "game/data/meta/RedDotTrigger_SkinBall.h"
#include "game/data/meta/RedDotTrigger_SkinRole.h"
#include "game/data/meta/RedDotTrigger_SkinSkill.h"
#include "game/data/meta/RedDotTrigger_SkinWeapon.h"
#include "game/data/meta/RedDotTrigger_Store.h"

#include <algorithm>
#include <string>

namespace Proj_ylm {

namespace {

const char* NameOf(RedDotType type) {
    switch (type) {
    case RedDotType::SkinRole: return "SkinRole";
    case RedDotType::SkinWeapon: return "SkinWeapon";
    case RedDotType::SkinSkill: return "SkinSkill";
    case RedDotType::SkinBall: return "SkinBall";
    case RedDotType::Store: return "Store";
    }
    return "";
}

} // namespace

void RedDotCtr::OnInit() {
    // Emptying the maps first lets a repeated OnInit register its conditions without the duplicate
    // warning.
    triggerDic.clear();
    itemDic.clear();
    RegisterRedDot();
}

void RedDotCtr::OnDispose() {
    triggerDic.clear();
    itemDic.clear();
}

void RedDotCtr::RegisterRedDot() {
    RegisterTrigger(RedDotType::SkinRole, std::make_shared<RedDotTrigger_SkinRole>());
    RegisterTrigger(RedDotType::SkinWeapon, std::make_shared<RedDotTrigger_SkinWeapon>());
    RegisterTrigger(RedDotType::SkinSkill, std::make_shared<RedDotTrigger_SkinSkill>());
    RegisterTrigger(RedDotType::SkinBall, std::make_shared<RedDotTrigger_SkinBall>());
    RegisterTrigger(RedDotType::Store, std::make_shared<RedDotTrigger_Store>());
}

void RedDotCtr::RegisterTrigger(RedDotType type, std::shared_ptr<RedDotTriggerBase> trigger) {
    auto it = triggerDic.find(type);
    if (it == triggerDic.end()) {
        triggerDic.emplace(type, std::move(trigger));
        return;
    }
    engine::Debug::LogWarning(std::string("RedDotModule---注册红点触发器时，检测到有红点类型【") + NameOf(type) +
                              "】有重复的触发器，程序将使用最新的触发器");
    it->second = std::move(trigger);
}

// Listing a badge does not evaluate it; it keeps its current look until a NotifyAll for one of its
// types. A type named twice lists the badge twice.
void RedDotCtr::RegisterRedDot(const std::vector<RedDotType>* types, RedDotItemBase* item) {
    engine::Debug::Log("注册红点RegisterRedDotItem");
    if (!types) return;
    for (RedDotType type : *types) itemDic[type].push_back(engine::Ref<RedDotItemBase>(item));
}

// One showing condition is enough, and the search stops there. A type without a condition counts
// as not showing, and so does an empty list.
bool RedDotCtr::Check(const std::vector<RedDotType>& types, const RedDotArgsBase* args) const {
    for (RedDotType type : types) {
        auto it = triggerDic.find(type);
        if (it != triggerDic.end() && it->second && it->second->ShowRedDot(args)) return true;
    }
    return false;
}

void RedDotCtr::NotifyAll(RedDotType type, const RedDotArgsBase* args) {
    auto it = itemDic.find(type);
    if (it == itemDic.end()) return;
    // By index: a badge's reaction may register further badges.
    for (std::size_t i = 0; i < itemDic[type].size(); ++i) {
        // References are looked up again on each pass, since a push_back during a reaction may
        // move the list's storage. Badges appended that way are visited in the same walk.
        RedDotItemBase* item = itemDic[type][i].Get();
        if (!item) continue;
        // All the badge's types are checked, not just the notified one: a badge watching SkinRole
        // and Store stays lit when Store goes quiet while SkinRole still shows.
        const bool show = Check(item->GetRedDotTypes(), args);
        if (show == item->isShowing) continue;
        item->SetRedDotVisible(show);
        item->isShowing = show;
    }
}

// Dead entries are swept out of every list at the same time; NotifyAll merely skips them, so this
// is where the lists shrink.
void RedDotCtr::UnregisterRedDot(RedDotItemBase* item) {
    // A badge watching several types is in several lists: it leaves all of them.
    for (auto& [type, list] : itemDic)
        std::erase_if(list, [item](const engine::Ref<RedDotItemBase>& entry) { return entry.Get() == item || !entry; });
}

int RedDotCtr::ItemCount(RedDotType type) const {
    auto it = itemDic.find(type);
    return it == itemDic.end() ? 0 : static_cast<int>(it->second.size());
}

} // namespace Proj_ylm
