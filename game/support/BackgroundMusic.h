#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/core/Object.h"
#include "game/support/MusicTransition.h"

namespace Audio {

/// The music state: the clip playing and the one being faded to.
struct BackgroundMusic {
    engine::Ref<engine::AudioClip> CurrentClip;
    engine::Ref<engine::AudioClip> NextClip;  ///< none when no transition runs
    Audio::MusicTransition MusicTransition = Audio::MusicTransition::Swift;
    float TransitionDuration = 0.0f;  ///< seconds
};

} // namespace Audio
