#pragma once

#include "framework/ui/BaseUI.h"
#include "game/core/RazudGameState.h"

namespace Proj_ylm {

/// The guide screen of the first launch: its start button ("StartBtn") starts the match of the
/// mode it was opened with (its first argument, Teaching when none).
class GuideSoloUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.GuideSoloUI")

public:
    void InitializeComponent() override;
    void ClickStart();
    GameMode Mode() const;
};

} // namespace Proj_ylm
