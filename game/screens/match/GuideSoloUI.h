#pragma once

#include "framework/ui/BaseUI.h"
#include "game/core/RazudGameState.h"

namespace Proj_ylm {

/// The solo-play explanation. Opened with the match mode (the first launch, the hall's first
/// start) its close button "close_Btn" starts that match once the match scene is ready; opened
/// without arguments (the battle screen's guide button) it is a plain help page.
class GuideSoloUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.GuideSoloUI")

public:
    GuideSoloUI();
    void Awake() override;
    void Refresh() override {}
    /// The close button: ignored while the match is in None or Init.
    void ClickStart();
    /// The mode it starts (argument 0); Teaching when opened without one.
    GameMode Mode() const;
    bool StartedFromLaunch() const { return m_fromLaunch; }

private:
    bool m_fromLaunch = false;
};

} // namespace Proj_ylm
