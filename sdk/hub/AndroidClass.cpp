#include "sdk/hub/AndroidClass.h"

#include "platform/android/PhoneSide.h"

namespace Sdk {

std::shared_ptr<platform::android::JavaObject> AndroidClass::Common() { return platform::android::PhoneSide::CommonActHelper(); }

} // namespace Sdk
