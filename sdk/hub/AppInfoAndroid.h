#pragma once

#include "sdk/hub/AppInfoQueries.h"

#include <cstdint>
#include <string>

namespace Sdk {

/// The app-information bridge to Java: one call per operation, logged under the tag `SDK`.
class AppInfoAndroid {
public:
    AppInfoAndroid() = delete;

#define SDK_DECLARE_QUERY(Name, Java, Type, Role) static Type Name();
#define SDK_DECLARE_ACTION(Name, Java) static void Name();
    SDK_APPINFO_QUERIES(SDK_DECLARE_QUERY)
    SDK_APPINFO_ACTIONS(SDK_DECLARE_ACTION)
#undef SDK_DECLARE_QUERY
#undef SDK_DECLARE_ACTION

    static std::string GetAndroidId();
    static std::string GetIMEI();
    static std::string GetIMSI();
    static void SetAppChannelId(std::int32_t channelId);
    static std::string GetOnlineConfigParams(const std::string& param);
    static std::string GetOnlineConfigParamsByAppVer(const std::string& param);
    static void SetGameId(std::int32_t gameId);
};

/// The second platform's counterpart; it has no operations.
class AppInfoIOS {};

} // namespace Sdk
