#pragma once

#include <string>

namespace platform::android {

/// One local-notification call as the app received it.
struct ReceivedNotify {
    std::string method;  ///< "gameShowDelayNotify" or "gameClearLocalNotify"
    std::string text;    ///< the notification's JSON object, or the id to clear
    int frame = 0;       ///< engine frame of the call

    bool operator==(const ReceivedNotify&) const = default;
};

} // namespace platform::android
