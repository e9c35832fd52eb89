#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::android {

/// One analytics event as the app's analytics methods received it.
struct ReceivedEvent {
    std::string method;                  ///< "onEvent", "onEventOnlyOnce", "onEventDuration", "onNewEvent", ...
    std::string id;                      ///< event id
    std::string text;                    ///< label (old style) or JSON properties (new style); empty when none
    std::optional<std::int32_t> number;  ///< count or duration in milliseconds, when given
    int frame = 0;                       ///< engine frame of the call

    bool operator==(const ReceivedEvent&) const = default;
};

} // namespace platform::android
