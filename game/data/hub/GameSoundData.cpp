/*
 * Answers the sound code's questions from the configuration tables and the skin controller. It
 * keeps no state of its own, so each call reads the managers as they are then.
 */
#include "game/data/hub/GameSoundData.h"

#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/ChangeSkinCtr.h"

namespace Proj_ylm {

std::shared_ptr<const SoundRow> GameSoundData::FindSound(int id) const {
    const auto& table = ConfigMgr::Instance()->dicAudio;
    auto it = table.find(id);
    if (it == table.end() || !it->second) return nullptr;
    // The caller gets a new SoundRow built from three columns, not the table's own row object.
    return std::make_shared<const SoundRow>(SoundRow{it->second->id, it->second->Vol, it->second->ResPath});
}

int GameSoundData::EquippedWeaponId() const { return ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Arms); }

std::optional<std::string> GameSoundData::WeaponWave(int weaponId) const {
    auto row = ConfigMgr::Instance()->GetWeaponcfg(weaponId);
    // An unknown weapon gives nullopt, while a known one with an empty wave column gives an empty
    // string; callers can tell the two apart.
    if (!row) return std::nullopt;
    return row->wave;
}

void GameSoundData::InstallForSounds() { IGameSoundData::Install(std::make_shared<GameSoundData>()); }

} // namespace Proj_ylm
