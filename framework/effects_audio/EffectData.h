#pragma once

#include "framework/data/BaseConfig.h"

#include <string>

namespace GameFramework {

/// Columns of EffectData: F(type, member, default); the members and the reader follow from it.
#define GF_EFFECT_DATA_COLUMNS(F)                                                                                         \
    F(int, id, 0)           /* effect id, the key */                                                                      \
    F(int, type, 0)         /* EffectType */                                                                              \
    F(std::string, res, {}) /* template name inside the kind's folder */                                                  \
    F(double, duration, 0)  /* seconds the effect lives once it plays; 0 or less: until closed (fly effects ignore it) */

/// A row of "EffectConfig".
struct EffectData : BaseConfig {
    GF_CONFIG_MEMBERS(GF_EFFECT_DATA_COLUMNS)
    ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(EffectData, GF_EFFECT_DATA_COLUMNS)

} // namespace GameFramework
