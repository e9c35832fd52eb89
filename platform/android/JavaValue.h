#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform::android {

/// A value passed to or answered by a Java method: nothing (void), bool, int, long, float or string.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;

} // namespace platform::android
