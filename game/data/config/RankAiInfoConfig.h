#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of RankAiInfoConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_RANK_AI_INFO_CONFIG_COLUMNS(F)                                                          \
    F(int, ID, 0)                                                                                   \
    F(std::string, aiIcon, {})                                                                      \
    F(std::string, aiName, {})                                                                      \
    F(int, aiNation, 0)                                                                             \
    F(std::vector<std::string>, countryCode, {}) /* country codes it stands for */

/// A kill-ranking opponent.
struct RankAiInfoConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_RANK_AI_INFO_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return ID; }
};
GF_CONFIG_ROW(RankAiInfoConfig, YLM_RANK_AI_INFO_CONFIG_COLUMNS)

} // namespace Proj_ylm
