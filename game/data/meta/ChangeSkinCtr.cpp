/*
 * Holds the worn id of each skin kind in memory, while ownership and video counts sit in game-data
 * records reached through one saved slot per kind. Init has to run first: it creates the trial map
 * and copies each record's useId into the in-use fields. From then on SetNowUseId changes only
 * those fields, and a trial that ends falls back to the useId in the record. Trials live in the
 * map alone, so they end with Dispose.
 */
#include "game/data/meta/ChangeSkinCtr.h"

#include "engine/log/Debug.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"

#include <algorithm>
#include <stdexcept>

namespace Proj_ylm {

namespace {

StringSaved SlotOf(ChangeSkinEnum kind) {
    switch (kind) {
    case ChangeSkinEnum::Exterio: return StringSaved::RoleItem;
    case ChangeSkinEnum::Arms: return StringSaved::WeaponItem;
    case ChangeSkinEnum::Skill: return StringSaved::SkillItem;
    // None lands here too, so a lookup or save with an unlisted kind works on the ball slot
    // instead of failing.
    default: return StringSaved::BallItem;
    }
}

// Puts the values in place of {0}, {1} and so on, the first occurrence of each: "{0}--{1}" with 7
// and 3 gives "7--3". A value whose placeholder is not in the pattern is skipped.
std::string Format(const char* pattern, std::initializer_list<int> values) {
    std::string out = pattern;
    int index = 0;
    for (int v : values) {
        const std::string key = "{" + std::to_string(index++) + "}";
        if (auto at = out.find(key); at != std::string::npos) out.replace(at, key.size(), std::to_string(v));
    }
    return out;
}

} // namespace

// ---- TryOutItem ----

bool ChangeSkinCtr::TryOutItem::Contains(int id) const {
    return std::find(tryOutGroup.begin(), tryOutGroup.end(), id) != tryOutGroup.end();
}

void ChangeSkinCtr::TryOutItem::AddTryOutIDGroup(int id) {
    if (!Contains(id)) tryOutGroup.push_back(id);
}

void ChangeSkinCtr::TryOutItem::ReMoveTryOutIDGroup(int id) {
    // Leaves tryOutId as it is, so ending the trial in force also takes a call to RestTryOutID.
    if (auto it = std::find(tryOutGroup.begin(), tryOutGroup.end(), id); it != tryOutGroup.end()) tryOutGroup.erase(it);
}

void ChangeSkinCtr::TryOutItem::SetTryOutID(int id) {
    // An id outside the group is ignored and the previous trial stays in force, so the id has to
    // be added to the group first.
    if (Contains(id)) tryOutId = id;
}

// ---- ChangeSkinCtr ----

void ChangeSkinCtr::Init() {
    // A new map at each Init, so no trial from before carries over.
    tryOutItems = std::make_unique<std::map<ChangeSkinEnum, TryOutItem>>();
    if (MVRLoaclDataManager* local = MVRModule::LocalData())
        for (ChangeSkinEnum kind : {ChangeSkinEnum::Exterio, ChangeSkinEnum::Arms, ChangeSkinEnum::Skill, ChangeSkinEnum::BallEffects}) {
            // A stored record always names the item in use; one that does not was damaged and
            // reads as the starting items.
            const std::string text = local->GetStringSaved(SlotOf(kind)).value_or("");
            // The text is parsed here just to detect and log damage; the ids below come from the
            // game data's records, and nothing is written back. An empty slot is not reported.
            if (!text.empty() && PlayerHavaItem(text).useId <= 0)
                GameFramework::CLog::Error(std::string("皮肤存档损坏,按初始皮肤处理:") + ReportWord(kind) + " " + text);
        }
    // These are copies: a later change of useId in a record does not alter what is worn until
    // something sets the in-use id again.
    nowRoleId = GetPlayerHavaItem(ChangeSkinEnum::Exterio)->useId;
    nowWeaponId = GetPlayerHavaItem(ChangeSkinEnum::Arms)->useId;
    nowSkillId = GetPlayerHavaItem(ChangeSkinEnum::Skill)->useId;
    nowBallId = GetPlayerHavaItem(ChangeSkinEnum::BallEffects)->useId;
    engine::Debug::Log(Format("玩家当前装备,人物{0}--武器{1}--技能{2}--球{3}", {nowRoleId, nowWeaponId, nowSkillId, nowBallId}));
}

void ChangeSkinCtr::Dispose() { tryOutItems.reset(); }

PlayerHavaItem* ChangeSkinCtr::GetPlayerHavaItem(ChangeSkinEnum kind) {
    return MVRModule::GameData()->GetPlayerHavaItem(SlotOf(kind));
}

void ChangeSkinCtr::SavePlayerHavaItem(ChangeSkinEnum kind, const PlayerHavaItem& record) {
    MVRModule::GameData()->SetPlayerHavaItem(SlotOf(kind), record);
}

bool ChangeSkinCtr::IsHava(ChangeSkinEnum kind, int id) { return GetPlayerHavaItem(kind)->IsHava(id); }

int ChangeSkinCtr::GetNowUseId(ChangeSkinEnum kind) const {
    switch (kind) {
    case ChangeSkinEnum::Exterio: return nowRoleId;
    case ChangeSkinEnum::Arms: return nowWeaponId;
    case ChangeSkinEnum::Skill: return nowSkillId;
    case ChangeSkinEnum::BallEffects: return nowBallId;
    default: return 0;
    }
}

void ChangeSkinCtr::SetNowUseId(ChangeSkinEnum kind, int id) {
    switch (kind) {
    case ChangeSkinEnum::Exterio: nowRoleId = id; break;
    case ChangeSkinEnum::Arms: nowWeaponId = id; break;
    case ChangeSkinEnum::Skill: nowSkillId = id; break;
    case ChangeSkinEnum::BallEffects: nowBallId = id; break;
    default: break;
    }
}

const char* ChangeSkinCtr::ReportWord(ChangeSkinEnum kind) {
    switch (kind) {
    case ChangeSkinEnum::Exterio: return "role";
    case ChangeSkinEnum::Arms: return "weapon";
    case ChangeSkinEnum::Skill: return "skill";
    case ChangeSkinEnum::BallEffects: return "ball";
    default: return "";
    }
}

PlayerHavaItem* ChangeSkinCtr::AddItem(ChangeSkinEnum kind, int id) {
    PlayerHavaItem* record = GetPlayerHavaItem(kind);
    // The record is the shared object, so other readers see the new item at once, but it reaches
    // the slot only when SavePlayerHavaItem is called.
    record->AddItem(id);
    MVRADHelper::ReportActivity_Unlock(ActivityEnum::skinUnlock, ReportWord(kind), id, 0);
    // Listeners get the kind first and the id second.
    GameFramework::MsgDispatcher::SendMessage(GlobalEventType::AddSkinProp, GameFramework::ObjectArray{kind, id});
    return record;
}

int ChangeSkinCtr::GetLookVideoCount(ChangeSkinEnum kind, int id) { return GetPlayerHavaItem(kind)->GetLookVideoCount(id); }

void ChangeSkinCtr::AddLookVideoCount(ChangeSkinEnum kind, int id) {
    PlayerHavaItem* record = GetPlayerHavaItem(kind);
    record->AddLookVideo(id);
    // Saved at once: a count that does not yet unlock would otherwise be lost at the next start.
    SavePlayerHavaItem(kind, *record);
}

int ChangeSkinCtr::NeedLookVideoCount(ChangeSkinEnum kind, int id) {
    ConfigMgr* config = ConfigMgr::I();
    switch (kind) {
    case ChangeSkinEnum::Exterio: return config->GetRoleItemNeedLookVideoCount(id);
    case ChangeSkinEnum::Arms: return config->GetWeaponItemNeedLookVideoCount(id);
    case ChangeSkinEnum::Skill: return config->GetSkillItemNeedLookVideoCount(id);
    case ChangeSkinEnum::BallEffects: return config->GetBallItemNeedLookVideoCount(id);
    default: return 0;
    }
}

// With 3 videos needed, counts 0 to 2 answer false and 3 answers true. An item that needs 0 counts
// as unlocked without any video.
bool ChangeSkinCtr::IsLookVideoUnlock(ChangeSkinEnum kind, int id) { return GetLookVideoCount(kind, id) >= NeedLookVideoCount(kind, id); }

std::map<ChangeSkinEnum, ChangeSkinCtr::TryOutItem>& ChangeSkinCtr::Trials() {
    // Throwing here makes a call outside the Init..Dispose span show up as a clear error rather
    // than as a null dereference.
    if (!tryOutItems) throw std::logic_error("ChangeSkinCtr trial used outside Init..Dispose");
    return *tryOutItems;
}

const std::map<ChangeSkinEnum, ChangeSkinCtr::TryOutItem>& ChangeSkinCtr::Trials() const {
    if (!tryOutItems) throw std::logic_error("ChangeSkinCtr trial used outside Init..Dispose");
    return *tryOutItems;
}

// The index operator creates the kind's entry on first use. The other trial methods use find, so
// asking about a kind does not add an empty entry.
void ChangeSkinCtr::AddTryOutID(ChangeSkinEnum kind, int id) { Trials()[kind].AddTryOutIDGroup(id); }

void ChangeSkinCtr::SetTryOutID(ChangeSkinEnum kind, int id) {
    auto& trials = Trials();
    // A kind that has had no trial id added has no entry, and the call does nothing.
    if (auto it = trials.find(kind); it != trials.end()) it->second.SetTryOutID(id);
}

int ChangeSkinCtr::GetTryOutId(ChangeSkinEnum kind) const {
    const auto& trials = Trials();
    auto it = trials.find(kind);
    return it == trials.end() ? 0 : it->second.GetTryOutId();
}

bool ChangeSkinCtr::IsCanTryOut(ChangeSkinEnum kind, int id) const {
    const auto& trials = Trials();
    auto it = trials.find(kind);
    return it != trials.end() && it->second.Contains(id);
}

void ChangeSkinCtr::RefreshAllTryOutId() {
    for (auto& [kind, item] : Trials()) {
        const int trial = item.GetTryOutId();
        // Ends a trial only while it is worn. With trial 12 in force and 12 worn, 12 leaves the
        // group and the saved id returns; with 5 worn, the trial and its group stay as they are.
        if (trial == 0 || trial != GetNowUseId(kind)) continue;
        item.ReMoveTryOutIDGroup(trial);
        item.RestTryOutID();
        // The saved useId was not touched by the trial, since SetNowUseId changes memory only, so
        // it still holds the player's own choice.
        SetNowUseId(kind, GetPlayerHavaItem(kind)->useId);
    }
}

} // namespace Proj_ylm
