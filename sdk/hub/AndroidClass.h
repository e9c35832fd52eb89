#pragma once

#include "platform/android/JavaObject.h"

#include <memory>

namespace Sdk {

/// The Java objects of the app, one per class role, created with the no-argument constructor on
/// first use and kept for the life of the process. While ROZOVAZadezev::useCommonGameActHelper is
/// true every role answers the one object of the common class.
class AndroidClass {
public:
    using JavaObjectPtr = std::shared_ptr<platform::android::JavaObject>;

    AndroidClass() = delete;

    static JavaObjectPtr GameActHelper();
    static JavaObjectPtr BaseActivityHelper();
    static JavaObjectPtr UserAppHelper();
    static JavaObjectPtr AdsManagerTemplate();
    static JavaObjectPtr Cocos2dxAdsViewHelper();
    static JavaObjectPtr FeedAdsGameHelper();
    static JavaObjectPtr AdsManager();
    static JavaObjectPtr ShareHelper();
    static JavaObjectPtr PayManagerTemplate();
    /// The common class's object.
    static JavaObjectPtr GameCommonActHelper_javaClass();
};

} // namespace Sdk
