#pragma once

namespace Proj_ylm {

/// String slots of the saved record; the value is the index in `StringSavedArray`.
enum class StringSaved : int {
    GoodsAllData = 0,                  ///< goods table text
    EquippedBag = 1,
    EquipmentBag = 2,
    MapData_BuildingInfo = 3,
    MapData_EntityInfo = 4,
    ShopData = 5,
    SkillTreeData = 6,
    MapData_IncidentInfo = 7,
    RoleItem = 8,                      ///< owned role skins
    BallItem = 9,                      ///< owned ball skins
    SkillItem = 10,                    ///< owned skill skins
    WeaponItem = 11,                   ///< owned weapon skins
    StoreData = 12,                    ///< store first purchases and end times
    ItemRedDotData = 13,               ///< badge lists
    OfflineTime = 14,                  ///< decimal milliseconds of the last pause
    KillRankData = 15,                 ///< kill-ranking text
    DayLimitedPackFirstOpenTime = 16,  ///< kept for the limited pack
    MaxSaved = 30,                     ///< array length, not a slot
};

} // namespace Proj_ylm
