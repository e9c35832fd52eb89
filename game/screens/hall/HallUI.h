#pragma once

#include "framework/ui/BaseUI.h"

namespace Proj_ylm {

/// The hall: its start button ("StartBtn") prepares a brawl.
class HallUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.HallUI")

public:
    void InitializeComponent() override;
    /// The start button.
    void ClickStart();
};

} // namespace Proj_ylm
