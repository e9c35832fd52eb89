/*
 * Plays sounds and music by their id in the audio table. The play methods let Resolve turn the id
 * into a table row and a clip, then pass both to the audio manager; when the row, clip or manager
 * is missing they play nothing. Loaded clips are kept in _clipCache together with the path they
 * came from.
 */
#include "game/support/AudioControl.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "game/data/config/ConfigMgr.h"
#include "game/support/AudioManager.h"

#include <string>

namespace Proj_ylm {

using GameFramework::CLog;

const ConfigDictionary<int, std::shared_ptr<AudioConfig>>& AudioControl::AudioTable() { return ConfigMgr::Instance()->dicAudio; }

std::shared_ptr<AudioConfig> AudioControl::GetConfig(int id) const {
    const auto& table = AudioTable();
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

engine::AudioClip* AudioControl::GetAudioClipByID(int id) {
    auto row = GetConfig(id);
    // A cached clip counts only while it is still alive and the row still names the path it was
    // loaded from, so a changed table leads to a fresh load. If the row has gone, the cached clip
    // is still returned.
    if (auto it = _clipCache.find(id); it != _clipCache.end() && it->second.clip && (!row || it->second.path == row->ResPath))
        return it->second.clip.Get();
    if (!row) {
        CLog::Error("audioconfig 配置表中不存在这个ID" + std::to_string(id));
        return nullptr;
    }
    if (row->ResPath.empty()) {
        CLog::Error("音乐路径为空：ID" + std::to_string(id));
        return nullptr;
    }
    // Cuts at the first dot: "Sound/click.mp3" loads "Sound/click". Without a dot, find returns
    // npos and the whole path is kept. A dot in a folder name would cut there as well.
    const std::string path = row->ResPath.substr(0, row->ResPath.find('.'));
    auto* clip = engine::Resources::Load<engine::AudioClip>(path);
    // Failed loads are not stored, so the next request tries again.
    if (clip) _clipCache[id] = {clip, row->ResPath};
    return clip;
}

// The caller may use row and clip only when this returns true; on failure row may already be set.
bool AudioControl::Resolve(int id, bool volumeGate, std::shared_ptr<AudioConfig>& row, engine::AudioClip*& clip) {
    row = GetConfig(id);
    if (!row) {
        CLog::Error("这个音乐配置没有找到：" + std::to_string(id));
        return false;
    }
    // With the volume at exactly 0 this stops before the clip is loaded, and without an error,
    // since silence is an expected case.
    if (volumeGate && GameFramework::GlobalData::SoundGameVolume() == 0.0f) return false;
    clip = GetAudioClipByID(id);
    if (!clip) {
        CLog::Error("这个音乐没有找到：" + std::to_string(id));
        return false;
    }
    return true;
}

engine::AudioSource* AudioControl::PlaySoundFx(int id, bool singleton) {
    std::shared_ptr<AudioConfig> row;
    engine::AudioClip* clip = nullptr;
    if (!Resolve(id, true, row, clip)) return nullptr;
    auto* manager = Audio::AudioManager::Instance();
    if (!manager) return nullptr;
    // The clip's own length is passed as the duration, and the row's Vol as the volume.
    return manager->PlaySFX(clip, {0, 0}, clip->length, static_cast<float>(row->Vol), singleton, 1.0f, {});
}

engine::AudioSource* AudioControl::PlayLoopSoundFx(int id, Callback callback) {
    std::shared_ptr<AudioConfig> row;
    engine::AudioClip* clip = nullptr;
    if (!Resolve(id, true, row, clip)) return nullptr;
    auto* manager = Audio::AudioManager::Instance();
    if (!manager) return nullptr;
    engine::AudioSource* source = manager->RepeatSFX(clip, {0, 0}, -1, static_cast<float>(row->Vol), true, 1.0f, std::move(callback));
    // The source may come back without playing, so it is started here; one already playing is left
    // alone.
    if (source && !source->IsPlaying()) source->Play();
    return source;
}

void AudioControl::PlayLoopMusic(int id) {
    std::shared_ptr<AudioConfig> row;
    engine::AudioClip* clip = nullptr;
    // Music passes false for the volume gate, so the track is set up even while the sound volume
    // is 0.
    if (!Resolve(id, false, row, clip)) return;
    auto* manager = Audio::AudioManager::Instance();
    if (!manager) return;
    // Asking again for the current track goes to ResumeBGM instead of starting a new transition to
    // the same clip.
    if (manager->CurrentMusicClip() == clip)
        manager->ResumeBGM();
    else
        manager->PlayBGM(clip, Audio::MusicTransition::Swift, 1.0f, static_cast<float>(row->Vol), 1.0f, 0.0f);
}

void AudioControl::StopAudioSource(engine::AudioSource* source) {
    if (auto* manager = Audio::AudioManager::Instance()) manager->StopAudioSource(source);
}

engine::AudioSource* AudioControl::PlayRandomRepeatSoundFx(int id, Callback /*callback*/) {
    CLog::Error("这个音乐没有找到：" + std::to_string(id));
    return nullptr;
}

} // namespace Proj_ylm
