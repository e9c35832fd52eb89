#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/effects_audio/VoiceType.h"

#include <string>

namespace GameFramework {

/// A row of "AudioConfig".
struct AudioData : BaseConfig {
    int id = 0;                                                   ///< sound id, the key
    ::GameFramework::VoiceType VoiceType = ::GameFramework::VoiceType::Sound;  ///< which setting scales it
    int Atype = 1;      ///< AudioMode: 1 flat, 2 spatial
    int Ptype = 1;      ///< AudioActionType of the action a node builds
    int StartTime = 0;  ///< seconds into the clip where playback starts
    int EndTime = 0;    ///< seconds into the clip where a once or fade action ends; 0 or less: the clip's end
    float Vol = 1.0f;   ///< the row's volume; 0 or less counts as 1
    std::string ResPath;  ///< asset path of the clip file, extension included
    ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(AudioData, id, VoiceType, Atype, Ptype, StartTime, EndTime, Vol, ResPath)

} // namespace GameFramework
