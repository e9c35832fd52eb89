#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A sound of the game.
struct AudioConfig : GameFramework::BaseConfig {
    int id = 0;            ///< sound id
    int VoiceType = 0;     ///< 1 music, 2 sound
    int Atype = 0;         ///< 1 flat, 2 spatial
    int Ptype = 0;         ///< kind of action the audio module builds
    int StartTime = 0;     ///< seconds into the clip
    int EndTime = 0;       ///< seconds into the clip; 0 or less: its end
    double Vol = 1.0;      ///< relative volume 0..1
    std::string ResPath;   ///< resource path of the clip, extension included

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(AudioConfig, id, VoiceType, Atype, Ptype, StartTime, EndTime, Vol, ResPath)

} // namespace Proj_ylm
