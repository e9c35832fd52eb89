#pragma once

#include "framework/data/LangTypes.h"

#include <string>

namespace GameFramework {

/// Process-wide state of the framework: flags that live in memory only, and the user settings
/// that outlive the process, kept in UserDataPrefs under the keys of UserDataKey (they reach the
/// disk when that store is saved). Also tells whether the build is a release build and detects
/// a new day. Static; main thread.
class GlobalData {
public:
    // In-memory flags
    static inline std::string MineAppName = "-1";  ///< current game of a collection; "-1" home, "0" home on this engine
    static inline ELangType appDefaultLangType = ELangType::ZH_CN;
    static inline LocalELangLibrary localELangLibrary = LocalELangLibrary::ZH_CN;
    /// The language the localisation module chose at start or set later (LangModule::LangTypeStatic).
    static inline ELangType LangTypeStatic = ELangType::EN;
    static inline int EngineType = 0;    ///< engine of a game reached by a hop to another engine
    static inline std::string GameName;  ///< that game's name
    static inline bool IsLookVideo = false;  ///< a rewarded video is being watched
    static inline bool UseGameCollectionNetVersion = false;
    static inline bool IsUseApplicationFocus = true;
    static inline bool IsFirstStartGame = true;

    /// Test switch to skip rewarded videos; always false in a release build.
    static bool JumpVideo();
    static void JumpVideo(bool value);
    /// Test switch; always false in a release build.
    static bool HideVideo();
    static void HideVideo(bool value);
    /// Whether the rewarded-video feature is open (the hub's AdsVideo switch, not refreshed).
    static bool ActiveVideoBtn();

    // Build and platform
    /// True when the build is a version package, otherwise unless the platform reports a debug build.
    static bool IsReleaseVersion();
    /// Days since the app's first launch as the platform counts them.
    static int InstallDay();
    /// Whether the focus and pause arbiter holds the game paused.
    static bool IsGamePause();
    /// Pauses or resumes the game as an active trigger, with the time scale at 0 or 1.
    static void PauseGame(bool pause);
    /// When InstallDay differs from the stored Day: stores it and sends "GameEnterNewDay" with
    /// the new day and the previous one.
    static void CheckNewDay();

    // Persisted settings (integer flags hold 0 or 1)
    static float MusicGameVolume();
    static void MusicGameVolume(float value);
    static float SoundGameVolume();
    static void SoundGameVolume(float value);
    static int Vibration();
    static void Vibration(int value);
    static std::string MineGameMainGame();
    static void MineGameMainGame(const std::string& value);
    static int IsFirstStart();
    static void IsFirstStart(int value);
    static int Day();
    static void Day(int value);
    static int CommonGold();
    static void CommonGold(int value);
    static int IsShowEvaluate();
    static void IsShowEvaluate(int value);
    /// -1 until the rating prompt was first shown.
    static int LastShowEvaluateUIDay();
    static void LastShowEvaluateUIDay(int value);
    static int ShowEvaluateUICount();
    static void ShowEvaluateUICount(int value);
    static int ClickUserProtocol();
    static void ClickUserProtocol(int value);
    static std::string IDFATouchtime();
    static void IDFATouchtime(const std::string& value);
    static std::string NoticeTouchtime();
    static void NoticeTouchtime(const std::string& value);
    static int NoticeCount();
    static void NoticeCount(int value);
    static int IDFAIsOpen();
    static void IDFAIsOpen(int value);
    static int IDFAReceiveAward();
    static void IDFAReceiveAward(int value);
    /// The login user id (text part of "GF_LoginUserID").
    static std::string LoginUserID();
    /// Reports the change (previous id, new id) to analytics, then stores the new id.
    static void LoginUserID(const std::string& value);
    /// Whether the account's data are synchronised (integer part of "GF_LoginUserID").
    static int IsSynLocalData();
    static void IsSynLocalData(int value);

    /// The in-memory flags back to their defaults (tests, a new boot).
    static void ResetFlags();

private:
    static inline bool s_jumpVideo = false;
    static inline bool s_hideVideo = false;
};

} // namespace GameFramework
