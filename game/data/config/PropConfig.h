#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Kinds of pick-up.
enum class PropEnum { None = 0, Gold = 1, Video = 2 };

/// A map pick-up.
struct PropConfig : GameFramework::BaseConfig {
    int id = 0;
    int type = 0;      ///< PropEnum
    std::string mod;   ///< template path
    int cnt = 0;       ///< gold amount
    float pickTime = 0;///< seconds to stand on it
    float refTime = -1;///< respawn seconds, -1 = never

    PropEnum Type() const { return static_cast<PropEnum>(type); }
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(PropConfig, id, type, mod, cnt, pickTime, refTime)

} // namespace Proj_ylm
