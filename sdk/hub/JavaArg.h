#pragma once

#include "platform/android/JavaValue.h"

#include <string_view>

namespace Sdk {

/// One argument of a Java call: the name the call log prints and the boxed value.
struct JavaArg {
    std::string_view name;
    platform::android::JavaValue value;
};

} // namespace Sdk
