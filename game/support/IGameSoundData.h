#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Proj_ylm {

/// The fields of a row of "AudioConfig" the sound ids read.
struct SoundRow {
    int id = 0;           ///< sound id
    double Vol = 1.0;     ///< relative volume 0..1
    std::string ResPath;  ///< resource path of the clip, file extension included
};

/// What the sound ids need of the game's tables and equipment, which the data layer holds: it
/// installs its implementation at start. Without one every lookup misses. Main thread.
class IGameSoundData {
public:
    virtual ~IGameSoundData() = default;

    /// The row of a sound id; null when the table has none.
    virtual std::shared_ptr<const SoundRow> FindSound(int id) const = 0;
    /// The equipped weapon's id.
    virtual int EquippedWeaponId() const = 0;
    /// The swing sound text (`wave`) of a weapon's row; none, logged by the table, without a row.
    virtual std::optional<std::string> WeaponWave(int weaponId) const = 0;

    /// Installs the implementation (null uninstalls).
    static void Install(std::shared_ptr<IGameSoundData> data);
    /// The installed implementation, or null.
    static const IGameSoundData* Get();
};

} // namespace Proj_ylm
