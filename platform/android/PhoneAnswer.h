#pragma once

#include <string>

namespace platform::android {

/// A message the app sends to the hub object: a method name and one JSON text.
struct PhoneAnswer {
    std::string method;     ///< method name called on the hub object
    std::string text;       ///< the JSON text (empty for answers without an argument)
    double dueTime = 0;     ///< real time since start-up (seconds) from which it may be delivered
    int queuedFrame = 0;    ///< frame in which it was queued; delivery waits for a later frame
    bool received = false;  ///< set on delivery: some component of the hub object took it
};

} // namespace platform::android
