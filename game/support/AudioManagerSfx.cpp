// Audio::AudioManager: sound effects (the pool of "TempAudio" objects) and the playlist.
#include "game/support/AudioManager.h"

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SoundFile.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/routine/Task.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Audio {

namespace {
// Threshold in seconds: a countdown at or below it has run out, and a playback position under it
// counts as the start of the clip.
constexpr float kDone = 0.0001f;
} // namespace

// Builds a new effect object, enters it in _sfxEntries and starts it. No lookup for a running
// effect and no null check on the clip happen here, so the callers do both first. From then on
// TickSfxPool counts the effect down and ends it.
SoundEffect* AudioManager::StartSfx(engine::AudioClip* clip, engine::Vector2 location, bool loop, float volume, float pitch,
                                    float duration, bool singleton, Callback callback) {
    engine::GameObject* go = engine::GameObject::Create("TempAudio");
    go->GetTransform()->SetPosition({location.x, location.y, 0.0f});
    go->GetTransform()->SetParent(GetTransform(), true);
    auto* fx = go->AddComponent<SoundEffect>();
    auto* source = go->AddComponent<engine::AudioSource>();
    // The source must not start by itself: Play comes last, once clip, volume and pitch are set
    // and the entry is in the pool.
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.0f);
    source->SetRolloffMode(engine::AudioRolloffMode::Logarithmic);
    source->SetOutputAudioMixerGroup(_soundFxMixerGroup);
    source->SetClip(clip);
    // With effects switched off the sound is started muted instead of being skipped, so its
    // countdown and callback still run.
    source->SetMute(!_soundFxOn);
    source->SetLoop(loop);
    // The source gets the requested volume scaled by the global one: 0.5 requested at a global 0.8
    // plays at 0.4. The unscaled 0.5 is kept in originalVolume.
    source->SetVolume(_soundFxVolume * volume);
    source->SetPitch(pitch);
    fx->audioSource = source;
    fx->singleton = singleton;
    fx->originalVolume = volume;
    // duration keeps the full length while time is the part TickSfxPool counts down.
    fx->time = fx->duration = duration;
    fx->callback = std::move(callback);
    _sfxEntries.push_back(fx);
    source->Play();
    return fx;
}

// Gives a running effect a fresh countdown without restarting its clip. It keeps its own volume,
// pitch and callback; those of the new request are dropped. The index must come straight from
// IndexOfSoundFxPool, because the entry is used without a null check.
engine::AudioSource* AudioManager::Rearm(int index, float duration) {
    SoundEffect* fx = _sfxEntries[static_cast<std::size_t>(index)].Get();
    fx->time = fx->duration = duration;
    return fx->Source();
}

// Finds the first live effect with this name and the same singleton flag, or -1. Entries whose
// object is gone are passed over, which is what lets Rearm use the result directly.
int AudioManager::IndexOfSoundFxPool(const std::string& name, bool singleton) const {
    for (std::size_t i = 0; i < _sfxEntries.size(); ++i)
        if (const SoundEffect* fx = _sfxEntries[i].Get(); fx && fx->Name() == name && fx->singleton == singleton)
            return static_cast<int>(i);
    return -1;
}

engine::AudioSource* AudioManager::PlaySFX(engine::AudioClip* clip, engine::Vector2 location, float duration, float volume,
                                           bool singleton, float pitch, Callback callback) {
    if (duration <= 0.0f || !clip) return nullptr;
    // Only a singleton request looks for a running effect to extend; other requests start a new
    // object and may overlap.
    if (const int i = singleton ? IndexOfSoundFxPool(clip->GetName(), true) : -1; i >= 0) return Rearm(i, duration);
    // A clip shorter than the duration loops to fill it: a 2 s clip asked for 5 s loops until the
    // countdown ends it, while a 3 s clip asked for 2 s is cut off at 2 s.
    return StartSfx(clip, location, clip->length < duration, volume, pitch, duration, singleton, std::move(callback))->Source();
}

engine::AudioSource* AudioManager::PlaySFX(engine::AudioClip* clip, engine::Vector2 location, float duration, bool singleton,
                                           Callback callback) {
    return PlaySFX(clip, location, duration, _soundFxVolume, singleton, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::PlaySFX(engine::AudioClip* clip, float duration, bool singleton, Callback callback) {
    return PlaySFX(clip, {}, duration, _soundFxVolume, singleton, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::RepeatSFX(engine::AudioClip* clip, engine::Vector2 location, int repeat, float volume,
                                             bool singleton, float pitch, Callback callback) {
    if (!clip) return nullptr;
    // Zero repeats means one plain play, which takes no part in the singleton lookup.
    if (repeat == 0) return PlayOneShot(clip, location, volume, pitch, std::move(callback));
    // The repeat count becomes a play time: a 1.5 s clip with repeat 4 loops for 6 s. A negative
    // count gives Forever, which TickSfxPool leaves out of the countdown.
    const float t = repeat > 0 ? clip->length * static_cast<float>(repeat) : SoundEffect::Forever;
    // Unlike PlaySFX, the lookup is made for non-singletons too, so repeating a clip that is
    // already in the pool under the same flag extends it rather than adding a second one.
    if (const int i = IndexOfSoundFxPool(clip->GetName(), singleton); i >= 0) return Rearm(i, t);
    return StartSfx(clip, location, true, volume, pitch, t, singleton, std::move(callback))->Source();
}

engine::AudioSource* AudioManager::RepeatSFX(engine::AudioClip* clip, engine::Vector2 location, int repeat, bool singleton,
                                             Callback callback) {
    return RepeatSFX(clip, location, repeat, _soundFxVolume, singleton, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::RepeatSFX(engine::AudioClip* clip, int repeat, bool singleton, Callback callback) {
    return RepeatSFX(clip, {}, repeat, _soundFxVolume, singleton, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::PlayOneShot(engine::AudioClip* clip, engine::Vector2 location, float volume, float pitch,
                                               Callback callback) {
    if (!clip) return nullptr;
    // The flag is false and no lookup is made, so repeated calls overlap. The countdown is one
    // clip length.
    return StartSfx(clip, location, false, volume, pitch, clip->length, false, std::move(callback))->Source();
}

engine::AudioSource* AudioManager::PlayOneShot(engine::AudioClip* clip, engine::Vector2 location, Callback callback) {
    return PlayOneShot(clip, location, _soundFxVolume, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::PlayOneShot(engine::AudioClip* clip, Callback callback) {
    return PlayOneShot(clip, {}, _soundFxVolume, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::RepeatRandomSFX(const std::vector<engine::AudioClip*>& clips, bool singleton, float pitch,
                                                   Callback callback) {
    // Must come before the draw: an empty list has no valid index to pick.
    if (clips.empty()) return nullptr;
    engine::AudioClip* clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (!clip) return nullptr;
    // Looping keeps the source sounding until TickSfxPool draws the next clip, even if the
    // countdown lags behind the playback.
    SoundEffect* fx = StartSfx(clip, {}, true, 1.0f, pitch, clip->length, singleton, std::move(callback));
    // A filled audioClips list is what marks the effect as random: when the countdown runs out,
    // TickSfxPool draws another clip instead of ending it.
    fx->audioClips.assign(clips.begin(), clips.end());
    return fx->Source();
}

// Takes one effect out of the pool and destroys its object. The order matters: the entry goes
// first and the callback runs last, so a callback that starts or stops effects finds a consistent
// list. Indexes held by the caller are stale afterwards.
void AudioManager::EndEntry(std::size_t index, bool runCallback) {
    SoundEffect* fx = _sfxEntries[index].Get();
    _sfxEntries.erase(_sfxEntries.begin() + static_cast<std::ptrdiff_t>(index));
    if (!fx) return;
    if (auto* s = fx->Source()) s->Stop();
    // Moved out before Destroy, since the callback is stored in the component being destroyed.
    Callback cb = std::move(fx->callback);
    engine::Object::Destroy(fx->GetGameObject());
    if (runCallback && cb) cb();
}

// Advances the countdowns by one frame and ends or redraws effects that ran out.
void AudioManager::TickSfxPool() {
    const float dt = engine::Time::DeltaTime();
    // Runs from the back so that erasing entry k leaves the lower entries, still to be visited, in
    // place.
    for (std::size_t k = _sfxEntries.size(); k-- > 0;) {
        SoundEffect* fx = _sfxEntries[k].Get();
        if (!fx) {  // its object was destroyed elsewhere, callback and all: only the entry is left
            _sfxEntries.erase(_sfxEntries.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        engine::AudioSource* source = fx->Source();
        if (!source) {  // the source alone was destroyed from outside: the effect is over
            EndEntry(k, true);
            return;
        }
        // Only a playing source uses up time, so a paused effect resumes with the seconds it had
        // left.
        if (source->IsPlaying() && fx->time != SoundEffect::Forever) fx->time -= dt;
        // Random effects are handled entirely in this branch and never reach the end checks below;
        // they go on until stopped from elsewhere.
        if (!fx->audioClips.empty()) {
            if (fx->time <= kDone) {
                source->Stop();
                engine::AudioClip* clip =
                    fx->audioClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(fx->audioClips.size())))].Get();
                // A released clip was drawn: time stays at or below the threshold, so the next
                // frame draws again.
                if (!clip) continue;
                fx->time = fx->duration = clip->length;
                source->SetClip(clip);
                source->Play();
            }
            continue;
        }
        // Catches a clip that ended by itself slightly ahead of its countdown: not playing,
        // position back at the start, and at most 0.09 s left. With 0.5 s left this test alone
        // does not end it.
        const bool looksFinished = !source->IsPlaying() && std::abs(source->GetTime()) < kDone && fx->time <= 0.09f;
        // The countdown follows the scaled clock, the source the real one: under a slowed time
        // scale a clip runs out with time still left, and a stopped source never plays again.
        if (fx->time <= kDone || looksFinished || source->IsStopped()) {
            // The callback may have changed _sfxEntries, so the loop cannot go on with k.
            EndEntry(k, true);
            return;  // one effect ends per frame
        }
    }
}

// Ends the effect that owns this source and runs its callback, just as a natural end does. A
// source that belongs to no entry is left untouched.
void AudioManager::StopAudioSource(engine::AudioSource* source) {
    if (!source) return;
    for (std::size_t i = 0; i < _sfxEntries.size(); ++i)
        if (_sfxEntries[i] && _sfxEntries[i]->Source() == source) {
            EndEntry(i, true);
            return;
        }
}

// Goes through SoundEffect::All() rather than the pool entries. The countdown needs no change
// here, as TickSfxPool skips it for sources that are not playing.
void AudioManager::PauseAllSFX() {
    for (SoundEffect* fx : SoundEffect::All())
        if (auto* s = fx->Source(); s && s->IsPlaying()) s->Pause();
}

void AudioManager::ResumeAllSFX() {
    for (SoundEffect* fx : SoundEffect::All())
        if (auto* s = fx->Source(); s && !s->IsPlaying()) s->UnPause();
}

// Stops and destroys all effects without calling their callbacks, unlike StopAudioSource.
void AudioManager::StopAllSFX() {
    // Loops over a copy, so the loop stays valid even if destroying an object changes the original
    // list.
    for (SoundEffect* fx : std::vector<SoundEffect*>(SoundEffect::All())) {
        if (auto* s = fx->Source()) s->Stop();
        engine::Object::Destroy(fx->GetGameObject());
    }
    _sfxEntries.clear();
}

// ---- Clips and playlist -----------------------------------------------------------------

engine::AudioClip* AudioManager::LoadClip(const std::string& path, bool addToPlaylist) {
    auto* clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) {
        // Built for the log message only: "sfx/hit" is reported as Resources/sfx/hit under the
        // data path.
        const std::string location = (std::filesystem::path(engine::Application::DataPath()) / ("Resources/" + path)).string();
        engine::Debug::LogError("AudioClip '" + path + "' not found at location " + location);
        return nullptr;
    }
    // No check for duplicates: loading the same clip twice lists it twice.
    if (addToPlaylist) _playlist.emplace_back(clip);
    return clip;
}

namespace {

/// True for an http:// or https:// address, whatever the case of the scheme.
bool IsHttpAddress(const std::string& url) {
    // Text without "://" has no scheme and is refused. Otherwise the part before it is lowercased
    // and compared, so "HTTPS" passes and "ftp" does not.
    const auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

/// The kind of sound file the bytes hold, by their first bytes.
std::optional<engine::SoundFile::Format> FormatOf(std::span<const std::uint8_t> bytes) {
    auto startsWith = [&](std::string_view magic) {
        // The size test comes first, so empty or very short data matches nothing and is not read
        // past its end.
        return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin(),
                                                           [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
    };
    // Only the leading tag is compared; whether the rest can be used is left to Decode.
    if (startsWith("RIFF")) return engine::SoundFile::Format::Wav;
    if (startsWith("OggS")) return engine::SoundFile::Format::OggVorbis;
    // An empty optional is unequal to each format, so LoadClip reports unknown data as a type
    // mismatch.
    return std::nullopt;
}

} // namespace

// Downloads and decodes a clip in a detached task. The callback gets the clip, or null on failure;
// for a refused address it runs before this method returns, otherwise once the request is done.
void AudioManager::LoadClip(const std::string& url, engine::SoundFile::Format audioType, bool addToPlaylist,
                            std::function<void(engine::AudioClip*)> callback) {
    if (!IsHttpAddress(url)) {
        engine::Debug::LogError("Error downloading audio clip at " + url + " : only http and https addresses are fetched");
        if (callback) callback(nullptr);
        return;
    }
    // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
    // while captures would die with the temporary lambda at the first suspension. The Ref lets the
    // task notice that the manager is gone.
    [](engine::Ref<AudioManager> self, std::string url, engine::SoundFile::Format type, bool add,
       std::function<void(engine::AudioClip*)> cb) -> engine::Task<> {
        auto request = engine::WebRequest::Get(url);
        auto op = request->SendWebRequest();
        co_await *op;
        if (request->IsNetworkError())
            engine::Debug::Log("Error downloading audio clip at " + url + " : " + request->GetError());
        engine::AudioClip* clip = nullptr;
        if (request->GetResult() == engine::WebRequestResult::Success) {
            // A reference into the request, so decoding has to finish before the reset below.
            const auto& data = request->GetData();
            std::string error;
            // The clip is named after the last part of the address without its extension:
            // theme.ogg gives "theme".
            const std::string name = std::filesystem::path(url).stem().string();
            if (FormatOf(data) != type)
                engine::Debug::LogError("Error downloading audio clip at " + url + " : the file is not of the audio type asked for");
            else if (auto made = engine::SoundFile::Decode(name, data, error))
                clip = engine::Asset::Adopt(std::move(made));
            else
                engine::Debug::LogError("Error downloading audio clip at " + url + " : " + error);
        }
        request.reset();  // released here, whatever the answer
        // If the manager was destroyed during the download the clip is not listed, but the
        // callback still receives it.
        if (clip && add && self) self->_playlist.emplace_back(clip);
        if (cb) cb(clip);
    }(this, url, audioType, addToPlaylist, std::move(callback))
                                                                        .Forget();
}

void AudioManager::LoadPlaylist(const std::string& folder, bool clearFirst) {
    auto clips = engine::Resources::LoadAll<engine::AudioClip>(folder);
    // Clears only when the folder yielded clips, so a wrong or empty folder leaves the old
    // playlist intact.
    if (!clips.empty() && clearFirst) _playlist.clear();
    for (auto* c : clips) _playlist.emplace_back(c);
}

void AudioManager::AddToPlaylist(engine::AudioClip* clip) {
    if (clip) _playlist.emplace_back(clip);
}

// Returns the first live clip with this name; a miss logs a warning and gives null.
engine::AudioClip* AudioManager::GetClipFromPlaylist(const std::string& name) const {
    for (const auto& c : _playlist)
        if (c && c->GetName() == name) return c.Get();
    engine::Debug::LogWarning(name + " does not exist in the playlist.");
    return nullptr;
}

void AudioManager::RemoveFromPlaylist(engine::AudioClip* clip) {
    // Checks by name first, so a clip whose name is not listed logs a warning and leaves the order
    // alone.
    if (!clip || !GetClipFromPlaylist(clip->GetName())) return;
    // Removal goes by identity, not name: a different clip with the same name stays, and a clip
    // listed twice loses one entry.
    auto it = std::find_if(_playlist.begin(), _playlist.end(), [clip](const auto& c) { return c.Get() == clip; });
    if (it != _playlist.end()) _playlist.erase(it);
    // Reorders the whole playlist by name, so the loading order is lost. Released entries count as
    // empty names and sort to the front.
    std::sort(_playlist.begin(), _playlist.end(), [](const auto& a, const auto& b) {
        return (a ? a->GetName() : std::string()) < (b ? b->GetName() : std::string());
    });
}

// Returns a new list without released entries, so its indexes can differ from those of _playlist.
std::vector<engine::AudioClip*> AudioManager::Playlist() const {
    std::vector<engine::AudioClip*> out;
    for (const auto& c : _playlist)
        if (c) out.push_back(c.Get());
    return out;
}

} // namespace Audio
