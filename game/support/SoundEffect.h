#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Audio {

/// One pooled sound effect of the game's audio manager: its source, the volume asked for and the
/// seconds it still has to sound.
class SoundEffect : public engine::Behaviour {
    ENGINE_TYPE("Audio.SoundEffect")

public:
    SoundEffect();
    ~SoundEffect() override;

    engine::Ref<engine::AudioSource> audioSource;
    float originalVolume = 1.0f;  ///< the source plays at this times the effects volume
    float duration = 0.0f;        ///< seconds in all; infinity: until stopped
    float playbackPosition = 0.0f;
    float time = 0.0f;            ///< seconds left; counts down while the source plays
    std::function<void()> callback;
    bool singleton = false;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;  ///< clips of a random repeat

    // Properties
    engine::AudioSource* Source() const { return audioSource.Get(); }
    /// Name of the source's clip.
    std::string Name() const;
    float Length() const;
    float PlaybackPosition() const;
    float NormalisedTime() const { return duration > 0.0f ? time / duration : 0.0f; }

    /// Every live effect, oldest first.
    static const std::vector<SoundEffect*>& All();

    static constexpr float Forever = std::numeric_limits<float>::infinity();
};

} // namespace Audio
