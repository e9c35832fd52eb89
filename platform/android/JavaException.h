#pragma once

#include <stdexcept>
#include <string>

namespace platform::android {

/// An error raised on the Java side of the app (unknown class, field or method, a method that
/// failed), carried to the caller of the Java call.
class JavaException : public std::runtime_error {
public:
    explicit JavaException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace platform::android
