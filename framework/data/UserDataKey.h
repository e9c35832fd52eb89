#pragma once

#include <string_view>

namespace GameFramework {

/// Keys of the framework's entries in the user-data preferences (UserDataPrefs), read and
/// written through GlobalData. The texts are stored in "UserData.txt"; never change them.
struct UserDataKey {
    static constexpr std::string_view MusicGameVolume = "MusicGameVolume";
    static constexpr std::string_view SoundGameVolume = "SoundGameVolume";
    static constexpr std::string_view Vibration = "GF_Vibration";
    static constexpr std::string_view MineGameMainGame = "GF_MineGameMainGame";
    static constexpr std::string_view FirstStart = "GF_FirstStart";
    static constexpr std::string_view Day = "Day";
    static constexpr std::string_view CommonGold = "GF_CommonGold";
    static constexpr std::string_view IsShowEvaluate = "GF_IsShowEvaluate";
    static constexpr std::string_view LastShowEvaluateUIDay = "GF_LastShowEvaluateUIDay";
    static constexpr std::string_view ShowEvaluateUICount = "GF_ShowEvaluateUICount";
    static constexpr std::string_view ClickUserProtocol = "GF_ClickUserProtocol";
    static constexpr std::string_view IDFA_Touchtime = "GF_IDFATouchtime";
    static constexpr std::string_view Notice_Touchtime = "GF_NoticeTouchtime";
    static constexpr std::string_view NoticeCount = "GF_NoticeCount";
    static constexpr std::string_view IDFAIsOpen = "GF_IDFAIsOpen";
    static constexpr std::string_view IDFAReceiveAward = "GF_ReceiveAward";
    /// Text part: the login user id; integer part: whether the account's data are synchronised.
    static constexpr std::string_view LoginUserID = "GF_LoginUserID";
};

} // namespace GameFramework
