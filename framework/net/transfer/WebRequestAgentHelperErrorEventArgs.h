#pragma once

#include "framework/kernel/GameFrameworkEventArgs.h"

#include <string>
#include <utility>

namespace GameFramework {

/// A web-request helper's request failed.
class WebRequestAgentHelperErrorEventArgs : public GameFrameworkEventArgs {
public:
    explicit WebRequestAgentHelperErrorEventArgs(std::string errorMessage) : m_errorMessage(std::move(errorMessage)) {}

    const std::string& ErrorMessage() const { return m_errorMessage; }
    void Clear() override { m_errorMessage.clear(); }

private:
    std::string m_errorMessage;
};

} // namespace GameFramework
