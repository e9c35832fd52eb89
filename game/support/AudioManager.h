#pragma once
// The game's own audio manager (distinct from the framework's audio module): one background music
// track with three transitions, the pool of sound-effect objects, a playlist, and the music and
// effect settings stored in the engine's preferences and mirrored into mixer parameters.
// Sections: lifetime and settings, music (AudioManager.cpp); effects and playlist (AudioManagerSfx.cpp).

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/SoundFile.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/support/BackgroundMusic.h"
#include "game/support/SoundEffect.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Audio {

class AudioManager : public engine::Behaviour {
    ENGINE_TYPE("Audio.AudioManager")

public:
    using Callback = std::function<void()>;

    /// The manager: the shared one, else one found in the loaded scenes, else a new one; null
    /// (with a warning) once not alive.
    static AudioManager* Instance();
    /// Forgets the shared manager (its object is left alone); for a new run in the same process.
    static void ResetShared();

    // Settings
    float MusicVolume() const { return _musicVolume; }
    void MusicVolume(float v) { ApplyMusicVolume(v); }
    float SoundVolume() const { return _soundFxVolume; }
    void SoundVolume(float v) { ApplySfxVolume(v); }
    bool IsMusicOn() const { return _musicOn; }
    void IsMusicOn(bool on) { ApplyMusicOn(on); }
    bool IsSoundOn() const { return _soundFxOn; }
    void IsSoundOn(bool on) { ApplySfxOn(on); }
    bool IsMasterMute() const { return !_musicOn && !_soundFxOn; }
    void IsMasterMute(bool mute);
    /// Mixer groups and the names of their exposed volume parameters.
    void SetMusicMixer(std::shared_ptr<engine::AudioMixerGroup> group, std::string parameter);
    void SetSfxMixer(std::shared_ptr<engine::AudioMixerGroup> group, std::string parameter);
    /// Decibels written for a linear volume: 0 dB at full volume, -80 dB for silence.
    static float LinearToMixer(float volume);
    static float MixerToLinear(float decibels);

    // Music
    engine::AudioClip* CurrentMusicClip() const { return _bgmState.CurrentClip.Get(); }
    bool IsMusicPlaying() const;
    engine::AudioSource* MusicSource() const { return _mainMusicSource.Get(); }
    engine::AudioSource* FadeInSource() const { return _fadeInSource.Get(); }
    void PlayBGM(engine::AudioClip* clip, MusicTransition transition, float transitionDuration, float volume, float pitch = 1.0f,
                 float playbackPosition = 0.0f);
    void PlayBGM(engine::AudioClip* clip, MusicTransition transition = MusicTransition::Swift, float transitionDuration = 1.0f);
    void PlayBGM(const std::string& path, MusicTransition transition = MusicTransition::Swift, float transitionDuration = 1.0f);
    void PlayBGM(const std::string& path, MusicTransition transition, float transitionDuration, float volume, float pitch = 1.0f,
                 float playbackPosition = 0.0f);
    void StopBGM();
    void PauseBGM();
    void ResumeBGM();

    // Preferences
    void SaveBGMPreferences();
    void SaveSFXPreferences();
    void SaveAllPreferences();
    void ClearAllPreferences();

    // Sound effects (each answers the source it started or refreshed, or null)
    engine::AudioSource* PlaySFX(engine::AudioClip* clip, engine::Vector2 location, float duration, float volume, bool singleton,
                                 float pitch, Callback callback);
    engine::AudioSource* PlaySFX(engine::AudioClip* clip, engine::Vector2 location, float duration, bool singleton, Callback callback);
    engine::AudioSource* PlaySFX(engine::AudioClip* clip, float duration, bool singleton = false, Callback callback = {});
    engine::AudioSource* RepeatSFX(engine::AudioClip* clip, engine::Vector2 location, int repeat, float volume, bool singleton,
                                   float pitch, Callback callback);
    engine::AudioSource* RepeatSFX(engine::AudioClip* clip, engine::Vector2 location, int repeat, bool singleton, Callback callback);
    engine::AudioSource* RepeatSFX(engine::AudioClip* clip, int repeat, bool singleton = false, Callback callback = {});
    engine::AudioSource* PlayOneShot(engine::AudioClip* clip, engine::Vector2 location, float volume, float pitch, Callback callback);
    engine::AudioSource* PlayOneShot(engine::AudioClip* clip, engine::Vector2 location, Callback callback);
    engine::AudioSource* PlayOneShot(engine::AudioClip* clip, Callback callback = {});
    engine::AudioSource* RepeatRandomSFX(const std::vector<engine::AudioClip*>& clips, bool singleton, float pitch, Callback callback);
    void StopAudioSource(engine::AudioSource* source);
    void PauseAllSFX();
    void ResumeAllSFX();
    void StopAllSFX();
    /// The pool, oldest first; an entry destroyed elsewhere reads empty until the next tick drops it.
    const std::vector<engine::Ref<SoundEffect>>& SoundFxPool() const { return _sfxEntries; }
    int IndexOfSoundFxPool(const std::string& name, bool singleton) const;

    // Clips and playlist
    /// The built-in resource at `path` as a clip; null with an error when there is none.
    engine::AudioClip* LoadClip(const std::string& path, bool addToPlaylist);
    /// Downloads a clip of the given kind over HTTP(S) and hands it to `callback` (null on failure,
    /// for another kind of file, and for an address of any other scheme, which is not fetched).
    void LoadClip(const std::string& url, engine::SoundFile::Format audioType, bool addToPlaylist,
                  std::function<void(engine::AudioClip*)> callback);
    void LoadPlaylist(const std::string& folder, bool clearFirst);
    void EmptyPlaylist() { _playlist.clear(); }
    void AddToPlaylist(engine::AudioClip* clip);
    void RemoveFromPlaylist(engine::AudioClip* clip);
    engine::AudioClip* GetClipFromPlaylist(const std::string& name) const;
    std::vector<engine::AudioClip*> Playlist() const;

    /// The per-frame step of the end-of-frame routine (public for the frame loop's routine only).
    void WatchStep();

    // Settings fields the editor would set
    bool _useMusicVolOnStart = false;
    bool _useSfxVolOnStart = false;
    float _musicVolumeField = 1.0f;  ///< kept at start when _useMusicVolOnStart
    float _soundFxVolumeField = 1.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine SettingsWatch(engine::Ref<AudioManager> self);
    static AudioManager* FindInLoadedScenes();
    void InitManager();
    engine::AudioSource* SetupMusicSource(engine::AudioSource* source);
    void ApplyMusicVolume(float v);
    void ApplySfxVolume(float v);
    void ApplyMusicOn(bool on);
    void ApplySfxOn(bool on);
    bool MusicSettingsChanged() const;
    bool SfxSettingsChanged() const;
    void SwitchMusicNow(engine::AudioClip* clip, float position, float pitch);
    void StartClipOnSource(engine::AudioSource* source, engine::AudioClip* clip, float position, float pitch);
    void StepCrossFade();
    void StepLinearFade();
    /// Ages the pool by the scaled frame time; at most one effect ends per frame: its time ran
    /// out, it looks finished, or its source stopped (ran out on the real clock, stopped outside).
    void TickSfxPool();
    /// A new "TempAudio" effect in the pool, playing `clip` for `duration` seconds of scaled time.
    SoundEffect* StartSfx(engine::AudioClip* clip, engine::Vector2 location, bool loop, float volume, float pitch, float duration,
                          bool singleton, Callback callback);
    /// The pooled effect at `index` runs for `duration` seconds from now.
    engine::AudioSource* Rearm(int index, float duration);
    void EndEntry(std::size_t index, bool runCallback);
    bool MixerValue(bool music, float& linear) const;
    static bool NearlyEqual(float a, float b, float t) { return std::abs(a - b) < t; }

    bool _musicOn = true;
    float _musicVolume = 1.0f;
    std::shared_ptr<engine::AudioMixerGroup> _musicMixerGroup;
    std::string _volumeOfMusicMixer;
    bool _soundFxOn = true;
    float _soundFxVolume = 1.0f;
    std::shared_ptr<engine::AudioMixerGroup> _soundFxMixerGroup;
    std::string _volumeOfSFXMixer;
    std::vector<engine::Ref<engine::AudioClip>> _playlist;
    std::vector<engine::Ref<SoundEffect>> _sfxEntries;

    BackgroundMusic _bgmState;
    engine::Ref<engine::AudioSource> _mainMusicSource;
    engine::Ref<engine::AudioSource> _fadeInSource;
    float _appliedMusicVolume = 0.0f;
    float _appliedSfxVolume = 0.0f;
    float _fadeTargetVolume = 0.0f;
    float _fadeEndPitch = 1.0f;
    bool _appliedMusicOn = false;
    bool _appliedSfxOn = false;
    float _fadeClock = 0.0f;
    bool m_shared = false;

    static inline engine::Ref<AudioManager> _sharedInstance;
    static inline std::mutex _creationLock;
    static inline bool _isAlive = true;
};

} // namespace Audio
