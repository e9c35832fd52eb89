/*
 * Reads sound files into memory and plays them through engine audio sources that all sit on one
 * persistent host object. Preload fills the pool with decoded clips or, for Ogg data, with raw
 * bytes. Play gets its clip through Clip, adds a source and answers a sound id, which Stop, Pause
 * and Resume look up later. A path must be preloaded before it can be played, and ids not found in
 * m_voices are ignored.
 */
#include "platform/android/NativeSoundPool.h"

#include "engine/app/Application.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/SoundFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::android {

namespace {
std::filesystem::path Resolve(const std::string& path) {
    std::filesystem::path p(path);
    return p.is_absolute() ? p : std::filesystem::path(engine::Application::StreamingAssetsFolder()) / p;
}

/// The clip of a file's bytes; null, with the warning logged, when they cannot be decoded.
std::unique_ptr<engine::AudioClip> Decode(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    auto clip = bytes.empty() ? nullptr : engine::SoundFile::Decode(std::filesystem::path(path).stem().string(), bytes, error);
    if (!clip) engine::Debug::LogWarning("NativeSoundPool: cannot read " + path + (error.empty() ? "" : " (" + error + ")"));
    return clip;
}

bool IsOgg(const std::vector<std::uint8_t>& bytes) {
    // The size test comes first because the comparison reads four bytes whatever the vector holds.
    return bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "OggS");
}
} // namespace

bool NativeSoundPool::IsAllowedPath(std::string_view path) {
    if (path.empty()) return false;
    // Compares whole path components, so "sfx/../a.ogg" is refused while "sfx/a..b.ogg" passes.
    // Absolute paths pass too.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

void NativeSoundPool::Preload(std::string_view paths) {
    std::size_t start = 0;
    while (start < paths.size()) {
        std::size_t comma = paths.find(',', start);
        if (comma == std::string_view::npos) comma = paths.size();
        const std::string path(paths.substr(start, comma - start));
        // Steps past the comma. For "a.ogg,b.ogg," start goes 0, 6, 12 and the loop ends at the
        // size; without the last comma it also reaches 12, one past the size of 11.
        start = comma + 1;
        if (path.empty() || Has(path)) continue;
        if (!IsAllowedPath(path)) {
            engine::Debug::LogError("NativeSoundPool: refused path " + path);
            continue;
        }
        std::ifstream in(Resolve(path), std::ios::binary);
        // A file that cannot be opened yields no bytes, which Decode then reports as unreadable.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        if (IsOgg(bytes)) {
            m_undecoded[path] = std::move(bytes);
            continue;
        }
        if (auto clip = Decode(path, bytes)) m_clips[path] = engine::Asset::Adopt(std::move(clip));
    }
}

engine::AudioClip* NativeSoundPool::Clip(const std::string& path) {
    if (auto it = m_clips.find(path); it != m_clips.end()) return it->second.Get();
    auto undecoded = m_undecoded.find(path);
    if (undecoded == m_undecoded.end()) return nullptr;
    // Takes the bytes out before the erase frees the entry, and erases before decoding, so a file
    // that fails is logged once and later plays answer 0 until it is preloaded again.
    const std::vector<std::uint8_t> bytes = std::move(undecoded->second);
    m_undecoded.erase(undecoded);
    auto clip = Decode(path, bytes);
    if (!clip) return nullptr;
    return (m_clips[path] = engine::Asset::Adopt(std::move(clip))).Get();
}

engine::GameObject* NativeSoundPool::Host() {
    // Made on the first play, and again if the reference is found empty. DontDestroyOnLoad keeps
    // the object, and so its sounds, across scene changes.
    if (!m_host) {
        engine::GameObject* go = engine::GameObject::Create("NativeSoundPool");
        engine::SceneManager::DontDestroyOnLoad(go);
        m_host = go;
    }
    return m_host.Get();
}

int NativeSoundPool::Play(const std::string& path, bool loop, float pitch, float pan, float gain) {
    engine::AudioClip* clip = Clip(path);
    if (!clip) return 0;
    // Drops voices that have ended so the map does not grow with every play; their ids then match
    // nothing in Stop or Pause.
    std::erase_if(m_voices, [](const auto& v) { return !v.second.source || !v.second.source->IsPlaying(); });
    auto* source = Host()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetPitch(pitch);
    source->SetPanStereo(pan);
    source->SetVolume(gain * m_volume);
    source->Play();
    const int id = m_nextId++;
    // Keeps the unscaled gain, since SetVolume recomputes from it: gain 0.5 at pool volume 0.5
    // plays at 0.25, and at 0.5 once the pool volume is 1.
    m_voices[id] = {source, gain};
    return id;
}

void NativeSoundPool::Stop(int soundId) {
    auto it = m_voices.find(soundId);
    if (it == m_voices.end()) return;
    if (auto* source = it->second.source.Get()) engine::Object::Destroy(source);
    m_voices.erase(it);
}

void NativeSoundPool::Pause(int soundId) {
    auto it = m_voices.find(soundId);
    if (it != m_voices.end())
        if (auto* source = it->second.source.Get()) source->Pause();
}

void NativeSoundPool::Resume(int soundId) {
    auto it = m_voices.find(soundId);
    if (it != m_voices.end())
        if (auto* source = it->second.source.Get()) source->UnPause();
}

void NativeSoundPool::PauseAll(bool pause) {
    for (auto& [id, voice] : m_voices)
        if (auto* source = voice.source.Get()) pause ? source->Pause() : source->UnPause();
}

void NativeSoundPool::StopAll() {
    for (auto& [id, voice] : m_voices)
        if (auto* source = voice.source.Get()) engine::Object::Destroy(source);
    m_voices.clear();
}

void NativeSoundPool::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [id, voice] : m_voices)
        if (auto* source = voice.source.Get()) source->SetVolume(voice.gain * m_volume);
}

int NativeSoundPool::PlayingCount() const {
    return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(),
                                          [](const auto& v) { return v.second.source && v.second.source->IsPlaying(); }));
}

void NativeSoundPool::End() {
    for (auto& [id, voice] : m_voices)
        if (auto* source = voice.source.Get()) engine::Object::Destroy(source);
    // The host, the volume and the id counter are left as they are, so the pool can be filled
    // again and goes on with new ids.
    m_voices.clear();
    m_clips.clear();
    m_undecoded.clear();
}

} // namespace platform::android
