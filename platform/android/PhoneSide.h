#pragma once

#include "platform/android/AnalyticsRecord.h"
#include "platform/android/JavaObject.h"

#include <memory>
#include <vector>

namespace platform::android {

/// The app's Java side as the SDK layer reaches it: the common class
/// "com.common.game.GameActHelper", whose methods answer for every role. Main thread.
class PhoneSide {
public:
    static constexpr const char* CommonClassName = "com.common.game.GameActHelper";
    /// The scene object the answers go to.
    static constexpr const char* HubObjectName = "ROZOVAZadezev";

    /// The common object, created with its methods on first use.
    static std::shared_ptr<JavaObject> CommonActHelper();

    /// Every analytics event received, in order.
    static const std::vector<AnalyticsRecord>& Analytics();
    static void ClearAnalytics();
};

} // namespace platform::android
