#pragma once

#include "game/data/meta/KillRankInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Proj_ylm {

/// The saved kill board: rows sorted by rank and three numbers, kept in the slot
/// `KillRankData` as "[rows as JSON]_open_endLv_needRew".
class KillRankData {
public:
    KillRankData() = default;
    /// Reads the saved text; a part that cannot be read keeps its default, as do the parts
    /// after it, and a log line names the damage.
    explicit KillRankData(std::string_view text);

    std::vector<KillRankInfo> KillRankInfoLst;
    int IsActivityOpen = 0;
    int ActivityEndLv = 0;
    int IsNeedGetRew = 0;

    std::string ToString() const;

    /// A new contest: the player and one row per rival id, in that order.
    void RestData(const std::vector<int>& rivalIds);
    /// One growth step: each rival gains 0-2 kills, capped at `killMax`.
    void RefreshAiKillNum(int killMax);
    /// Kills descending; equal kills keep the lower last rank first.
    void SortRankLst();
    /// Every row's last rank becomes its position.
    void RefreshRank();
    KillRankInfo* GetInfo(int confID);
    int GetNowRankNum(int confID) const;
    int GetLastRankNum(int confID) const;
    void SetActivityEndLvAndActivityOpen(int endLv, int open) {
        ActivityEndLv = endLv;
        IsActivityOpen = open;
    }
    void SetIsNeedGetRew(int value) { IsNeedGetRew = value; }
    int GetIsNeedGetRew() const { return IsNeedGetRew; }
};

} // namespace Proj_ylm
