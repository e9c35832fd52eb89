#pragma once

#include <array>
#include <string_view>

namespace GameFramework {

/// Names of the framework's own messages on `MsgDispatcher`. The comment of each gives the
/// arguments its senders pass ("none": sent without an array; "unused": nothing sends it yet).
class GlobalEventType {
public:
    GlobalEventType() = delete;

    static constexpr std::string_view VideoButtonStatus = "VideoButtonStatus";  ///< status text ("2" = a rewarded video is ready)
    static constexpr std::string_view ApplicationWillResignActive = "GF_ApplicationWillResignActive";  ///< none; the app is about to become inactive
    static constexpr std::string_view ShowAdsVideo = "GF_ShowAdsVideo";  ///< none; a rewarded video is shown
    static constexpr std::string_view AdsPlayCallBack = "GF_AdsPlayCallBack";  ///< bool: the platform reported success
    static constexpr std::string_view ShowInterst = "GF_ShowInterst";  ///< none; an interstitial may be shown
    static constexpr std::string_view GlobalVolumeChange = "GlobalVolumeChange";  ///< voice kind (sound or music), float volume
    static constexpr std::string_view GamePause = "GamePause";  ///< bool: paused (focus lost)
    static constexpr std::string_view NewGamePause = "GF_NewGamePause";  ///< bool: paused; pause source
    static constexpr std::string_view GameFocus = "GF_GameFocus";  ///< bool: the app has focus
    static constexpr std::string_view PreLoadStart = "PreLoadStart";  ///< unused
    static constexpr std::string_view AudioPlayStart = "AudioPlayStart";  ///< int: audio id
    static constexpr std::string_view AudioPlayEnd = "AudioPlayEnd";  ///< int: audio id
    static constexpr std::string_view SceneLoadOver = "SceneLoadOver";  ///< unused
    static constexpr std::string_view EnterGame = "EnterGame";  ///< unused
    static constexpr std::string_view ReadyExitGame = "ReadyExitGame";  ///< none
    static constexpr std::string_view MineGameExitLogic = "MineGameExitLogic";  ///< none
    static constexpr std::string_view ExitGame = "ExitGame";  ///< none
    static constexpr std::string_view BackGameCollection = "BackGameCollection";  ///< unused
    static constexpr std::string_view AndroidBackKey = "AndroidBackKey";  ///< none; the device's back key
    static constexpr std::string_view AppChangeTestMode = "AppChangeTestMode";  ///< int 1; the testers' gesture
    static constexpr std::string_view OpenUI = "OpenUI";  ///< the screen that has opened
    static constexpr std::string_view CloseUI = "CloseUI";  ///< the screen that has closed
    static constexpr std::string_view GameEnterNewDay = "GameEnterNewDay";  ///< int: new day number, int: previous day number
    static constexpr std::string_view CutoverLoginSuccess = "GF_CutoverLoginSuccess";  ///< unused
    static constexpr std::string_view GF_UIButtonClick = "GF_UIButtonClick";  ///< the button, after its click handler ran
    static constexpr std::string_view GF_CloseBefore = "GF_CloseBefore";  ///< unused
    static constexpr std::string_view GF_LoadUIOver = "GF_LoadUIOver";  ///< the screen whose object has loaded
    static constexpr std::string_view GF_VisibleUI = "GF_VisibleUI";  ///< the screen, bool: visible
    static constexpr std::string_view GMWindowShow = "GF_GMWindowShow";  ///< unused
    static constexpr std::string_view HttpWebRequestError = "GF_HttpWebRequestError";  ///< the failed request, its error
    static constexpr std::string_view HttpServerErrorCode = "GF_HttpServerErrorCode";  ///< int: server code (non-zero), string: server message
    static constexpr std::string_view ReceiveServerTime = "GF_ReceiveServerTime";  ///< int64: server time
    static constexpr std::string_view ReceiveLogin = "GF_ReceiveLogin";  ///< the login data
    static constexpr std::string_view ReceiveLoginOut = "GF_ReceiveLoginOut";  ///< int: state (-1 on error)
    static constexpr std::string_view ReceiveGameDataVer = "GF_ReceiveGameDataVer";  ///< unused
    static constexpr std::string_view LoginSynDataOver = "GF_LoginSynDataOver";  ///< none; save data synchronised
    static constexpr std::string_view ReceiveDataUploaded = "GF_ReceiveDataUploaded";  ///< none
    static constexpr std::string_view ReceiveGetOtherGameData = "GF_ReceiveGetOtherGameData";  ///< int64: user id, the data
    static constexpr std::string_view ReceiveUserAttachment = "GF_ReceiveUserAttachment";  ///< the attachment list
    static constexpr std::string_view ServerBindOver = "GF_ServerBindOver";  ///< the server's answer text
    static constexpr std::string_view LoginForcedbind = "GF_LoginForcedbind";  ///< unused

    /// Every constant above, in declaration order.
    static constexpr std::array<std::string_view, 41> All{
        VideoButtonStatus,
        ApplicationWillResignActive,
        ShowAdsVideo,
        AdsPlayCallBack,
        ShowInterst,
        GlobalVolumeChange,
        GamePause,
        NewGamePause,
        GameFocus,
        PreLoadStart,
        AudioPlayStart,
        AudioPlayEnd,
        SceneLoadOver,
        EnterGame,
        ReadyExitGame,
        MineGameExitLogic,
        ExitGame,
        BackGameCollection,
        AndroidBackKey,
        AppChangeTestMode,
        OpenUI,
        CloseUI,
        GameEnterNewDay,
        CutoverLoginSuccess,
        GF_UIButtonClick,
        GF_CloseBefore,
        GF_LoadUIOver,
        GF_VisibleUI,
        GMWindowShow,
        HttpWebRequestError,
        HttpServerErrorCode,
        ReceiveServerTime,
        ReceiveLogin,
        ReceiveLoginOut,
        ReceiveGameDataVer,
        LoginSynDataOver,
        ReceiveDataUploaded,
        ReceiveGetOtherGameData,
        ReceiveUserAttachment,
        ServerBindOver,
        LoginForcedbind,
    };
};

} // namespace GameFramework
