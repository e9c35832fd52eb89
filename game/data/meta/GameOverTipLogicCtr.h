#pragma once

#include "game/data/meta/DeadUIData.h"
#include "game/support/Singleton.h"

namespace Proj_ylm {

/// Keeps the record of the last match and opens the game-over screen with it.
class GameOverTipLogicCtr : public Singleton<GameOverTipLogicCtr> {
public:
    void Init() override {}
    /// Stops a running after-match chain.
    void StopChain() {}
    /// Starts the screens that follow the result screen.
    void CheckOpenUI() {}
    void GameOver(const DeadUIData& data);
    const DeadUIData& Last() const { return m_last; }

private:
    DeadUIData m_last;
};

} // namespace Proj_ylm
