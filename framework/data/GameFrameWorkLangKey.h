#pragma once

namespace GameFramework {

/// Keys of the framework's built-in text table.
enum class GameFrameWorkLangKey {
    VideoNoReady = 0, AntiAddictionTips, BuyFailed, UnFinishOrderTips, True, Fasle, IapRestoreSuc, IapBuySuc, TimeOutTipes,
    Evaluate_Title, Evaluate_unLike, Evaluate_wait, Evaluate_GoEvaluate, Login_Reconnect, Iap_ContinueBuy, Login_GoLogin,
    Login_LoginTimeOut, Iap_UserTourist,
};

/// Keys of "Config/GFLanguageConfig" the SDK layer asks for.
struct GFLangKey {
    static constexpr const char* Iap_AlreadyBuy = "Iap.AlreadyBuy";
    static constexpr const char* Sdk_UserProtocol = "Sdk_UserProtocol";
    static constexpr const char* Sdk_Policy = "Sdk_Policy";
    static constexpr const char* Sdk_And = "Sdk_And";
};

} // namespace GameFramework
