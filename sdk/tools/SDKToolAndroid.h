#pragma once

#include <cstdint>
#include <string>

namespace Sdk {

/// The platform-tools bridge to Java, logged under the tag `SDK`.
class SDKToolAndroid {
public:
    SDKToolAndroid() = delete;

    static void ShowToast(const std::string& msg);
    static void ShowExitDialog();
    static std::int32_t GetDurationTimeStatic();
    static void GameShowDelayNotify(const std::string& jsonStr);
    static void GameClearLocalNotify(const std::string& notifyId);
};

} // namespace Sdk
