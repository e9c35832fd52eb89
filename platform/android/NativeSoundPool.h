#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace engine

namespace platform::android {

/// The phone's pool of short sound files, played by id into the engine's mixer. Paths
/// are relative to the streaming assets folder (or absolute, for downloaded copies); a path with
/// ".." is refused.
class NativeSoundPool {
public:
    /// Reads every file of `paths` (each followed by ","); unreadable ones are logged and skipped.
    /// An Ogg file is kept as read and decoded when it is first played (setting up its decoder
    /// costs more than the rest of its preload); one that then cannot be decoded is logged and
    /// forgotten at that play.
    void Preload(std::string_view paths);
    /// Plays a preloaded file; its sound id (from 1), or 0 when the file is not in the pool.
    int Play(const std::string& path, bool loop, float pitch, float pan, float gain);
    void Stop(int soundId);
    void Pause(int soundId);
    void Resume(int soundId);
    /// Pauses (or resumes) every sound.
    void PauseAll(bool pause);
    void StopAll();
    /// Forgets one file.
    void Unload(const std::string& path) {
        m_clips.erase(path);
        m_undecoded.erase(path);
    }
    void SetVolume(float volume);
    /// Stops every sound and forgets the files.
    void End();

    bool Has(const std::string& path) const { return m_clips.contains(path) || m_undecoded.contains(path); }
    int PlayingCount() const;
    float Volume() const { return m_volume; }
    /// Whether a path may reach the file system.
    static bool IsAllowedPath(std::string_view path);

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        float gain = 1.0f;
    };
    engine::GameObject* Host();
    /// The clip of a preloaded file, decoded now when it was not yet; null when there is none.
    engine::AudioClip* Clip(const std::string& path);

    std::map<std::string, engine::Ref<engine::AudioClip>> m_clips;
    std::map<std::string, std::vector<std::uint8_t>> m_undecoded;  ///< files read, not yet decoded
    std::map<int, Voice> m_voices;
    engine::Ref<engine::GameObject> m_host;
    float m_volume = 1.0f;
    int m_nextId = 1;
};

} // namespace platform::android
