#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/core/Object.h"
#include "framework/kernel/IControl.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioSource;
}

namespace Proj_ylm {

struct AudioConfig;
template <class K, class V>
class ConfigDictionary;

/// Turns a sound id of "AudioConfig" into its clip and hands it to the game's audio manager.
/// Made on first `I()`; not ticked. Its clip cache only grows; an entry is loaded again when its
/// clip was destroyed or the row now names another path (a table read again). Main thread.
class AudioControl : public GameFramework::ControlBase<AudioControl> {
public:
    using Callback = std::function<void()>;

    // Controller hooks (nothing to do)
    void OnInit() override {}
    void Updata(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void OnDispose() override {}

    // Rows and clips
    /// The rows of the configuration manager.
    static const ConfigDictionary<int, std::shared_ptr<AudioConfig>>& AudioTable();
    /// The row of `id`, or null (no log).
    std::shared_ptr<AudioConfig> GetConfig(int id) const;
    /// The clip of the id from the built-in resources at its path cut before the first ".";
    /// null (logged) without a row, with an empty path or when the resource is missing.
    engine::AudioClip* GetAudioClipByID(int id);

    // Playing (each answers the source it started, or null)
    /// The id once as a sound effect; silent while the game-sound setting is exactly 0.
    engine::AudioSource* PlaySoundFx(int id, bool singleton);
    /// The id looping until stopped.
    engine::AudioSource* PlayLoopSoundFx(int id, Callback callback);
    /// The id as the audio manager's background music.
    void PlayLoopMusic(int id);
    void StopAudioSource(engine::AudioSource* source);
    /// Plays nothing; logs that the sound was not found.
    engine::AudioSource* PlayRandomRepeatSoundFx(int id, Callback callback);

private:
    friend class GameFramework::ControlBase<AudioControl>;
    AudioControl() = default;

    /// Row and clip of a play request; false (logged) when either is missing.
    bool Resolve(int id, bool volumeGate, std::shared_ptr<AudioConfig>& row, engine::AudioClip*& clip);

    struct CachedClip {
        engine::Ref<engine::AudioClip> clip;
        std::string path;  ///< the resource path it was loaded from
    };
    std::map<int, CachedClip> _clipCache;
};

} // namespace Proj_ylm
