#pragma once

#include <span>

namespace Proj_ylm {

/// A rewarded-video row that a screen's code points a button at (the rows named in templates
/// are checked when the template is built).
struct VideoRowUse {
    const char* screen;   ///< the screen class
    const char* element;  ///< the button's element
    int id;               ///< the row of "VideoBtnConfig"
};

/// The rows the screens switch their video buttons to.
struct VideoRows {
    static constexpr int StoreGold = 1003;     ///< the store's free gold card
    static constexpr int StoreDiamond = 1004;  ///< the store's free diamond card
    static constexpr int LevelReward = 1005;   ///< the reward dialog, level reward
    static constexpr int KillReward = 1006;    ///< the reward dialog, kill reward

    static std::span<const VideoRowUse> Uses() {
        static constexpr VideoRowUse uses[] = {
            {"StoreUI", "ADSBtn", StoreGold},
            {"StoreUI", "ADSBtn", StoreDiamond},
            {"CommonPropUI", "GetReward_btn", LevelReward},
            {"CommonPropUI", "GetReward_btn", KillReward},
        };
        return uses;
    }
};

} // namespace Proj_ylm
