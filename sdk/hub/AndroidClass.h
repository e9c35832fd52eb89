#pragma once

#include "platform/android/JavaObject.h"

#include <memory>

namespace Sdk {

/// The Java objects of the app by role. All roles answer through the common class
/// "com.common.game.GameActHelper".
class AndroidClass {
public:
    static std::shared_ptr<platform::android::JavaObject> GameActHelper() { return Common(); }
    static std::shared_ptr<platform::android::JavaObject> BaseActivityHelper() { return Common(); }
    static std::shared_ptr<platform::android::JavaObject> AdsManagerTemplate() { return Common(); }
    static std::shared_ptr<platform::android::JavaObject> PayManagerTemplate() { return Common(); }
    /// The common object, created on first use.
    static std::shared_ptr<platform::android::JavaObject> Common();
};

} // namespace Sdk
