#pragma once

#include "game/support/IMVRReference.h"

#include <memory>

namespace Proj_ylm {

/// State data of `GameState::Hall`.
class GameStateHallData : public IMVRReference {
public:
    bool IsPlay = false;

    /// One object from the hub's reference pool, filled.
    static std::shared_ptr<GameStateHallData> Create(bool isPlay);
    void Clear() override {}
};

} // namespace Proj_ylm
