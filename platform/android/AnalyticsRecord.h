#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::android {

/// One analytics event as the phone received it.
struct AnalyticsRecord {
    std::string method;              ///< Java method: onEvent, onEventDuration, onNewEvent, ...
    std::string eventId;
    std::string text;                ///< label or JSON properties; empty when none came
    std::optional<int> number;       ///< count or milliseconds, when the call carried one
};

} // namespace platform::android
