/*
 * Turns a slot's text name into its enumeration value, through one fixed table per slot type. Each
 * public method passes its own table to the shared Lookup template, which scans it from the top
 * and answers nullopt when no entry matches. The tables are constexpr, so nothing is set up at run
 * time and the calls have no order to keep. A new slot can be found by name once it has a row
 * here.
 */
#include "game/data/save/SavedSlotNames.h"

#include <utility>

namespace Proj_ylm {

namespace {

// The text must equal the enumerator's spelling, since tools pass it as typed. MaxSaved is left
// out because it is an array length, so "MaxSaved" gives nullopt instead of an index past the last
// element.
constexpr std::pair<std::string_view, StringSaved> kStringSaved[] = {
    {"GoodsAllData", StringSaved::GoodsAllData},
    {"EquippedBag", StringSaved::EquippedBag},
    {"EquipmentBag", StringSaved::EquipmentBag},
    {"MapData_BuildingInfo", StringSaved::MapData_BuildingInfo},
    {"MapData_EntityInfo", StringSaved::MapData_EntityInfo},
    {"ShopData", StringSaved::ShopData},
    {"SkillTreeData", StringSaved::SkillTreeData},
    {"MapData_IncidentInfo", StringSaved::MapData_IncidentInfo},
    {"RoleItem", StringSaved::RoleItem},
    {"BallItem", StringSaved::BallItem},
    {"SkillItem", StringSaved::SkillItem},
    {"WeaponItem", StringSaved::WeaponItem},
    {"StoreData", StringSaved::StoreData},
    {"ItemRedDotData", StringSaved::ItemRedDotData},
    {"OfflineTime", StringSaved::OfflineTime},
    {"KillRankData", StringSaved::KillRankData},
    {"DayLimitedPackFirstOpenTime", StringSaved::DayLimitedPackFirstOpenTime},
};

// Odd spellings such as "ChangeSkillsNumBer" are part of the lookup key: correcting the text alone
// would make the name that tools use stop matching.
constexpr std::pair<std::string_view, IntSaved> kIntSaved[] = {
    {"DataVersions", IntSaved::DataVersions},
    {"FinishGameNum", IntSaved::FinishGameNum},
    {"WinGameNum", IntSaved::WinGameNum},
    {"LevelID", IntSaved::LevelID},
    {"ChangeSkillsNumBer", IntSaved::ChangeSkillsNumBer},
    {"UseRoleID", IntSaved::UseRoleID},
    {"Gold", IntSaved::Gold},
    {"Diamond", IntSaved::Diamond},
    {"PlayCount", IntSaved::PlayCount},
    {"HorCameraSpeed", IntSaved::HorCameraSpeed},
    {"VerCameraSpeed", IntSaved::VerCameraSpeed},
    {"CurrKillRewardID", IntSaved::CurrKillRewardID},
    {"CurrKillRewardPlan", IntSaved::CurrKillRewardPlan},
    {"CurrLevelRewardPlan", IntSaved::CurrLevelRewardPlan},
    {"PlayerCompletLevel", IntSaved::PlayerCompletLevel},
    {"IsNeedInterTips", IntSaved::IsNeedInterTips},
    {"DaytTriggerLimitedPackNum", IntSaved::DaytTriggerLimitedPackNum},
    {"LimitedPackRemainingTime", IntSaved::LimitedPackRemainingTime},
    {"LimitedPackID", IntSaved::LimitedPackID},
    {"WinPackRoleCfgId", IntSaved::WinPackRoleCfgId},
    {"WinPackWeaponCfgId", IntSaved::WinPackWeaponCfgId},
    {"WinPackBallCfgId", IntSaved::WinPackBallCfgId},
    {"WinPackDuration", IntSaved::WinPackDuration},
    {"DevilAngelTotalAllVideoNum", IntSaved::DevilAngelTotalAllVideoNum},
    {"AngelAllVideoNum", IntSaved::AngelAllVideoNum},
    {"DevilAllVideoNum", IntSaved::DevilAllVideoNum},
};

// Names belong to one table each: "Music" is found here, while IntSlot("Music") gives nullopt.
constexpr std::pair<std::string_view, FlotSaved> kFlotSaved[] = {
    {"Music", FlotSaved::Music},
    {"Sound", FlotSaved::Sound},
};

// Rows are matched by name and not by position, so their order does not affect the result.
constexpr std::pair<std::string_view, BoolSaved> kBoolSaved[] = {
    {"intBoolLeng", BoolSaved::intBoolLeng},
    {"IsMusicBG", BoolSaved::IsMusicBG},
    {"IsSound", BoolSaved::IsSound},
    {"IsVibrate", BoolSaved::IsVibrate},
    {"IsRocker", BoolSaved::IsRocker},
    {"IsDamage", BoolSaved::IsDamage},
    {"IsNeedGuide", BoolSaved::IsNeedGuide},
    {"IsTrochal", BoolSaved::IsTrochal},
    {"IsFirstReviveFree", BoolSaved::IsFirstReviveFree},
    {"IsFirstEnterGame", BoolSaved::IsFirstEnterGame},
    {"IsFirstWin", BoolSaved::IsFirstWin},
    {"ShowEvaluate_M", BoolSaved::ShowEvaluate_M},
    {"IsBuyADFree", BoolSaved::IsBuyADFree},
    {"IsSelectDifficulty", BoolSaved::IsSelectDifficulty},
    {"KillRewardComplete", BoolSaved::KillRewardComplete},
    {"IsLimitedPackAutoOpen", BoolSaved::IsLimitedPackAutoOpen},
    {"IsHavaAngelPack", BoolSaved::IsHavaAngelPack},
    {"IsHavaDemonPack", BoolSaved::IsHavaDemonPack},
};

// The table is taken by reference to an array, which lets the compiler deduce both the enumeration
// E and the length N; a row added to a table needs no count changed elsewhere.
template <class E, size_t N>
std::optional<E> Lookup(const std::pair<std::string_view, E> (&table)[N], std::string_view name) {
    // The comparison is exact and case-sensitive: "gold" does not match "Gold". If a name stood
    // twice, the earlier row would win.
    for (const auto& [n, e] : table)
        if (n == name) return e;
    // An empty optional keeps an unknown name apart from the slot whose value is 0, such as
    // GoodsAllData.
    return std::nullopt;
}

} // namespace

std::optional<StringSaved> SavedSlotNames::StringSlot(std::string_view name) { return Lookup(kStringSaved, name); }
std::optional<IntSaved> SavedSlotNames::IntSlot(std::string_view name) { return Lookup(kIntSaved, name); }
std::optional<FlotSaved> SavedSlotNames::FlotSlot(std::string_view name) { return Lookup(kFlotSaved, name); }
std::optional<BoolSaved> SavedSlotNames::BoolSlot(std::string_view name) { return Lookup(kBoolSaved, name); }

} // namespace Proj_ylm
