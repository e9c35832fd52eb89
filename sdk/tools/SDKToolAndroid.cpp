#include "sdk/tools/SDKToolAndroid.h"

#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"

namespace Sdk {

using GameFramework::LogTAG;

void SDKToolAndroid::ShowToast(const std::string& msg) {
    AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "showToast", {{"msg", msg}});
}

void SDKToolAndroid::ShowExitDialog() { AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "showExitDialog"); }

std::int32_t SDKToolAndroid::GetDurationTimeStatic() {
    return AndroidBridge::Query<std::int32_t>(LogTAG::SDK, AndroidClass::GameActHelper(), "getDurationTimeStatic");
}

void SDKToolAndroid::GameShowDelayNotify(const std::string& jsonStr) {
    AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "gameShowDelayNotify", {{"jsonStr", jsonStr}});
}

void SDKToolAndroid::GameClearLocalNotify(const std::string& notifyId) {
    AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "gameClearLocalNotify", {{"notifyId", notifyId}});
}

} // namespace Sdk
