#pragma once

#include "engine/core/Behaviour.h"

namespace RQDFramework::UI {

/// Scales a background to cover its canvas, centres it, and extends it over the notch band.
class BgAdapter : public engine::Behaviour {
    ENGINE_TYPE("RQDFramework.UI.BgAdapter")

public:
    bool isIgnoreTopAdaptiveBangs = false;  ///< extend at the top (portrait) or left (landscape)
    bool isIgnoreBotAdaptiveBangs = false;  ///< also at the bottom or right; only with the top flag

    /// Grows the offsets by the notch band for the current screen.
    void AdaptBangs();

protected:
    void Start() override;
};

} // namespace RQDFramework::UI
