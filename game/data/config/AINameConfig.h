#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Name of a computer role.
struct AINameConfig : GameFramework::BaseConfig {
    int id = 0;
    std::string nameKey;   ///< language key of the display name
    std::string en;
    std::string ja;
    std::string ko;
    std::string ru;
    std::string sp;
    std::string fr;
    std::string po;
    std::string ge;
    std::string In;
    std::string It;
    std::string Ma;

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(AINameConfig, id, nameKey, en, ja, ko, ru, sp, fr, po, ge, In, It, Ma)

} // namespace Proj_ylm
