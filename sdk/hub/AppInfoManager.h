#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/hub/AppInfoQueries.h"
#include "sdk/hub/ChannelInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Sdk {

/// Facts about the installed app and the device, and the online parameters, as the platform
/// answers them. A component of the hub object; every operation dispatches (switched off: no
/// call and the empty answer; native mini-game mode: the ISDK; else the app's Java side).
class AppInfoManager : public engine::Behaviour {
    ENGINE_TYPE("Sdk.AppInfoManager")

public:
    // Channel keys
    static constexpr std::string_view oppo = "oppo";
    static constexpr std::string_view vivo = "vivo";
    static constexpr std::string_view xiaomi = "xiaomi";
    static constexpr std::string_view huawei = "huawei";
    static constexpr std::string_view google = "google";
    static constexpr std::string_view toutiao = "toutiao";

    /// The manager, or null before the hub's start-up added it.
    static AppInfoManager* Instance();

    // Plain queries and actions (they keep no state, so they answer without the component too)
#define SDK_MANAGER_QUERY(Name, Java, Type, Role) static Type Name();
#define SDK_MANAGER_ACTION(Name, Java) static void Name();
    SDK_APPINFO_QUERIES(SDK_MANAGER_QUERY)
    SDK_APPINFO_ACTIONS(SDK_MANAGER_ACTION)
#undef SDK_MANAGER_QUERY
#undef SDK_MANAGER_ACTION
    static std::string GetAndroidId();
    static std::string GetIMEI();
    static std::string GetIMSI();
    static void SetAppChannelId(std::int32_t channelId);
    static std::string GetOnlineConfigParamsByAppVer(const std::string& param);

    // Operations with their own rules
    /// The online parameter `param`; every call asks the platform and reports the lookup.
    static std::string GetOnlineConfigParams(const std::string& param);
    static std::string GetOnlineConfigParams_Override(const std::string& paramKey) { return GetOnlineConfigParams(paramKey); }
    /// Hands the game id on; an id outside 3000..5000 is also logged as an error and toasted.
    static void SetGameId(std::int32_t gameId);
    /// The device identity of the remote log.
    static std::string GetZelId();
    static std::string GetIDFA();
    static std::int32_t GetATTrackStateStatic();
    static void ShowAllowedUserATTrackStatic();
    /// Stores `callback` (replacing an earlier one) and asks the platform for the online country code.
    void GetOnlineOsCountryCode_Override(std::function<void(const std::string&)> callback);
    /// The platform's answer; an empty code falls back to the device's own.
    void OnlineIsoCountryCodeCallback(const std::string& data);
    /// The store channel as (kind, number): kind 1 oppo .. 6 toutiao, 0 none.
    std::pair<int, int> GetAppChannel_Override();
    /// `channel` without every `key`, as a decimal 32-bit integer; 0 when it is none.
    static int GetAppChannelChild(const std::string& channel, std::string_view key);
    /// The channel record, asked once and kept.
    const ChannelInfo& GetChannelInfoStatic_Override();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void(const std::string&)> OsCountryCodeCallBack;
    std::optional<ChannelInfo> channelInfo;
};

} // namespace Sdk
