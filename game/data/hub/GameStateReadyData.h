#pragma once

#include "game/support/IMVRReference.h"

#include <memory>

namespace Proj_ylm {

/// State data of `GameState::Ready`: the level about to be played.
class GameStateReadyData : public IMVRReference {
public:
    int levelId = 0;
    int difficulty = 0;

    /// One object from the hub's reference pool, filled.
    static std::shared_ptr<GameStateReadyData> Create(int levelId, int difficulty);
    void Clear() override {}
};

} // namespace Proj_ylm
