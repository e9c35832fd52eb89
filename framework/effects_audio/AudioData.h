#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/effects_audio/VoiceType.h"

#include <string>

namespace GameFramework {

/// Columns of AudioData: F(type, member, default); the members and the reader follow from it.
#define GF_AUDIO_DATA_COLUMNS(F)                                                                                                                                        \
    F(int, id, 0)                                                               /* sound id, the key */                                                                 \
    F(::GameFramework::VoiceType, VoiceType, ::GameFramework::VoiceType::Sound) /* which setting scales it */                                                           \
    F(int, Atype, 1)                                                            /* AudioMode: 1 flat, 2 spatial */                                                      \
    F(int, Ptype, 1)                                                            /* AudioActionType of the action a node builds */                                       \
    F(int, StartTime, 0)                                                        /* seconds into the clip where playback starts */                                       \
    F(int, EndTime, 0)                                                          /* seconds into the clip where a once or fade action ends; 0 or less: the clip's end */ \
    F(float, Vol, 1.0f)                                                         /* the row's volume; 0 or less counts as 1 */                                           \
    F(std::string, ResPath, {})                                                 /* asset path of the clip file, extension included */

/// A row of "AudioConfig".
struct AudioData : BaseConfig {
    GF_CONFIG_MEMBERS(GF_AUDIO_DATA_COLUMNS)
    ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(AudioData, GF_AUDIO_DATA_COLUMNS)

} // namespace GameFramework
