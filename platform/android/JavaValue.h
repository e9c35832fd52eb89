#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::android {

/// A value passed to or answered by a Java method: nothing (void), bool, int, long, float, string
/// or an int array.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::vector<std::int32_t>>;

} // namespace platform::android
