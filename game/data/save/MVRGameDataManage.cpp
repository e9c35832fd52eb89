/*
 * Keeps working objects (goods counts, owned items, store, badges, kill ranking) between the text
 * slots of the saved record and the callers. A load enters through DealInitData(true), which drops
 * what came from the older text and parses the slots again, the owned items only when next asked
 * for. A save enters through DealInitData(false), which turns the objects back into slot text;
 * owned items take no part in it, since SetPlayerHavaItem writes their slot at once. Currency,
 * counters and flags have no copy here and go straight to the record through Local(). The game
 * state is held in memory alone.
 */
#include "game/data/save/MVRGameDataManage.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/KillRankData.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/save/SlotText.h"
#include "game/support/TimeUtils.h"

#include <cstdlib>

namespace Proj_ylm {

namespace {

// Value at which SetCounter stops accepting writes; one step past it would overflow a 32-bit int.
constexpr int kFrozen = 2147483647;

// Looked up anew on every call and may be null. The four helpers below then read 0 or false and
// drop writes.
MVRLoaclDataManager* Local() { return MVRModule::LocalData(); }

int GetInt(IntSaved id) { return Local() ? Local()->GetIntSaved(id) : 0; }
void SetInt(IntSaved id, int value) {
    if (Local()) Local()->SetIntSaved(id, value);
}
bool GetFlag(BoolSaved id) { return Local() && Local()->GetBoolSaved(id); }
void SetFlag(BoolSaved id, bool value) {
    if (Local()) Local()->SetBoolSaved(id, value);
}
/// Counters that reached the largest integer stay there.
void SetCounter(IntSaved id, int value) {
    // A counter at 2147483646 still accepts 2147483647; from then on even a smaller value is
    // ignored. Gold and diamonds use SetInt and have no such stop.
    if (GetInt(id) != kFrozen) SetInt(id, value);
}

/// The starting item of each kind and the setting column naming the one in use.
struct StartItem {
    // Text slot of the kind, also its key in m_items.
    StringSaved slot;
    // Id given to a player whose slot names no item in use.
    int ownedId;
    // Picks the id to equip from the setting row. It is a plain function pointer, so the lambdas
    // in the table cannot capture anything.
    int (*useId)(const SettingConfig&);
};

/// The equipped default of a kind from the setting row, when the row carries that column.
template <class Row>
int DefaultRole([[maybe_unused]] const Row& s) {
    // The member is tested at compile time on the template type, so a row type without it still
    // compiles and takes the fallback. In a plain function the missing name would be an error,
    // which is why these helpers are templates.
    if constexpr (requires { s.defaultRole; }) return s.defaultRole;
    else return 1;
}
template <class Row>
int DefaultBall([[maybe_unused]] const Row& s) {
    if constexpr (requires { s.defaultBall; }) return s.defaultBall;
    else return 1;
}
template <class Row>
int DefaultSkill([[maybe_unused]] const Row& s) {
    // The fallback matches the owned id of the skill row in kStartItems, so the item equipped is
    // one the player has.
    if constexpr (requires { s.defaultSkill; }) return s.defaultSkill;
    else return 1001;
}
template <class Row>
int DefaultWeapon([[maybe_unused]] const Row& s) {
    if constexpr (requires { s.defaultWeapon; }) return s.defaultWeapon;
    else return 1;
}

// One row per owned-item slot. InitPlayerHavaItem fills m_items from this table alone, so a slot
// without a row here makes GetPlayerHavaItem answer null.
const StartItem kStartItems[] = {
    {StringSaved::RoleItem, 1, [](const SettingConfig& s) { return DefaultRole(s); }},
    {StringSaved::BallItem, 1, [](const SettingConfig& s) { return DefaultBall(s); }},
    {StringSaved::SkillItem, 1001, [](const SettingConfig& s) { return DefaultSkill(s); }},
    {StringSaved::WeaponItem, 1, [](const SettingConfig& s) { return DefaultWeapon(s); }},
};

/// Whether the goods row of `id` has the given type, when the manager carries the goods table.
template <class Config>
bool GoodsRowHasType(Config* config, int id, int type) {
    if constexpr (requires { config->dicGoods; }) {
        auto it = config->dicGoods.find(id);
        // A row can be present yet null, so the pointer is tested before its type is read.
        return it != config->dicGoods.end() && it->second && it->second->type == type;
    } else {
        (void)config;
        (void)id;
        (void)type;
        // With no goods table to ask, every id fails the test and AddGoodsNum leaves all counts as
        // they are.
        return false;
    }
}

} // namespace

MVRGameDataManage::MVRGameDataManage() = default;
MVRGameDataManage::~MVRGameDataManage() = default;

// ---- Currency -----------------------------------------------------------------------------------

void MVRGameDataManage::SetGold(int delta, GoodType reason, const std::string& source) {
    // With 100 gold and a delta of -30 the slot becomes 70, the message carries -30, and the
    // report is a cost of 30 with a total of 70.
    const int total = GetInt(IntSaved::Gold) + delta;
    // Stored before the message goes out, so a receiver that calls GetGold reads the new total.
    SetInt(IntSaved::Gold, total);
    GameFramework::MsgDispatcher::SendMessage(std::string(GlobalEventType::RefreshGold), GameFramework::ObjectArray{delta});
    if (delta > 0) MVRADHelper::ReportItem_Get(GameDefine::GoldID, delta, total, reason, source);
    else MVRADHelper::ReportItem_Cost(GameDefine::GoldID, std::abs(delta), total, reason, source);
}

void MVRGameDataManage::SetDiamond(int delta, GoodType reason, const std::string& source) {
    const int total = GetInt(IntSaved::Diamond) + delta;
    SetInt(IntSaved::Diamond, total);
    // Unlike the gold message this one carries no delta; a receiver has to ask GetDiamond for the
    // total.
    GameFramework::MsgDispatcher::SendMessage(std::string(GlobalEventType::RefreshDiamond));
    if (delta > 0) MVRADHelper::ReportItem_Get(GameDefine::DiamondID, delta, total, reason, source);
    else MVRADHelper::ReportItem_Cost(GameDefine::DiamondID, std::abs(delta), total, reason, source);
}

int MVRGameDataManage::GetGold() const { return GetInt(IntSaved::Gold); }
int MVRGameDataManage::GetDiamond() const { return GetInt(IntSaved::Diamond); }

// ---- Goods table --------------------------------------------------------------------------------

int MVRGameDataManage::GetGoodsNum(int id, int def) const {
    auto it = m_goods.find(id);
    // Field 0 is the id and field 1 the count: an entry parsed from "5_3_0" answers 3, one parsed
    // from "5" alone answers `def`.
    return it == m_goods.end() || it->second.size() < 2 ? def : it->second[1];
}

void MVRGameDataManage::SetGoodsNum(int id, int count, ReportGoodsEnum) {
    auto it = m_goods.find(id);
    if (it == m_goods.end()) it = m_goods.emplace(id, std::vector<int>{id, 0, 0}).first;
    // Text can yield an entry with the id alone. Growing it first makes the write to index 1
    // valid, and longer entries keep their further fields.
    if (it->second.size() < 2) it->second.resize(2);
    it->second[1] = count;
    GameFramework::MsgDispatcher::SendMessage(std::string(GlobalEventType::GoodsChangeEvent), GameFramework::ObjectArray{id, count});
}

void MVRGameDataManage::AddGoodsNum(int id, int delta, ReportGoodsEnum reason) {
    // The type test comes before the delta test, so even a delta of 0 on another kind is logged.
    if (!GoodsRowHasType(ConfigMgr::I(), id, 1)) {
        GameFramework::CLog::Log("其余类型");
        return;
    }
    // Going through SetGoodsNum means the message carries the new count, not the delta: 3 owned
    // plus 2 sends 5.
    if (delta != 0) SetGoodsNum(id, GetGoodsNum(id) + delta, reason);
}

std::vector<int>& MVRGameDataManage::GetHasGoodsIDList(GoodsTypeEnum, std::vector<int>* list) {
    // The internal list is rebuilt on each call, so a reference answered earlier shows the new
    // content. A list passed by the caller is not cleared and keeps what it held.
    m_goodsIds.clear();
    std::vector<int>& out = list ? *list : m_goodsIds;
    for (const auto& [id, fields] : m_goods)
        if (id > 0 && fields.size() >= 2 && fields[1] > 0) out.push_back(id);
    return out;
}

std::string MVRGameDataManage::GetStrColorByGoodsCount(int id, int need) const {
    const int owned = GetGoodsNum(id);
    // A need of 10 with 3 owned gives 10/3 with the 3 inside the colour tag; with 10 or more owned
    // the text stays plain.
    if (owned < need) return std::to_string(need) + "/<color=#dd5c29>" + std::to_string(owned) + "</color>";
    return std::to_string(need) + "/" + std::to_string(owned);
}

void MVRGameDataManage::DealGoodsData(bool load) {
    MVRLoaclDataManager* local = Local();
    if (load) {
        // Cleared before the empty-text return, so loading a record without goods does not keep
        // the previous record's counts.
        m_goods.clear();
        const std::string text = SlotText::RemoveSpace(local->GetStringSaved(StringSaved::GoodsAllData).value_or(""));
        if (text.empty()) return;
        for (std::string_view entry : SlotText::Split(text, '|')) {
            if (entry.empty()) continue;
            std::vector<int> fields;
            // An unreadable field becomes 0 rather than being skipped, which keeps later fields in
            // place: "5_x_2" parses to 5, 0, 2.
            for (std::string_view f : SlotText::Split(entry, '_')) fields.push_back(SlotText::ToInt(f).value_or(0));
            const int id = fields[0];
            // The first field is the key. When an id occurs twice in the text, the later entry
            // replaces the earlier one.
            m_goods[id] = std::move(fields);
        }
        return;
    }
    // An empty table writes nothing, so the slot keeps the text it has.
    if (m_goods.empty()) return;
    std::string text;
    for (const auto& [id, fields] : m_goods) {
        if (fields.empty()) continue;
        if (!text.empty()) text += "|";
        // All fields are written, not just id and count, so extra ones survive a load and a save.
        // Goods 5 with count 3 and goods 7 with count 1 give "5_3_0|7_1_0".
        for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "_" : "") + std::to_string(fields[i]);
    }
    local->SetStringSaved(StringSaved::GoodsAllData, text);
}

// ---- Owned items, store, badges, kill ranking ----------------------------------------------------

void MVRGameDataManage::InitPlayerHavaItem() {
    // DealInitData(true) resets this flag, which is what makes the next access parse the newer
    // text.
    if (m_itemsParsed) return;
    m_itemsParsed = true;
    m_items.clear();
    const auto& setting = ConfigMgr::I()->settingConfig;
    for (const StartItem& start : kStartItems) {
        PlayerHavaItem item(Local() ? Local()->GetStringSaved(start.slot).value_or("") : std::string());
        // An id in use of 0 marks a kind the player has never had, such as one with an unset slot.
        // The starting item is placed in memory only; the slot text changes when SetPlayerHavaItem
        // is called.
        if (item.useId == 0) {
            item.AddItem(start.ownedId);
            // A setting row without that default equips the starting item.
            const int use = setting ? start.useId(*setting) : 0;
            item.SetUseId(use > 0 ? use : start.ownedId);
        }
        m_items[start.slot] = std::move(item);
    }
}

PlayerHavaItem* MVRGameDataManage::GetPlayerHavaItem(StringSaved slot) {
    InitPlayerHavaItem();
    auto it = m_items.find(slot);
    // The pointer leads into m_items and ends when DealInitData(true) clears the map, so fetch it
    // again after a load. Changes made through it reach the record only by a call to
    // SetPlayerHavaItem.
    return it == m_items.end() ? nullptr : &it->second;
}

// Accepts the very object GetPlayerHavaItem handed out: the address test skips the self-copy and
// the text is still written.
void MVRGameDataManage::SetPlayerHavaItem(StringSaved slot, const PlayerHavaItem& item) {
    InitPlayerHavaItem();
    // The held object follows, so a later read does not answer an older copy.
    if (auto it = m_items.find(slot); it != m_items.end() && &it->second != &item) it->second = item;
    if (Local()) Local()->SetStringSaved(slot, item.ToString());
}

void MVRGameDataManage::InitItemRedDotData() {
    // Builds a new object each time, so a pointer taken from GetItemRedDotData before a load is no
    // longer valid after it.
    m_redDot = std::make_unique<ItemRedDotData>(Local() ? Local()->GetStringSaved(StringSaved::ItemRedDotData).value_or("") : std::string());
}

void MVRGameDataManage::SavaItemRedDotData() {
    if (m_redDot) m_redDot->Sava();
}

void MVRGameDataManage::LoadKillRankData() {
    // Parses only while the member is null, hence the reset in DealInitData before a reload. The
    // class needs its namespace here because the member of the same name hides it.
    if (!KillRankData) KillRankData = std::make_shared<Proj_ylm::KillRankData>(Local()->GetStringSaved(StringSaved::KillRankData).value_or(""));
}

void MVRGameDataManage::SaveKillRankData() {
    if (KillRankData) Local()->SetStringSaved(StringSaved::KillRankData, KillRankData->ToString());
}

void MVRGameDataManage::DealInitData01(bool load) {
    if (load) {
        InitItemRedDotData();
        LoadKillRankData();
    } else {
        SavaItemRedDotData();
        SaveKillRankData();
    }
}

void MVRGameDataManage::DealInitData(bool load) {
    // The goods, store and ranking steps below use Local() without a test of their own and rely on
    // this one.
    if (!Local()) return;
    if (load) {
        // Newer text (a sync) replaces every object parsed from the older one, so the next save
        // cannot write stale objects over it.
        m_itemsParsed = false;
        m_items.clear();
        // Drops only this holder's share; a caller that kept the shared pointer still has the
        // older ranking object, which is no longer saved.
        KillRankData.reset();
    }
    DealGoodsData(load);
    if (load) {
        // The store object is created once and refilled on later loads, so pointers from
        // GetStoreData stay valid across a reload.
        if (!m_StoreData) m_StoreData = std::make_unique<StoreData>();
        m_StoreData->DesSerialize(Local()->GetStringSaved(StringSaved::StoreData));
    } else if (m_StoreData) {
        Local()->SetStringSaved(StringSaved::StoreData, m_StoreData->Serialize());
    }
    DealInitData01(load);
}

// ---- Saved properties ---------------------------------------------------------------------------

int MVRGameDataManage::LevelID() const {
    const int v = GetInt(IntSaved::LevelID);
    // An unset level slot holds 0 and reads as level 1; the stored value itself is not changed.
    return v == 0 ? 1 : v;
}
void MVRGameDataManage::LevelID(int value) { SetCounter(IntSaved::LevelID, value); }
int MVRGameDataManage::FinishGameNum() const { return GetInt(IntSaved::FinishGameNum); }
void MVRGameDataManage::FinishGameNum(int value) { SetCounter(IntSaved::FinishGameNum, value); }
int MVRGameDataManage::WinCount() const { return GetInt(IntSaved::WinGameNum); }
void MVRGameDataManage::WinCount(int value) { SetCounter(IntSaved::WinGameNum, value); }

// The property name doubles as the IntSaved name here, while the flag macro takes the slot
// separately because IsShowEvaluate_M is stored under ShowEvaluate_M. These setters use SetInt, so
// the stop at the largest integer does not apply to them.
#define MVR_INT_PROPERTY(Name)                                                   \
    int MVRGameDataManage::Name() const { return GetInt(IntSaved::Name); }       \
    void MVRGameDataManage::Name(int value) { SetInt(IntSaved::Name, value); }
MVR_INT_PROPERTY(IsNeedInterTips)
MVR_INT_PROPERTY(DaytTriggerLimitedPackNum)
MVR_INT_PROPERTY(LimitedPackRemainingTime)
MVR_INT_PROPERTY(LimitedPackID)
MVR_INT_PROPERTY(WinPackRoleCfgId)
MVR_INT_PROPERTY(WinPackWeaponCfgId)
MVR_INT_PROPERTY(WinPackBallCfgId)
MVR_INT_PROPERTY(WinPackDuration)
MVR_INT_PROPERTY(DevilAngelTotalAllVideoNum)
MVR_INT_PROPERTY(AngelAllVideoNum)
MVR_INT_PROPERTY(DevilAllVideoNum)
#undef MVR_INT_PROPERTY

#define MVR_FLAG_PROPERTY(Name, Flag)                                            \
    bool MVRGameDataManage::Name() const { return GetFlag(BoolSaved::Flag); }    \
    void MVRGameDataManage::Name(bool value) { SetFlag(BoolSaved::Flag, value); }
MVR_FLAG_PROPERTY(IsFirstEnterGame, IsFirstEnterGame)
MVR_FLAG_PROPERTY(IsFirstWin, IsFirstWin)
MVR_FLAG_PROPERTY(IsShowEvaluate_M, ShowEvaluate_M)
MVR_FLAG_PROPERTY(IsLimitedPackAutoOpen, IsLimitedPackAutoOpen)
MVR_FLAG_PROPERTY(IsHavaAngelPack, IsHavaAngelPack)
MVR_FLAG_PROPERTY(IsHavaDemonPack, IsHavaDemonPack)
#undef MVR_FLAG_PROPERTY

std::optional<std::string> MVRGameDataManage::DayLimitedPackFirstOpenTime() const {
    // Stays optional so that a time never stored can be told from an empty text.
    return Local() ? Local()->GetStringSaved(StringSaved::DayLimitedPackFirstOpenTime) : std::nullopt;
}

void MVRGameDataManage::DayLimitedPackFirstOpenTime(const std::optional<std::string>& value) {
    if (Local()) Local()->SetStringSaved(StringSaved::DayLimitedPackFirstOpenTime, value);
}

std::int64_t MVRGameDataManage::OfflineTime() const {
    const std::string text = Local() ? Local()->GetStringSaved(StringSaved::OfflineTime).value_or("") : std::string();
    if (text.empty()) return MVR::TimeUtils::GetUTCTimeZone();
    // A stored text that is no number reads as now, as an empty one does.
    return SlotText::ToInt<std::int64_t>(SlotText::RemoveSpace(text)).value_or(MVR::TimeUtils::GetUTCTimeZone());
}

void MVRGameDataManage::OfflineTime(std::int64_t value) {
    if (Local()) Local()->SetStringSaved(StringSaved::OfflineTime, std::to_string(value));
}

// ---- Game state ---------------------------------------------------------------------------------

bool MVRGameDataManage::SetGameStateChange(Proj_ylm::GameState state, const std::shared_ptr<IMVRReference>&) {
    using Proj_ylm::GameState;
    // Asking for the current state again is refused, so its side effects and the log line do not
    // repeat.
    if (state == m_gameState) return false;
    switch (state) {
    case GameState::Continue:
        // Continue is kept as a state of its own. Start, Pause, Continue, Pause works, because
        // Continue sets IsFighting again and Pause asks for that flag rather than for Start.
        if (m_gameState != GameState::Pause) return false;
        m_gameState = state;
        IsGaming = IsFighting = true;
        break;
    case GameState::Pause:
        // Ready sets IsGaming but not IsFighting, so a pause before Start is refused.
        if (!IsFighting) return false;
        m_gameState = state;
        IsGaming = true;
        IsFighting = false;
        break;
    default:
        m_gameState = state;
        // Both flags drop first, and only Start and Ready raise them again. Every other state that
        // lands here, Victory included, ends with both false.
        IsGaming = IsFighting = false;
        if (state == GameState::Victory) IsFirstWin(true);
        else if (state == GameState::Start) IsGaming = IsFighting = true;
        else if (state == GameState::Ready) {
            // Writes the saved flag, so reaching Ready once marks the first entry as done for
            // later sessions once the record is saved.
            IsFirstEnterGame(false);
            IsGaming = true;
        }
        break;
    }
    GameFramework::CLog::Warning(std::string(" Report 状态改变 ") + NameOf(state));
    return true;
}

} // namespace Proj_ylm
