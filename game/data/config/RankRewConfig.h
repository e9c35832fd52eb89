#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of RankRewConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_RANK_REW_CONFIG_COLUMNS(F)                                                                          \
    F(int, ID, 0)                                                        /* rank */                             \
    F(std::vector<GameFramework::BaseConfig::ListArrayInt>, rankRew, {}) /* rewards, each [goods id, amount] */ \
    F(std::vector<int>, adRew, {})                                       /* video reward [goods id, amount] */

/// A kill-ranking reward by rank.
struct RankRewConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_RANK_REW_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return ID; }
};
GF_CONFIG_ROW(RankRewConfig, YLM_RANK_REW_CONFIG_COLUMNS)

} // namespace Proj_ylm
