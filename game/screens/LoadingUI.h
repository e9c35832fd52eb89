#pragma once

#include "game/screens/GameScreen.h"

namespace Proj_ylm {

/// The loading screen of the boot; closes when the map is complete.
class LoadingUI : public GameScreen {
    ENGINE_TYPE("Proj_ylm.LoadingUI")

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Proj_ylm
