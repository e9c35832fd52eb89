/*
 * Carries the app-information calls to Java through AndroidBridge. Most of the simple operations
 * come from the macro lists in AppInfoQueries.h, while those with parameters are written out by
 * hand.
 */
#include "sdk/hub/AppInfoAndroid.h"

#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"

namespace Sdk {

using GameFramework::LogTAG;

// Role is pasted in as the name of an AndroidClass accessor, so each row chooses the Java object
// it is asked on.
#define SDK_DEFINE_QUERY(Name, Java, Type, Role) \
    Type AppInfoAndroid::Name() { return AndroidBridge::Query<Type>(LogTAG::SDK, AndroidClass::Role(), Java); }
// Action rows carry no role; they all run on GameActHelper.
#define SDK_DEFINE_ACTION(Name, Java) \
    void AppInfoAndroid::Name() { AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), Java); }
// The header declares from the same lists, so a new row gets its declaration and body together.
SDK_APPINFO_QUERIES(SDK_DEFINE_QUERY)
SDK_APPINFO_ACTIONS(SDK_DEFINE_ACTION)
#undef SDK_DEFINE_QUERY
#undef SDK_DEFINE_ACTION

std::string AppInfoAndroid::GetAndroidId() {
    return AndroidBridge::Query<std::string>(LogTAG::SDK, AndroidClass::GameActHelper(), "getAndroidId");
}
std::string AppInfoAndroid::GetIMEI() { return AndroidBridge::Query<std::string>(LogTAG::SDK, AndroidClass::GameActHelper(), "getIMEI"); }
std::string AppInfoAndroid::GetIMSI() { return AndroidBridge::Query<std::string>(LogTAG::SDK, AndroidClass::GameActHelper(), "getIMSI"); }

void AppInfoAndroid::SetAppChannelId(std::int32_t channelId) {
    AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "setAppChannelId", {{"channelId", channelId}});
}

// Online parameters are asked on BaseActivityHelper, unlike the hand-written calls above, which
// use GameActHelper.
std::string AppInfoAndroid::GetOnlineConfigParams(const std::string& param) {
    return AndroidBridge::Query<std::string>(LogTAG::SDK, AndroidClass::BaseActivityHelper(), "getOnlineConfigParams", {{"param", param}});
}

std::string AppInfoAndroid::GetOnlineConfigParamsByAppVer(const std::string& param) {
    return AndroidBridge::Query<std::string>(LogTAG::SDK, AndroidClass::BaseActivityHelper(), "getOnlineConfigParamsByAppVer",
                                             {{"param", param}});
}

void AppInfoAndroid::SetGameId(std::int32_t gameId) {
    AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "setGameId", {{"gameId", gameId}});
}

} // namespace Sdk
