#pragma once

#include "framework/kernel/IControl.h"

#include <string>

namespace Proj_ylm {

/// Shows an interstitial behind the loading cover, which closes after 3 s at most. A
/// free-standing service: no screen calls it and it is not registered with the logic module.
class IAAMgr : public GameFramework::ControlBase<IAAMgr> {
public:
    static constexpr const char* CoverScreen = "LoadVideoUI";
    static constexpr float CoverSeconds = 3.0f;

    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}

    /// Closes a cover still shown; when an interstitial may show, opens the cover, requests the
    /// interstitial and closes the cover again after 3 s.
    void ShowADInterst(const std::string& place, bool pauseGame);
    /// Closes the cover and cancels its timer.
    void CloseCover();
    bool IsCoverShown() const { return m_coverShown; }

private:
    bool m_coverShown = false;
    int m_timer = -1;
};

} // namespace Proj_ylm
