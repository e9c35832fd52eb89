#pragma once

#include "framework/effects_audio/AudioCompositeType.h"
#include "game/support/Singleton.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Proj_ylm {

/// The game's sounds by kind of event. Effect sounds go through `PlayerVoice`, silent while the
/// game-sound setting is 0.1 or less; music and 3D sounds go to the framework's UI and scene
/// audio managers. Main thread.
class AudioDefine : public Singleton<AudioDefine> {
public:
    using AudioCompositeType = GameFramework::AudioCompositeType;

    /// The gate of every effect sound: plays `id` once (one sound per clip for `Single`).
    void PlayerVoice(int id, AudioCompositeType kind);
    void PlaySound(int id) { PlayerVoice(id, AudioCompositeType::Parallel); }
    void PlaySound(AudioCompositeType kind, int id) { PlayerVoice(id, kind); }

    // Interface events
    void PlayBtnClick() { PlaySound(113); }
    void PlayCloseUI() { PlaySound(114); }
    void PlayFailSound() { PlaySound(123); }
    void PlayWinSound();
    /// The kill-count announcement of `count` kills (none for 0).
    void PlayBroadcast(int count);
    /// The sound id announcing `count` kills; 0 for none.
    static int BroadcastSoundId(int count);

    // Weapons
    /// The swing sound of the equipped weapon.
    void PlayWaveWeapon();
    /// The swing sound of that weapon; nothing without its row or with a swing text that is no number.
    void PlayWaveWeapon(int weaponId);

    // Music and 3D sounds
    /// Row 101 through the framework's UI audio manager.
    void PlayBGM();
    void PlaySound3D(engine::GameObject* target, const std::vector<int>& ids) {
        PlaySound3D(AudioCompositeType::Parallel, target, ids);
    }
    void PlaySound3D(AudioCompositeType kind, engine::GameObject* target, const std::vector<int>& ids);
    void PauseSound2D() {}
};

} // namespace Proj_ylm
