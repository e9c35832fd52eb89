#pragma once

#include "framework/kernel/GPAssetPackType.h"
#include "framework/kernel/TeamType.h"
#include "sdk/NativeSoundPool.h"
#include "sdk/tools/NotifyData.h"
#include "engine/routine/Task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Sdk {

/// Platform tools.
class SDKToolManager {
public:
    static SDKToolManager* Instance();
    /// The platform side reports a debug (test) build.
    bool IsDebugVer = false;
    void AppGameStart_Override();
    static bool IsSupportLogStatic();
    /// The platform's toast with `message`.
    void ShowToast(const std::string& message);
    /// The tester gate: true at once in a debug build; otherwise the online parameter
    /// "gm_tool_param" decides (1 opens, with a toast; anything else or nothing keeps it shut).
    engine::Task<bool> IsCanShowGM();
    /// The platform's exit dialog (the back key).
    void ShowExitDialog();
    /// The app's running time in seconds as the platform counts it; 0 with the SDK off.
    int GetDurationTimeStatic();
    // Switch queries and click actions of the hub (switched-off answers until the tools are built)
    bool IsShowPolicy() const { return false; }
    bool IsShowRealNameRegistration() const { return false; }
    bool IsShowContactInformation() const { return false; }
    int GetGameBanHaoType() const { return 0; }
    bool CanShowOppoGameCenterStatic() const { return false; }
    void GotoPrivacyPolicyStatic() {}
    void GotoTermsServiceStatic() {}
    void ShowGameBanHao() {}
    void OpenOppoGameCenterStatic() {}
    /// A phone vibration of `milliseconds` at `level` (0-100); logged on the report tag.
    void PhoneShake(int milliseconds, int level);
    bool IsGameHomeOwnEngine() const;
    /// Days since the app's first launch as the platform counts them; 0 with no platform side.
    int GetDaysByFirstLaunch() const;
    /// Whether the game-information table has been read; true with no platform side.
    bool IsGameInfoLoaded() const;
    /// How the game's asset pack is delivered; no pack with no platform side.
    GameFramework::GPAssetPackType GetGameAssetType(const std::string& gameName) const;
    /// Local root of the game's asset pack; empty with no platform side.
    std::string GetGoogleAssetPath(const std::string& gameName) const;
    /// The network (domain) group the platform reports for this release; none with no platform side.
    std::optional<std::string> GetGameNetGroup() const { return std::nullopt; }
    /// CDN domain of the new kind as the platform side reports it (no trailing "/").
    std::string NewCDNDomain;
    /// The game's CDN root for `team`: NewCDNDomain + "/" + the team's folder + "/" + "Release"
    /// or "Test" + "/" + the game name + "/" + the platform name. Logged.
    std::string GetGameNewCDNDomainByTeam(GameFramework::TeamType team) const;
    /// Version of the app-info page; 2 means the public information page replaces the play-time
    /// notice. 0 with no platform side.
    int GetAppInfoPageVersion() const { return appInfoPageVersion; }
    /// The platform side's app-info page version.
    int appInfoPageVersion = 0;
    /// Server time in the server's zone, in milliseconds, minus 8 hours; 0 with no platform side.
    std::int64_t GetServerTimeByServerTimeZone() const;
    /// Server time for time zone zero in milliseconds; 0 with no platform side.
    std::int64_t GetServerTimeStaticZeroZone() const;

    // Local notifications (no platform call with the SDK layer off)
    /// Hands the platform the notification as its JSON object.
    void CreateNotify(const NotifyData& notifyData);
    /// Drops the platform's notification with the id.
    void ClearNotify(const std::string& NotifyId);
    static void GameShowDelayNotify(const std::string& jsonStr);
    static void GameClearLocalNotify(const std::string& notifyId);

    // Native sound-effect pool (nothing happens and 0 is answered with the SDK layer off)
    /// Hands the pool its files: paths each followed by ",".
    void PreloadEffect(const std::string& paths);
    /// Plays one file of the pool; the sound id, 0 when nothing plays.
    int PlayEffect(const std::string& path, bool loop, float pitch, float pan, float gain);
    void StopEffect(int soundId);
    void SetEffectsVolume(float volume);
    /// Ends the pool.
    void End();
    NativeSoundPool& SoundPool() { return m_soundPool; }

private:
    NativeSoundPool m_soundPool;
};

} // namespace Sdk
