#pragma once

#include "framework/ui/BaseUI.h"

namespace Proj_ylm {

/// The match-making screen: once bound it watches the match and, when it sees WaitStart,
/// closes and starts the match.
class MatchUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.MatchUI")

public:
    void Awake() override;
};

} // namespace Proj_ylm
