#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Kinds of pick-up.
enum class PropEnum { None = 0, Gold = 1, Video = 2 };

/// Columns of PropConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_PROP_CONFIG_COLUMNS(F)                                                                  \
    F(int, id, 0)                                                                                   \
    F(int, type, 0)         /* PropEnum */                                                          \
    F(std::string, mod, {}) /* template path */                                                     \
    F(int, cnt, 0)          /* gold amount */                                                       \
    F(float, pickTime, 0)   /* seconds to stand on it */                                            \
    F(float, refTime, -1)   /* respawn seconds, -1 = never */

/// A map pick-up.
struct PropConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_PROP_CONFIG_COLUMNS)

    PropEnum Type() const { return static_cast<PropEnum>(type); }
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(PropConfig, YLM_PROP_CONFIG_COLUMNS)

} // namespace Proj_ylm
