#pragma once

#include "game/data/hub/GameState.h"
#include "game/data/save/GoodType.h"
#include "game/data/save/GoodsTypeEnum.h"
#include "game/data/save/ItemRedDotData.h"
#include "game/data/save/PlayerHavaItem.h"
#include "game/data/save/ReportGoodsEnum.h"
#include "game/data/save/StoreData.h"
#include "game/data/save/StringSaved.h"
#include "game/support/IMVRReference.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Proj_ylm {

class KillRankData;

/// Typed game data over the saved record: currency with its messages and reports, the goods
/// table, the owned-item, store, badge and kill-ranking objects parsed from their text slots,
/// saved counters and flags, and the game-wide state. Parses the slots after every load and
/// writes them back before every save. Reached as `MVRModule::GameData()`; main thread.
class MVRGameDataManage {
public:
    MVRGameDataManage();
    ~MVRGameDataManage();

    // Currency
    /// Gold += delta; sends "RefreshGold" with the delta and reports the item 1001 (a delta of 0
    /// is a cost).
    void SetGold(int delta, GoodType reason, const std::string& source);
    /// Diamonds += delta; sends "RefreshDiamond" and reports the item 1002.
    void SetDiamond(int delta, GoodType reason, const std::string& source);
    int GetGold() const;
    int GetDiamond() const;

    // Goods table
    /// The count of goods `id`, or `def` when absent or too short.
    int GetGoodsNum(int id, int def = 0) const;
    /// Sets the count (a new entry [id, 0, 0] when absent) and sends "GoodsChangeEvent" (id, count).
    void SetGoodsNum(int id, int count, ReportGoodsEnum reason = ReportGoodsEnum::None);
    /// Adds to goods whose table row has type 1; other kinds are logged and left.
    void AddGoodsNum(int id, int delta, ReportGoodsEnum reason = ReportGoodsEnum::None);
    bool HasGoodsID(int id) const { return GetGoodsNum(id) > 0; }
    bool CheckGoodsCount(int id, int need) const { return GetGoodsNum(id) >= need; }
    /// Appends every goods id > 0 with a count > 0, in table order, to `list` (or to the
    /// internal list when null) and answers that list.
    std::vector<int>& GetHasGoodsIDList(GoodsTypeEnum type, std::vector<int>* list = nullptr);
    /// "need/owned", the owned count coloured when it is short.
    std::string GetStrColorByGoodsCount(int id, int need) const;
    /// The goods table, keyed by goods id.
    const std::map<int, std::vector<int>>& GoodsTable() const { return m_goods; }

    // Owned items, store, badges, kill ranking
    /// Parses the four item slots once; a kind with nothing in use gets its starting item.
    void InitPlayerHavaItem();
    /// The object of RoleItem, BallItem, SkillItem or WeaponItem; null for any other slot.
    PlayerHavaItem* GetPlayerHavaItem(StringSaved slot);
    /// Stores the item's text in `slot` at once.
    void SetPlayerHavaItem(StringSaved slot, const PlayerHavaItem& item);
    ItemRedDotData* GetItemRedDotData() const { return m_redDot.get(); }
    void InitItemRedDotData();
    void SavaItemRedDotData();
    StoreData* GetStoreData() const { return m_StoreData.get(); }
    /// The kill-ranking object; null until parsed.
    std::shared_ptr<Proj_ylm::KillRankData> KillRankData;

    // Saved properties
    int LevelID() const;
    void LevelID(int value);
    int FinishGameNum() const;
    void FinishGameNum(int value);
    int WinCount() const;
    void WinCount(int value);
    int IsNeedInterTips() const;
    void IsNeedInterTips(int value);
    int DaytTriggerLimitedPackNum() const;
    void DaytTriggerLimitedPackNum(int value);
    int LimitedPackRemainingTime() const;
    void LimitedPackRemainingTime(int value);
    int LimitedPackID() const;
    void LimitedPackID(int value);
    int WinPackRoleCfgId() const;
    void WinPackRoleCfgId(int value);
    int WinPackWeaponCfgId() const;
    void WinPackWeaponCfgId(int value);
    int WinPackBallCfgId() const;
    void WinPackBallCfgId(int value);
    int WinPackDuration() const;
    void WinPackDuration(int value);
    int DevilAngelTotalAllVideoNum() const;
    void DevilAngelTotalAllVideoNum(int value);
    int AngelAllVideoNum() const;
    void AngelAllVideoNum(int value);
    int DevilAllVideoNum() const;
    void DevilAllVideoNum(int value);
    bool IsFirstEnterGame() const;
    void IsFirstEnterGame(bool value);
    bool IsFirstWin() const;
    void IsFirstWin(bool value);
    bool IsShowEvaluate_M() const;
    void IsShowEvaluate_M(bool value);
    bool IsLimitedPackAutoOpen() const;
    void IsLimitedPackAutoOpen(bool value);
    bool IsHavaAngelPack() const;
    void IsHavaAngelPack(bool value);
    bool IsHavaDemonPack() const;
    void IsHavaDemonPack(bool value);
    std::optional<std::string> DayLimitedPackFirstOpenTime() const;
    void DayLimitedPackFirstOpenTime(const std::optional<std::string>& value);
    /// Milliseconds since 1970 (UTC) of the last pause; now when none is stored.
    std::int64_t OfflineTime() const;
    void OfflineTime(std::int64_t value);

    // Game state
    Proj_ylm::GameState gameState() const { return m_gameState; }
    bool IsGaming = false;
    bool IsFighting = false;
    /// Changes the state as the state manager asks; false (nothing changed) when refused.
    bool SetGameStateChange(Proj_ylm::GameState state, const std::shared_ptr<IMVRReference>& data);

    // Lifecycle
    /// After a load (true): parses the text slots anew; before a save (false): writes them back.
    void DealInitData(bool load);
    void Updata() {}
    void OnDispose() {}
    void BindEvent(bool) {}

private:
    void DealGoodsData(bool load);
    void DealInitData01(bool load);
    void LoadKillRankData();
    void SaveKillRankData();

    std::map<int, std::vector<int>> m_goods;
    std::vector<int> m_goodsIds;
    /// Owned items by slot; empty until InitPlayerHavaItem.
    std::map<StringSaved, PlayerHavaItem> m_items;
    bool m_itemsParsed = false;
    std::unique_ptr<StoreData> m_StoreData;
    std::unique_ptr<ItemRedDotData> m_redDot;
    Proj_ylm::GameState m_gameState = Proj_ylm::GameState::None;
};

} // namespace Proj_ylm
