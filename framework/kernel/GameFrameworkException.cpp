/*
 * Passes the message to the runtime_error base, which keeps its own copy, and holds the cause as
 * an exception_ptr, which keeps that exception alive alongside this one.
 */
#include "framework/kernel/GameFrameworkException.h"

#include <utility>

namespace GameFramework {

GameFrameworkException::GameFrameworkException()
    : std::runtime_error("Exception of type 'GameFramework.GameFrameworkException' was thrown.") {}

GameFrameworkException::GameFrameworkException(const std::string& message) : std::runtime_error(message) {}

GameFrameworkException::GameFrameworkException(const std::string& message, std::exception_ptr innerException)
    : std::runtime_error(message), m_innerException(std::move(innerException)) {}

} // namespace GameFramework
