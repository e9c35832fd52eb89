#pragma once

#include "framework/data/BaseConfig.h"

#include <string>

namespace GameFramework {

/// A row of "EffectConfig".
struct EffectData : BaseConfig {
    int id = 0;            ///< effect id, the key
    int type = 0;          ///< EffectType
    std::string res;       ///< template name inside the kind's folder
    double duration = 0;   ///< seconds the effect lives once it plays; 0 or less: until closed (fly effects ignore it)
    ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(EffectData, id, type, res, duration)

} // namespace GameFramework
