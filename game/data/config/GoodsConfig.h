#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A kind of goods.
struct GoodsConfig : GameFramework::BaseConfig {
    int id = 0;
    int type = 0;
    std::string iconName;
    std::string iconNameBig;
    std::string prefabPath;
    int color = 0;             ///< quality tier

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(GoodsConfig, id, type, iconName, iconNameBig, prefabPath, color)

} // namespace Proj_ylm
