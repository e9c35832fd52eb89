#pragma once

namespace Proj_ylm {

/// One row of the kill board: 0 is the player, else a rival row id.
struct KillRankInfo {
    int confID = 0;
    int killNum = 0;
    int lastRank = 0;  ///< 1-based rank when the board was last settled
    bool operator==(const KillRankInfo&) const = default;
};

} // namespace Proj_ylm
