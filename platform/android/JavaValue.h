#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::android {

/// A value passed to or answered by a Java method: nothing (void), bool, int, long, float, string
/// an int array or a text array.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::vector<std::int32_t>,
                               std::vector<std::string>>;

} // namespace platform::android
