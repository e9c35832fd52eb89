/*
 * Writes a match-end record as one line of name=value pairs, driven by a local table that fixes
 * both names and order.
 */
#include "game/data/report/LevelStruct.h"

#include <utility>

namespace Proj_ylm {

std::string LevelStruct::ToString() const {
    // A field added to the struct appears in the text only once it is listed here too.
    const std::pair<const char*, int> fields[] = {
        {"LevelId", LevelId}, {"skillUseNum", skillUseNum}, {"reviveNum", reviveNum}, {"invincibleNum", invincibleNum},
        {"skinID", skinID}, {"aiGroup", aiGroup}, {"batNum", batNum}, {"ballSpeed", ballSpeed}, {"skillId", skillId},
        {"killNum", killNum}, {"playerRank", playerRank}, {"weaponId", weaponId}, {"killEffId", killEffId},
        {"mapId", mapId}, {"pickUpGold", pickUpGold}, {"clickDanceNum", clickDanceNum},
        {"triggerInvincibleProgNum", triggerInvincibleProgNum}, {"clickInvincibleBtnNum", clickInvincibleBtnNum}};
    std::string out;
    // The separator depends on whether text exists already, so no space leads or trails.
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : " ") + std::string(name) + "=" + std::to_string(value);
    return out;
}

} // namespace Proj_ylm
