#pragma once

#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioListener;
class AudioSink;
class AudioSource;

/// The software mixer. Every frame the player hands it the frame's real length; it renders every
/// playing source into one stereo stream at OutputRate (volume, mute, mixer group, pitch by
/// resampling, 2D pan and 3D distance against the listener), advances the sources and passes the
/// stream to the sink, if one is set. Main thread.
class AudioSystem {
public:
    static constexpr int OutputRate = 48000;

    AudioSystem() = delete;

    /// Where the stream goes; null drops it (sources still advance).
    static void SetSink(std::shared_ptr<AudioSink> sink);
    static const std::shared_ptr<AudioSink>& GetSink();

    /// Renders `realSeconds` of audio (whole output frames; the remainder carries over).
    static void RenderFrame(float realSeconds);
    /// Renders exactly `frames` stereo frames into `out` (2 × frames floats), advancing sources.
    static void Mix(std::span<float> out, int frames);
    /// Forgets the fraction of a frame carried over (a new run starts on a whole frame).
    static void ResetClock();

    /// The listener the mixer hears through, or null.
    static AudioListener* CurrentListener();
    /// Number of sources now playing.
    static int PlayingCount();

private:
    friend class AudioSource;
    friend class AudioListener;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void Register(AudioListener* listener);
    static void Unregister(AudioListener* listener);
};

} // namespace engine
