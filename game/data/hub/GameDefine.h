#pragma once

#include <map>
#include <string_view>

namespace Proj_ylm {

/// The game's shared constants (the vibration values may be changed at run time).
struct GameDefine {
    static constexpr int GoldID = 1001;
    static constexpr int DiamondID = 1002;
    static constexpr int SkillPointID = 1003;
    static constexpr std::string_view GoldIconName = "common_icon_coin";
    static constexpr std::string_view DiamondIconName = "common_icon_diamond";
    static constexpr std::string_view workingFSM = "Working";
    static constexpr std::string_view unlockFSM = "Unlock";
    static constexpr std::string_view interactiveFSM = "Interactive";
    static constexpr std::string_view DoSearchState = "DoSearch";
    static constexpr std::string_view OnInventoryDoWorkingEvent = "OnInventoryDoWorking";
    static constexpr std::string_view ZhujueAnimIdle = "idle";
    static constexpr std::string_view FSM = "FSM";
    static constexpr std::string_view defaultFSM = "Default";
    static constexpr std::string_view OnSafeExpandEvent = "OnSafeExpand";
    static constexpr std::string_view AnimEmpty = "Empty";
    static constexpr std::string_view AnimAttack1 = "Attack1";
    static constexpr std::string_view AnimAttack2 = "Attack2";
    static inline int killAiLv = 30;      ///< vibration level of a kill
    static inline int killAiTime = 300;   ///< vibration of a kill, milliseconds
    static inline int skillLv = 30;
    static inline int skillTime = 30;
    static inline int playBallLv = 80;
    static inline int playBallTime = 100; ///< vibration of the hero's deflection, milliseconds
    static inline std::map<int, int> m_TempIIDic;

    /// Offer kinds of the angel and demon packs.
    enum class DevilAngeEnum : int { None = 0, Demon = 6, Angel = 7 };

    /// Name of the game: its data models are created when the framework boots under it.
    static constexpr const char* MineGameName = "Arena";
};

} // namespace Proj_ylm
