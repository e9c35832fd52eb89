#pragma once

#include <string>

namespace platform::android {

/// How the app answers the next rewarded video or interstitial.
/// Videos: "success" (reward earned), "fail" (closed early or failed), "notready" (no video to
/// play), "none" (no answer at all). Interstitials: "opened" (then closed), "fail", "notready".
struct AdOutcome {
    std::string result = "success";
    double delaySeconds = 0;  ///< real seconds between the request and the answer
};

} // namespace platform::android
