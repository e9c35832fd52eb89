#pragma once

#include "framework/ui/BaseUI.h"

namespace Proj_ylm {

/// The first-launch choice between the guided start ("FristBtn") and a normal match
/// ("MasterBtn"). Nothing opens it; the first launch goes straight to the solo guide.
class DifficultySelectUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.DifficultySelectUI")

public:
    DifficultySelectUI();
    void Refresh() override;
    void ClickBeginner();
    /// Ignored while the match is in None or Init.
    void ClickMaster();

private:
    bool m_bound = false;
};

} // namespace Proj_ylm
