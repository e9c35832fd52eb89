#pragma once

#include "game/support/Singleton.h"

namespace Proj_ylm {

/// Meta controller started and stopped by the meta hub controller.
class KillRankCtr : public Singleton<KillRankCtr> {
public:
    void Init() override {}
    void Dispose() {}
    /// Whether a kill-ranking contest runs.
    bool IsOpen() const { return false; }
    /// Opens the kill-ranking board.
    void OpenRankUI() {}
    /// The board may open by itself after a match.
    bool allowAotoOpenUI = false;
};

} // namespace Proj_ylm
