#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of GoodsSkinConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_GOODS_SKIN_CONFIG_COLUMNS(F)                                                                                          \
    F(int, id, 0)                                                                                                                 \
    F(int, skinType, 0)                                                       /* 1 role, 2 weapon, 3 skill, 4 ball */             \
    F(int, skinID, 0)                                                         /* id in the table of its kind */                   \
    F(std::vector<GameFramework::BaseConfig::ListArrayInt>, sellingPrice, {}) /* each [kind, amount]; kind 0 = rewarded videos */

/// Price of a skin in the skin shop.
struct GoodsSkinConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_GOODS_SKIN_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(GoodsSkinConfig, YLM_GOODS_SKIN_CONFIG_COLUMNS)

} // namespace Proj_ylm
