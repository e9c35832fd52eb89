/*
 * Decides whether a badge shows: the skin triggers look for ids in the saved list of their own
 * type, and the store trigger scans the store table. None of them reads its arguments.
 */
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/RedDotTrigger_SkinBall.h"
#include "game/data/meta/RedDotTrigger_SkinRole.h"
#include "game/data/meta/RedDotTrigger_SkinSkill.h"
#include "game/data/meta/RedDotTrigger_SkinWeapon.h"
#include "game/data/meta/RedDotTrigger_Store.h"
#include "game/data/save/MVRGameDataManage.h"

namespace Proj_ylm {

namespace {

// A missing save record, a missing list and an empty list all count as nothing new.
bool HasNew(RedDotType type) {
    const ItemRedDotData* dots = MVRModule::GameData()->GetItemRedDotData();
    if (!dots) return false;
    const std::vector<int>* ids = dots->IsShowRedDot(type);
    return ids && !ids->empty();
}

} // namespace

bool RedDotTrigger_SkinRole::ShowRedDot(const RedDotArgsBase*) { return HasNew(RedDotType::SkinRole); }
bool RedDotTrigger_SkinWeapon::ShowRedDot(const RedDotArgsBase*) { return HasNew(RedDotType::SkinWeapon); }
bool RedDotTrigger_SkinSkill::ShowRedDot(const RedDotArgsBase*) { return HasNew(RedDotType::SkinSkill); }
bool RedDotTrigger_SkinBall::ShowRedDot(const RedDotArgsBase*) { return HasNew(RedDotType::SkinBall); }

bool RedDotTrigger_Store::ShowRedDot(const RedDotArgsBase*) {
    const StoreData* store = MVRModule::GameData()->GetStoreData();
    // Without store data no cool-down can be checked, so the first row of store type 3 is enough
    // to show the badge.
    for (const auto& [id, row] : ConfigMgr::I()->dicStore)
        if (row && row->storeType == 3 && !(store && store->IsCDTime(row->id))) return true;
    return false;
}

} // namespace Proj_ylm
