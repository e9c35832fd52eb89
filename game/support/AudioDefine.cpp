/*
 * Maps game events to numeric sound ids and sends them on to the audio managers. Effect sounds
 * pass the volume gate in PlayerVoice, while background music and 3D sounds go straight to the
 * framework's managers. Weapon swings first turn weapon data into an id.
 */
#include "game/support/AudioDefine.h"

#include "framework/data/GlobalData.h"
#include "framework/effects_audio/SceneAudioManager.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/CLog.h"
#include "game/support/AudioControl.h"
#include "game/support/IGameSoundData.h"
#include "game/support/SKTool.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Proj_ylm {

using GameFramework::CLog;

void AudioDefine::PlayerVoice(int id, AudioCompositeType kind) {
    if (GameFramework::GlobalData::SoundGameVolume() <= 0.1f) return;
    AudioControl::I()->PlaySoundFx(id, kind == AudioCompositeType::Single);
}

void AudioDefine::PlayWinSound() {
    PlaySound(131);
    PlaySound(156);
    CLog::Log("胜利音效播放");
}

// Counts above 6 share id 127, and so does a negative count, since both fall to the default.
int AudioDefine::BroadcastSoundId(int count) {
    switch (count) {
    case 0: return 0;
    case 1: return 125;
    case 2: return 124;
    case 3: return 129;
    case 4: return 130;
    case 5: return 128;
    case 6: return 126;
    default: return 127;
    }
}

void AudioDefine::PlayBroadcast(int count) {
    // Id 0 converts to false, so a count of 0 plays nothing.
    if (const int id = BroadcastSoundId(count)) PlaySound(id);
}

void AudioDefine::PlayWaveWeapon() {
    if (const IGameSoundData* data = IGameSoundData::Get()) PlayWaveWeapon(data->EquippedWeaponId());
}

void AudioDefine::PlayWaveWeapon(int weaponId) {
    const IGameSoundData* data = IGameSoundData::Get();
    if (!data) return;
    const std::optional<std::string> wave = data->WeaponWave(weaponId);
    // A weapon without a wave ends the call quietly; only text that fails to convert is logged.
    if (!wave) return;
    int id = 0;
    try {
        id = SKTool::ToInt(*wave);
    } catch (const std::exception&) {
        // A broken table must not take the match down with it.
        CLog::Error("Weapon配置表的wave不是数字：" + std::to_string(weaponId) + " \"" + *wave + "\"");
        // The id is still 0 here, so leaving now keeps that placeholder from being played.
        return;
    }
    PlaySound(id);
}

void AudioDefine::PlayBGM() { GameFramework::UIAudioManager::Instance()->Play(AudioCompositeType::Parallel, {101}); }

void AudioDefine::PlaySound3D(AudioCompositeType kind, engine::GameObject* target, const std::vector<int>& ids) {
    GameFramework::SceneAudioManager::Instance()->Play(kind, target, ids);
}

} // namespace Proj_ylm
