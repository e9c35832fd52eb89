#pragma once

#include "framework/kernel/GameFrameworkException.h"

#include <string>

namespace GameFramework {

/// A framework JSON value could not be converted or written: a number text that the target
/// type cannot hold, an unsupported dictionary key, a duplicate key, nesting beyond the limit.
class JsonException : public GameFrameworkException {
public:
    /// `path` names where in the mapped value it happened ("Items[1].A"); empty at the top.
    explicit JsonException(const std::string& reason, const std::string& path = {})
        : GameFrameworkException(path.empty() ? reason : reason + " (at '" + path + "')"), m_reason(reason),
          m_path(path) {}

    /// The message without the location.
    const std::string& Reason() const { return m_reason; }
    /// Where in the mapped value the failure happened; empty at the top.
    const std::string& Path() const { return m_path; }

private:
    std::string m_reason;
    std::string m_path;
};

} // namespace GameFramework
