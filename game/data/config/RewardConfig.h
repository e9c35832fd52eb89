/*
 * Builds the row type of the progress-reward table from one column list, with id as the key. The
 * defaults alone do not pass OnlineTableCheck: way starts empty and Params at 0, while the check
 * wants a non-empty way and Params of at least 1.
 */
#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of RewardConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_REWARD_CONFIG_COLUMNS(F)                                                                \
    F(int, id, 0)                                                                                   \
    F(int, jindu, 0)             /* progress step */                                                \
    F(int, type, 0)                                                                                 \
    F(std::vector<int>, way, {})                                                                    \
    F(int, rewardType, 0)                                                                           \
    F(int, skin, 0)                                                                                 \
    F(int, Params, 0)

/// A progress reward.
struct RewardConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_REWARD_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
// Takes the same list as the members above, so a new column is added once, in the list.
GF_CONFIG_ROW(RewardConfig, YLM_REWARD_CONFIG_COLUMNS)

} // namespace Proj_ylm
