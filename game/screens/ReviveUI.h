#pragma once

#include "game/screens/GameScreen.h"

namespace Proj_ylm {

/// The revive offer: accepted (Continue) or declined (the hero dies), by `acceptRevive`, on
/// the frame after it opened.
class ReviveUI : public GameScreen {
    ENGINE_TYPE("Proj_ylm.ReviveUI")

public:
    static inline bool acceptRevive = true;
    void Accept();
    void Decline();

protected:
    void Update() override;
};

} // namespace Proj_ylm
