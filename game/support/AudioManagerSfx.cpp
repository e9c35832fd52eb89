// Audio::AudioManager: sound effects (the pool of "TempAudio" objects) and the playlist.
#include "game/support/AudioManager.h"

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/routine/Task.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"

#include <algorithm>
#include <filesystem>

namespace Audio {

namespace {
constexpr float kDone = 0.0001f;
} // namespace

SoundEffect* AudioManager::NewSfxObject(engine::AudioClip* clip, engine::Vector2 location) {
    engine::GameObject* go = engine::GameObject::Create("TempAudio");
    go->GetTransform()->SetPosition({location.x, location.y, 0.0f});
    go->GetTransform()->SetParent(GetTransform(), true);
    auto* fx = go->AddComponent<SoundEffect>();
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.0f);
    source->SetRolloffMode(engine::AudioRolloffMode::Logarithmic);
    source->SetOutputAudioMixerGroup(_soundFxMixerGroup);
    source->SetClip(clip);
    source->SetMute(!_soundFxOn);
    fx->audioSource = source;
    return fx;
}

int AudioManager::IndexOfSoundFxPool(const std::string& name, bool singleton) const {
    for (std::size_t i = 0; i < _sfxEntries.size(); ++i)
        if (_sfxEntries[i]->Name() == name && _sfxEntries[i]->singleton == singleton) return static_cast<int>(i);
    return -1;
}

engine::AudioSource* AudioManager::PlaySFX(engine::AudioClip* clip, engine::Vector2 location, float duration, float volume,
                                           bool singleton, float pitch, Callback callback) {
    if (duration <= 0.0f || !clip) return nullptr;
    if (singleton) {
        if (const int i = IndexOfSoundFxPool(clip->GetName(), true); i >= 0) {
            SoundEffect* fx = _sfxEntries[static_cast<std::size_t>(i)];
            fx->time = fx->duration = duration;
            return fx->Source();
        }
    }
    SoundEffect* fx = NewSfxObject(clip, location);
    engine::AudioSource* source = fx->Source();
    source->SetLoop(clip->length < duration);
    source->SetVolume(_soundFxVolume * volume);
    source->SetPitch(pitch);
    fx->time = duration;
    fx->originalVolume = volume;
    fx->duration = duration;
    fx->singleton = singleton;
    fx->callback = std::move(callback);
    _sfxEntries.push_back(fx);
    source->Play();
    return source;
}

engine::AudioSource* AudioManager::PlaySFX(engine::AudioClip* clip, float duration, bool singleton, Callback callback) {
    return PlaySFX(clip, {}, duration, _soundFxVolume, singleton, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::RepeatSFX(engine::AudioClip* clip, engine::Vector2 location, int repeat, float volume,
                                             bool singleton, float pitch, Callback callback) {
    if (!clip) return nullptr;
    if (repeat == 0) return PlayOneShot(clip, location, volume, pitch, std::move(callback));
    const float t = repeat > 0 ? clip->length * static_cast<float>(repeat) : SoundEffect::Forever;
    if (const int i = IndexOfSoundFxPool(clip->GetName(), singleton); i >= 0) {
        SoundEffect* fx = _sfxEntries[static_cast<std::size_t>(i)];
        fx->time = fx->duration = t;
        return fx->Source();
    }
    SoundEffect* fx = NewSfxObject(clip, location);
    engine::AudioSource* source = fx->Source();
    source->SetLoop(true);
    source->SetVolume(_soundFxVolume * volume);
    source->SetPitch(pitch);
    fx->originalVolume = volume;
    fx->time = fx->duration = t;
    fx->singleton = singleton;
    fx->callback = std::move(callback);
    _sfxEntries.push_back(fx);
    source->Play();
    return source;
}

engine::AudioSource* AudioManager::RepeatSFX(engine::AudioClip* clip, int repeat, bool singleton, Callback callback) {
    return RepeatSFX(clip, {}, repeat, _soundFxVolume, singleton, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::PlayOneShot(engine::AudioClip* clip, engine::Vector2 location, float volume, float pitch,
                                               Callback callback) {
    if (!clip) return nullptr;
    SoundEffect* fx = NewSfxObject(clip, location);
    engine::AudioSource* source = fx->Source();
    source->SetLoop(false);
    source->SetVolume(_soundFxVolume * volume);
    source->SetPitch(pitch);
    fx->singleton = false;
    fx->originalVolume = volume;
    fx->time = fx->duration = clip->length;
    fx->callback = std::move(callback);
    _sfxEntries.push_back(fx);
    source->Play();
    return source;
}

engine::AudioSource* AudioManager::PlayOneShot(engine::AudioClip* clip, Callback callback) {
    return PlayOneShot(clip, {}, _soundFxVolume, 1.0f, std::move(callback));
}

engine::AudioSource* AudioManager::RepeatRandomSFX(const std::vector<engine::AudioClip*>& clips, bool singleton, float pitch,
                                                   Callback callback) {
    if (clips.empty()) return nullptr;
    engine::AudioClip* clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (!clip) return nullptr;
    SoundEffect* fx = NewSfxObject(clip, {});
    engine::AudioSource* source = fx->Source();
    source->SetLoop(true);
    source->SetVolume(_soundFxVolume);
    source->SetPitch(pitch);
    fx->singleton = singleton;
    fx->originalVolume = 1.0f;
    fx->time = fx->duration = clip->length;
    fx->callback = std::move(callback);
    fx->audioClips.assign(clips.begin(), clips.end());
    _sfxEntries.push_back(fx);
    source->Play();
    return source;
}

void AudioManager::EndEntry(std::size_t index, bool runCallback) {
    SoundEffect* fx = _sfxEntries[index];
    _sfxEntries.erase(_sfxEntries.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* s = fx->Source()) s->Stop();
    Callback cb = std::move(fx->callback);
    engine::Object::Destroy(fx->GetGameObject());
    if (runCallback && cb) cb();
}

void AudioManager::TickSfxPool() {
    const float dt = engine::Time::DeltaTime();
    for (std::size_t k = _sfxEntries.size(); k-- > 0;) {
        SoundEffect* fx = _sfxEntries[k];
        engine::AudioSource* source = fx->Source();
        if (!source) {  // destroyed from outside: it is over
            EndEntry(k, true);
            return;
        }
        if (source->IsPlaying() && fx->time != SoundEffect::Forever) fx->time -= dt;
        if (!fx->audioClips.empty()) {
            if (fx->time <= kDone) {
                source->Stop();
                engine::AudioClip* clip =
                    fx->audioClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(fx->audioClips.size())))].Get();
                if (!clip) continue;
                fx->time = fx->duration = clip->length;
                source->SetClip(clip);
                source->Play();
            }
            continue;
        }
        const bool looksFinished = !source->IsPlaying() && std::abs(source->GetTime()) < kDone && fx->time <= 0.09f;
        if (fx->time <= kDone || looksFinished) {
            EndEntry(k, true);
            return;  // one effect ends per frame
        }
    }
}

void AudioManager::StopAudioSource(engine::AudioSource* source) {
    if (!source) return;
    for (std::size_t i = 0; i < _sfxEntries.size(); ++i)
        if (_sfxEntries[i]->Source() == source) {
            EndEntry(i, true);
            return;
        }
}

void AudioManager::PauseAllSFX() {
    for (SoundEffect* fx : SoundEffect::All())
        if (auto* s = fx->Source(); s && s->IsPlaying()) s->Pause();
}

void AudioManager::ResumeAllSFX() {
    for (SoundEffect* fx : SoundEffect::All())
        if (auto* s = fx->Source(); s && !s->IsPlaying()) s->UnPause();
}

void AudioManager::StopAllSFX() {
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
        const std::string location = (std::filesystem::path(engine::Application::DataPath()) / ("Resources/" + path)).string();
        engine::Debug::LogError("AudioClip '" + path + "' not found at location " + location);
        return nullptr;
    }
    if (addToPlaylist) _playlist.emplace_back(clip);
    return clip;
}

void AudioManager::LoadClip(const std::string& url, bool addToPlaylist, std::function<void(engine::AudioClip*)> callback) {
    [](engine::Ref<AudioManager> self, std::string url, bool add, std::function<void(engine::AudioClip*)> cb) -> engine::Task<> {
        auto request = engine::WebRequest::Get(url);
        auto op = request->SendWebRequest();
        co_await *op;
        if (request->IsNetworkError())
            engine::Debug::Log("Error downloading audio clip at " + url + " : " + request->GetError());
        engine::AudioClip* clip = nullptr;
        if (request->GetResult() == engine::WebRequestResult::Success) {
            std::string error;
            const std::string name = std::filesystem::path(url).stem().string();
            if (auto made = engine::SoundFile::Decode(name, request->GetData(), error)) clip = engine::Asset::Adopt(std::move(made));
        }
        request.reset();  // released here, whatever the answer
        if (clip && add && self) self->_playlist.emplace_back(clip);
        if (cb) cb(clip);
    }(this, url, addToPlaylist, std::move(callback))
                                                                                       .Forget();
}

void AudioManager::LoadPlaylist(const std::string& folder, bool clearFirst) {
    auto clips = engine::Resources::LoadAll<engine::AudioClip>(folder);
    if (!clips.empty() && clearFirst) _playlist.clear();
    for (auto* c : clips) _playlist.emplace_back(c);
}

void AudioManager::AddToPlaylist(engine::AudioClip* clip) {
    if (clip) _playlist.emplace_back(clip);
}

engine::AudioClip* AudioManager::GetClipFromPlaylist(const std::string& name) const {
    for (const auto& c : _playlist)
        if (c && c->GetName() == name) return c.Get();
    engine::Debug::LogWarning(name + " does not exist in the playlist.");
    return nullptr;
}

void AudioManager::RemoveFromPlaylist(engine::AudioClip* clip) {
    if (!clip || !GetClipFromPlaylist(clip->GetName())) return;
    auto it = std::find_if(_playlist.begin(), _playlist.end(), [clip](const auto& c) { return c.Get() == clip; });
    if (it != _playlist.end()) _playlist.erase(it);
    std::sort(_playlist.begin(), _playlist.end(), [](const auto& a, const auto& b) {
        return (a ? a->GetName() : std::string()) < (b ? b->GetName() : std::string());
    });
}

std::vector<engine::AudioClip*> AudioManager::Playlist() const {
    std::vector<engine::AudioClip*> out;
    for (const auto& c : _playlist)
        if (c) out.push_back(c.Get());
    return out;
}

} // namespace Audio
