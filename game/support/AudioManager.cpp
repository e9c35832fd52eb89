/*
 * Runs the game's background music and keeps the music and effect settings in step with the audio
 * sources, the mixers and the stored preferences. The first manager to wake becomes the shared
 * one, loads its settings and finds or adds its music source; Start then launches a routine that
 * calls WatchStep once a frame. PlayBGM either switches the clip at once or records a fade, which
 * WatchStep carries forward until the new clip becomes current. Setters write the wanted and the
 * applied value together, so the watch reacts only to differences that arise elsewhere.
 */
#include "game/support/AudioManager.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Audio {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// A blank name counts as no parameter, so the volume then goes to the sources alone.
bool HasParameter(const std::shared_ptr<engine::AudioMixerGroup>& group, const std::string& name) {
    return group && name.find_first_not_of(" \t\r\n") != std::string::npos;
}
// Cuts blanks at both ends, so " Vol " gives a = 1, b = 3 and a length of 3. Text of blanks only
// gives an empty string.
std::string Trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    const auto b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
} // namespace

// ---- Lifetime ---------------------------------------------------------------------------

AudioManager* AudioManager::Instance() {
    if (!_isAlive) {
        engine::Debug::LogWarning("Audio.AudioManager' is already destroyed on application quit.");
        return nullptr;
    }
    if (!_sharedInstance) {
        if (AudioManager* found = FindInLoadedScenes()) {
            _sharedInstance = found;
            found->m_shared = true;
        }
    }
    if (!_sharedInstance) {
        std::lock_guard lock(_creationLock);
        // Checked again under the lock, because another caller may have made the manager while
        // this one waited.
        if (!_sharedInstance) {
            engine::GameObject* go = engine::GameObject::Create("AudioManager");
            go->AddComponent<AudioManager>();  // becomes the shared instance when it wakes
            engine::SceneManager::DontDestroyOnLoad(go);
        }
    }
    return _sharedInstance.Get();
}

// Returns the first manager not already marked for destruction. The persistent scene is searched
// last, so a manager placed in an ordinary scene is preferred.
AudioManager* AudioManager::FindInLoadedScenes() {
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
    scenes.push_back(engine::SceneManager::DontDestroyOnLoadScene());
    for (engine::Scene* scene : scenes) {
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (AudioManager* m : root->GetComponentsInChildren<AudioManager>())
                if (!m->IsDestroyRequested() && !m->GetGameObject()->IsDestroyRequested()) return m;
    }
    return nullptr;
}

void AudioManager::ResetShared() {
    _sharedInstance.Reset();
    _isAlive = true;
}

// The first manager to wake claims the shared reference and initialises. A later one destroys its
// whole game object, not just this component.
void AudioManager::Awake() {
    if (!_sharedInstance) {
        _sharedInstance = this;
        m_shared = true;
        InitManager();
    } else if (_sharedInstance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
    }
}

void AudioManager::InitManager() {
    GetGameObject()->SetName("AudioManager");
    _musicVolume = _musicVolumeField;
    _soundFxVolume = _soundFxVolumeField;
    // Despite its name, the key holds the "on" flag: 1 means audible and 0 means muted. SFXMute
    // works the same way, and the save methods write both in this form.
    _musicOn = engine::PlayerPrefs::HasKey("BGMMute") ? engine::PlayerPrefs::GetInt("BGMMute") != 0 : _musicOn;
    // The stored volume replaces the field's value unless the flag asks to keep the field.
    if (!_useMusicVolOnStart && engine::PlayerPrefs::HasKey("BGMVol")) _musicVolume = engine::PlayerPrefs::GetFloat("BGMVol");
    _soundFxOn = engine::PlayerPrefs::HasKey("SFXMute") ? engine::PlayerPrefs::GetInt("SFXMute") != 0 : _soundFxOn;
    if (!_useSfxVolOnStart && engine::PlayerPrefs::HasKey("SFXVol")) _soundFxVolume = engine::PlayerPrefs::GetFloat("SFXVol");
    if (!_mainMusicSource) {
        engine::AudioSource* source = GetGameObject()->GetComponent<engine::AudioSource>();
        if (!source) source = GetGameObject()->AddComponent<engine::AudioSource>();
        _mainMusicSource = SetupMusicSource(source);
    }
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

// Shared by the main source and the temporary crossfade source, so both loop, ignore distance and
// start with the same mute state.
engine::AudioSource* AudioManager::SetupMusicSource(engine::AudioSource* source) {
    source->SetOutputAudioMixerGroup(_musicMixerGroup);
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.0f);
    source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    source->SetLoop(true);
    source->SetVolume(engine::PlayerPrefs::HasKey("BGMVol") ? engine::PlayerPrefs::GetFloat("BGMVol") : _musicVolume);
    source->SetMute(!_musicOn);
    return source;
}

void AudioManager::Start() {
    if (_mainMusicSource) StartRoutine(SettingsWatch(this));
}

// The routine stops before the settings are saved. The shared reference is cleared only by the
// manager it points to, so destroying a duplicate leaves the live manager in place.
void AudioManager::OnDestroy() {
    StopAllRoutines();
    SaveAllPreferences();
    if (m_shared && _sharedInstance.Get() == this) _sharedInstance.Reset();
}

// Holds a Ref instead of a plain pointer because the manager may be destroyed during a wait; it is
// checked again after each one. Waiting for the end of the frame and then for the next frame gives
// one step per frame.
engine::Routine AudioManager::SettingsWatch(engine::Ref<AudioManager> self) {
    while (_isAlive && self) {
        co_await engine::WaitForEndOfFrame();
        if (!_isAlive || !self) break;
        self->WatchStep();
        co_await engine::NextFrame();
    }
}

// Settings are brought into line before the fade moves, so a running fade has the last word on the
// main source's volume in this frame.
void AudioManager::WatchStep() {
    TickSfxPool();
    if (MusicSettingsChanged()) {
        ApplyMusicOn(_musicOn);
        if (!NearlyEqual(_appliedMusicVolume, _musicVolume, 0.0001f)) _appliedMusicVolume = _musicVolume;
        float mixer = 0.0f;
        // The mixer is read last and wins over the field. With the field at 0.8 and the parameter
        // at -6 dB, about 0.5 is applied and becomes the new music volume.
        if (MixerValue(true, mixer)) _appliedMusicVolume = mixer;
        ApplyMusicVolume(_appliedMusicVolume);
    }
    if (SfxSettingsChanged()) {
        ApplySfxOn(_soundFxOn);
        if (!NearlyEqual(_appliedSfxVolume, _soundFxVolume, 0.0001f)) _appliedSfxVolume = _soundFxVolume;
        float mixer = 0.0f;
        if (MixerValue(false, mixer)) _appliedSfxVolume = mixer;
        ApplySfxVolume(_appliedSfxVolume);
    }
    // A live fade-in source marks a crossfade; a pending clip without one is a linear fade, which
    // uses only the main source.
    if (_fadeInSource) StepCrossFade();
    else if (_bgmState.NextClip) StepLinearFade();
}

// ---- Settings ---------------------------------------------------------------------------

float AudioManager::LinearToMixer(float volume) {
    // Uses 20 * log10(v): 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Tiny volumes return
    // early because the logarithm of 0 is minus infinity.
    const float v = Clamp01(volume);
    if (v <= 0.0001f) return engine::AudioMixer::SilenceDb;
    return std::max(engine::AudioMixer::SilenceDb, 20.0f * std::log10(v));
}

float AudioManager::MixerToLinear(float decibels) { return Clamp01(engine::AudioMixer::DecibelsToLinear(decibels)); }

// Reads the group's exposed parameter as a linear volume. On false, linear is left untouched, so
// callers must use it only after true.
bool AudioManager::MixerValue(bool music, float& linear) const {
    const auto& group = music ? _musicMixerGroup : _soundFxMixerGroup;
    const std::string& name = music ? _volumeOfMusicMixer : _volumeOfSFXMixer;
    if (!HasParameter(group, name)) return false;
    auto mixer = group->GetAudioMixer();
    float db = 0.0f;
    if (!mixer || !mixer->GetFloat(Trimmed(name), db)) return false;
    linear = MixerToLinear(db);
    return true;
}

// Writes no volume to the new mixer. If its parameter differs from the applied volume, the next
// watch step takes over the mixer's value.
void AudioManager::SetMusicMixer(std::shared_ptr<engine::AudioMixerGroup> group, std::string parameter) {
    _musicMixerGroup = std::move(group);
    _volumeOfMusicMixer = std::move(parameter);
    if (auto* s = _mainMusicSource.Get()) s->SetOutputAudioMixerGroup(_musicMixerGroup);
}

void AudioManager::SetSfxMixer(std::shared_ptr<engine::AudioMixerGroup> group, std::string parameter) {
    _soundFxMixerGroup = std::move(group);
    _volumeOfSFXMixer = std::move(parameter);
}

// Setting both fields to the clamped value keeps the next watch step from seeing a change. The
// source gets its volume before the mixer is tried, so a missing parameter costs only an error in
// the log.
void AudioManager::ApplyMusicVolume(float v) {
    v = Clamp01(v);
    _musicVolume = _appliedMusicVolume = v;
    if (auto* s = _mainMusicSource.Get()) s->SetVolume(v);
    if (HasParameter(_musicMixerGroup, _volumeOfMusicMixer))
        if (auto mixer = _musicMixerGroup->GetAudioMixer(); !mixer || !mixer->SetFloat(Trimmed(_volumeOfMusicMixer), LinearToMixer(v)))
            engine::Debug::LogError("The music mixer has no exposed parameter '" + _volumeOfMusicMixer + "'");
}

void AudioManager::ApplySfxVolume(float v) {
    v = Clamp01(v);
    _soundFxVolume = _appliedSfxVolume = v;
    for (SoundEffect* fx : SoundEffect::All())
        if (auto* s = fx->Source()) {
            // The setting scales each effect's own volume: an effect made at 0.5 under a setting
            // of 0.4 plays at 0.2. Starting from originalVolume keeps repeated calls from
            // compounding.
            s->SetVolume(fx->originalVolume * v);
            s->SetMute(!_soundFxOn);
        }
    if (HasParameter(_soundFxMixerGroup, _volumeOfSFXMixer))
        if (auto mixer = _soundFxMixerGroup->GetAudioMixer(); !mixer || !mixer->SetFloat(Trimmed(_volumeOfSFXMixer), LinearToMixer(v)))
            engine::Debug::LogError("The effects mixer has no exposed parameter '" + _volumeOfSFXMixer + "'");
}

void AudioManager::ApplyMusicOn(bool on) {
    _musicOn = _appliedMusicOn = on;
    if (auto* s = _mainMusicSource.Get()) s->SetMute(!on);
}

void AudioManager::ApplySfxOn(bool on) {
    _soundFxOn = _appliedSfxOn = on;
    for (SoundEffect* fx : SoundEffect::All())
        if (auto* s = fx->Source()) s->SetMute(!on);
}

// Unmuting turns both music and effects on, even if one of them was off before the mute.
void AudioManager::IsMasterMute(bool mute) {
    ApplyMusicOn(!mute);
    ApplySfxOn(!mute);
}

bool AudioManager::MusicSettingsChanged() const {
    const engine::AudioSource* s = _mainMusicSource.Get();
    // The applied flag equals the source's mute only when the two contradict each other, so a mute
    // changed directly on the source is noticed and put back. The source's volume is not compared,
    // which lets a fade move it without looking like a settings change.
    if (_musicOn != _appliedMusicOn || (s && _appliedMusicOn == s->GetMute()) ||
        !NearlyEqual(_appliedMusicVolume, _musicVolume, 0.0001f))
        return true;
    float mixer = 0.0f;
    return MixerValue(true, mixer) && !NearlyEqual(mixer, _appliedMusicVolume, 0.0001f);
}

bool AudioManager::SfxSettingsChanged() const {
    if (_soundFxOn != _appliedSfxOn || !NearlyEqual(_appliedSfxVolume, _soundFxVolume, 0.0001f)) return true;
    float mixer = 0.0f;
    return MixerValue(false, mixer) && !NearlyEqual(mixer, _appliedSfxVolume, 0.0001f);
}

// ---- Music ------------------------------------------------------------------------------

bool AudioManager::IsMusicPlaying() const { return _mainMusicSource && _mainMusicSource->IsPlaying(); }

void AudioManager::PlayBGM(engine::AudioClip* clip, MusicTransition transition, float transitionDuration) {
    PlayBGM(clip, transition, transitionDuration, _musicVolume);
}

void AudioManager::PlayBGM(const std::string& path, MusicTransition transition, float transitionDuration) {
    PlayBGM(LoadClip(path, false), transition, transitionDuration, _musicVolume);
}

void AudioManager::PlayBGM(const std::string& path, MusicTransition transition, float transitionDuration, float volume, float pitch,
                           float playbackPosition) {
    PlayBGM(LoadClip(path, false), transition, transitionDuration, volume, pitch, playbackPosition);
}

void AudioManager::PlayBGM(engine::AudioClip* clip, MusicTransition transition, float transitionDuration, float volume, float pitch,
                           float playbackPosition) {
    // Asking for the current clip changes nothing, not even its volume or pitch.
    if (!clip || clip == _bgmState.CurrentClip.Get()) return;
    // Without a current clip there is nothing to fade from, so the first music starts at once.
    // This branch precedes the check for a running fade, so a swift request can replace one.
    if (transition == MusicTransition::Swift || transitionDuration <= 0.0f || !_bgmState.CurrentClip) {
        SwitchMusicNow(clip, playbackPosition, pitch);
        ApplyMusicVolume(volume);
        return;
    }
    if (_bgmState.NextClip) {
        engine::Debug::LogWarning("Trying to perform a transition on the background music while one is still active");
        return;
    }
    _bgmState.MusicTransition = transition;
    // The clock starts at the full duration and counts down as the old clip fades out.
    _bgmState.TransitionDuration = _fadeClock = transitionDuration;
    _bgmState.NextClip = clip;
    _fadeTargetVolume = _musicVolume;
    if (transition == MusicTransition::CrossFade) {
        if (_fadeInSource) {
            engine::Debug::LogWarning("Trying to perform a transition on the background music while one is still active");
            return;
        }
        auto* second = SetupMusicSource(GetGameObject()->AddComponent<engine::AudioSource>());
        // Usually starts silent, as the wanted and applied volumes agree: 0.8 - 0.8 = 0.
        second->SetVolume(Clamp01(_fadeTargetVolume - _appliedMusicVolume));
        second->SetPriority(0);
        _fadeInSource = second;
        StartClipOnSource(second, clip, 0.0f, pitch);
    }
}

// Ends any transition as well as starting the clip: clearing the pending clip lets PlayBGM accept
// a new fade, and removing the second source leaves the main one as the only music source.
void AudioManager::SwitchMusicNow(engine::AudioClip* clip, float position, float pitch) {
    StartClipOnSource(_mainMusicSource.Get(), clip, position, pitch);
    _bgmState.CurrentClip = clip;
    _bgmState.NextClip.Reset();
    if (auto* second = _fadeInSource.Get()) engine::Object::Destroy(second);
    _fadeInSource.Reset();
}

void AudioManager::StartClipOnSource(engine::AudioSource* source, engine::AudioClip* clip, float position, float pitch) {
    if (!source || !clip) {
        engine::Debug::LogError("The music cannot start: no source or no clip");
        return;
    }
    source->SetClip(clip);
    source->SetTime(position);
    source->SetPitch(pitch);
    source->Play();
}

// Lowers the main source and gives the second one the rest, so the two volumes add up to the
// target. With a target of 0.8, a duration of 2 and 0.5 left on the clock, main gets 0.2 and
// second gets 0.6. A target of 0 finishes on the first step.
void AudioManager::StepCrossFade() {
    engine::AudioSource* main = _mainMusicSource.Get();
    engine::AudioSource* second = _fadeInSource.Get();
    engine::AudioClip* next = _bgmState.NextClip.Get();
    if (_bgmState.MusicTransition != MusicTransition::CrossFade || !main || !second || !next) return;
    if (main->GetClip() && main->GetClip()->GetName() == next->GetName()) return;
    _fadeClock -= engine::Time::DeltaTime();
    main->SetVolume(Clamp01(_fadeClock / _bgmState.TransitionDuration) * _fadeTargetVolume);
    second->SetVolume(Clamp01(_fadeTargetVolume - main->GetVolume()));
    second->SetMute(main->GetMute());
    if (main->GetVolume() <= 0.0f) {
        // The main source has just reached 0, so its volume must be restored before it takes over
        // the new clip. The clip continues from the time and pitch the second source had reached.
        ApplyMusicVolume(_fadeTargetVolume);
        SwitchMusicNow(next, second->GetTime(), second->GetPitch());
    }
}

void AudioManager::StepLinearFade() {
    engine::AudioSource* main = _mainMusicSource.Get();
    engine::AudioClip* next = _bgmState.NextClip.Get();
    if (_bgmState.MusicTransition != MusicTransition::LinearFade || !main || !next) return;
    // The clip on the main source tells the phase: until it bears the next clip's name the old
    // music is fading out, afterwards the new one is fading in. Each phase lasts the full
    // duration, so a 1 second transition takes about 2 seconds.
    const bool fadingOut = !main->GetClip() || main->GetClip()->GetName() != next->GetName();
    if (fadingOut) {
        _fadeClock -= engine::Time::DeltaTime();
        main->SetVolume(Clamp01(_fadeClock / _bgmState.TransitionDuration) * _fadeTargetVolume);
        if (main->GetVolume() <= 0.0f) {
            // The clock has usually run below 0 by now; resetting it makes the fade-in count up
            // from exactly 0.
            _fadeClock = 0.0f;
            main->SetVolume(0.0f);
            StartClipOnSource(main, next, 0.0f, main->GetPitch());
        }
        return;
    }
    _fadeClock += engine::Time::DeltaTime();
    main->SetVolume(Clamp01(_fadeClock / _bgmState.TransitionDuration) * _fadeTargetVolume);
    if (main->GetVolume() >= _fadeTargetVolume) {
        ApplyMusicVolume(_fadeTargetVolume);
        // The clip already plays: keep it going from where it is.
        _bgmState.CurrentClip = next;
        _bgmState.NextClip.Reset();
        main->SetPitch(_fadeEndPitch);
    }
}

// Leaves CurrentClip set, so the stopped track is started again through ResumeBGM; PlayBGM with
// the same clip returns early.
void AudioManager::StopBGM() {
    if (IsMusicPlaying()) _mainMusicSource->Stop();
}

void AudioManager::PauseBGM() {
    if (IsMusicPlaying()) _mainMusicSource->Pause();
}

void AudioManager::ResumeBGM() {
    engine::AudioSource* s = _mainMusicSource.Get();
    if (!s || s->IsPlaying()) return;
    s->UnPause();
    // UnPause has no effect on a source that was stopped rather than paused, so such a source is
    // started with Play.
    if (!s->IsPlaying()) s->Play();
}

// ---- Preferences ------------------------------------------------------------------------

void AudioManager::SaveBGMPreferences() {
    engine::PlayerPrefs::SetInt("BGMMute", _musicOn ? 1 : 0);
    engine::PlayerPrefs::SetFloat("BGMVol", _musicVolume);
    engine::PlayerPrefs::Save();
}

void AudioManager::SaveSFXPreferences() {
    engine::PlayerPrefs::SetInt("SFXMute", _soundFxOn ? 1 : 0);
    engine::PlayerPrefs::SetFloat("SFXVol", _soundFxVolume);
    engine::PlayerPrefs::Save();
}

void AudioManager::SaveAllPreferences() {
    engine::PlayerPrefs::SetFloat("SFXVol", _soundFxVolume);
    engine::PlayerPrefs::SetFloat("BGMVol", _musicVolume);
    engine::PlayerPrefs::SetInt("SFXMute", _soundFxOn ? 1 : 0);
    engine::PlayerPrefs::SetInt("BGMMute", _musicOn ? 1 : 0);
    engine::PlayerPrefs::Save();
}

// Deletes only this manager's four keys. The settings in use stay as they are, and OnDestroy or a
// later save writes them back.
void AudioManager::ClearAllPreferences() {
    for (const char* key : {"BGMVol", "SFXVol", "BGMMute", "SFXMute"}) engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
}

} // namespace Audio
