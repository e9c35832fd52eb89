#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of GoodsConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_GOODS_CONFIG_COLUMNS(F)                                                                 \
    F(int, id, 0)                                                                                   \
    F(int, type, 0)                                                                                 \
    F(std::string, iconName, {})                                                                    \
    F(std::string, iconNameBig, {})                                                                 \
    F(std::string, prefabPath, {})                                                                  \
    F(int, color, 0)                /* quality tier */

/// A kind of goods.
struct GoodsConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_GOODS_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(GoodsConfig, YLM_GOODS_CONFIG_COLUMNS)

} // namespace Proj_ylm
