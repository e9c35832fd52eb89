/*
 * Keeps the one installed sound data object in a function-local static, created on first use.
 */
#include "game/support/IGameSoundData.h"

namespace Proj_ylm {

namespace {
std::shared_ptr<IGameSoundData>& Installed() {
    static std::shared_ptr<IGameSoundData> installed;
    return installed;
}
} // namespace

void IGameSoundData::Install(std::shared_ptr<IGameSoundData> data) { Installed() = std::move(data); }

// The pointer is borrowed: a later Install may free the object.
const IGameSoundData* IGameSoundData::Get() { return Installed().get(); }

} // namespace Proj_ylm
