#pragma once

#include "framework/ui/BaseUI.h"

namespace Proj_ylm {

/// The revive offer: buttons "ReviveBtn" (Continue) and "GiveUpBtn" (the hero dies). Headless
/// runs answer for the player once the screen is open, as `acceptRevive` says.
class ReviveUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.ReviveUI")

public:
    static inline bool acceptRevive = true;
    void InitializeComponent() override;
    void OpenLater() override;
    void Accept();
    void Decline();
};

} // namespace Proj_ylm
