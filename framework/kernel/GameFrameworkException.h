#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace GameFramework {

/// Thrown when a framework interface is misused (state machines, procedures, the reference
/// pool and others). May carry the exception that caused it.
class GameFrameworkException : public std::runtime_error {
public:
    /// Exception with the default message.
    GameFrameworkException();
    explicit GameFrameworkException(const std::string& message);
    /// Exception caused by `innerException` (may be null).
    GameFrameworkException(const std::string& message, std::exception_ptr innerException);

    /// The exception that caused this one, or null.
    const std::exception_ptr& InnerException() const { return m_innerException; }

private:
    std::exception_ptr m_innerException;
};

} // namespace GameFramework
