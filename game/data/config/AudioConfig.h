#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of AudioConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_AUDIO_CONFIG_COLUMNS(F)                                                                 \
    F(int, id, 0)               /* sound id */                                                      \
    F(int, VoiceType, 0)        /* 1 music, 2 sound */                                              \
    F(int, Atype, 0)            /* 1 flat, 2 spatial */                                             \
    F(int, Ptype, 0)            /* kind of action the audio module builds */                        \
    F(int, StartTime, 0)        /* seconds into the clip */                                         \
    F(int, EndTime, 0)          /* seconds into the clip; 0 or less: its end */                     \
    F(double, Vol, 1.0)         /* relative volume 0..1 */                                          \
    F(std::string, ResPath, {}) /* resource path of the clip, extension included */

/// A sound of the game.
struct AudioConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_AUDIO_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(AudioConfig, YLM_AUDIO_CONFIG_COLUMNS)

} // namespace Proj_ylm
