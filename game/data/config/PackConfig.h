#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of PackConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_PACK_CONFIG_COLUMNS(F)                                                                                 \
    F(int, id, 0)                                                                                                  \
    F(int, rewardType, 0)                                                                                          \
    F(std::vector<GameFramework::BaseConfig::ListArrayInt>, rew, {}) /* rewards, each [kind, id or amount, ...] */ \
    F(int, time, 0)                                                  /* offer seconds */                           \
    F(float, discountBefore, 0)                                      /* price before the discount */               \
    F(float, discountAfter, 0)                                       /* price after the discount */                \
    F(std::string, IOSGameKey, {})                                   /* Apple product key */                       \
    F(std::string, GPGameKey, {})                                    /* Google product key */

/// A purchasable pack.
struct PackConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_PACK_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(PackConfig, YLM_PACK_CONFIG_COLUMNS)

} // namespace Proj_ylm
