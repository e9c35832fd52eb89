// The pooled state-data objects.
#include "game/data/hub/GameStateHallData.h"
#include "game/data/hub/GameStateReadyData.h"
#include "game/data/hub/MVRModule.h"
#include "game/support/MVRPoolTool.h"

namespace Proj_ylm {

std::shared_ptr<GameStateReadyData> GameStateReadyData::Create(int levelId, int difficulty) {
    // Clear() is empty in this class, so a pooled object may still hold the previous level. Both
    // fields must be set here, and a new field needs its own assignment.
    auto data = MVRModule::PoolTool()->SpwanReference<GameStateReadyData>();
    data->levelId = levelId;
    data->difficulty = difficulty;
    return data;
}

std::shared_ptr<GameStateHallData> GameStateHallData::Create(bool isPlay) {
    auto data = MVRModule::PoolTool()->SpwanReference<GameStateHallData>();
    // Set on each call, because Clear() does not put the flag back to false.
    data->IsPlay = isPlay;
    return data;
}

} // namespace Proj_ylm
