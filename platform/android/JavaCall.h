#pragma once

#include "platform/android/JavaValue.h"

#include <string>
#include <vector>

namespace platform::android {

/// One call that reached the app's Java side, as recorded for tests.
struct JavaCall {
    std::string className;        ///< class path of the object that was called
    std::string method;           ///< Java method name
    std::vector<JavaValue> args;  ///< the arguments in order
    JavaValue result;             ///< what the method answered (nothing for actions and failed calls)
    int frame = 0;                ///< engine frame of the call
};

} // namespace platform::android
