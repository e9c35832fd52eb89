#pragma once

#include "game/support/IGameSoundData.h"

namespace Proj_ylm {

/// The sound ids' view of the configuration manager's "AudioConfig" and "WeaponConfig" rows and
/// of the equipped weapon; always the current managers, so a table read again is seen at once.
class GameSoundData : public IGameSoundData {
public:
    std::shared_ptr<const SoundRow> FindSound(int id) const override;
    int EquippedWeaponId() const override;
    std::optional<std::string> WeaponWave(int weaponId) const override;

    /// Installs one for the sound ids (done when the data layer registers its types).
    static void InstallForSounds();
};

} // namespace Proj_ylm
