#pragma once

#include "framework/kernel/GameFrameworkEventArgs.h"

#include <cstdint>
#include <vector>

namespace GameFramework {

/// A web-request helper received a whole response. Valid only while its receivers run.
class WebRequestAgentHelperCompleteEventArgs : public GameFrameworkEventArgs {
public:
    explicit WebRequestAgentHelperCompleteEventArgs(const std::vector<std::uint8_t>& bytes) : m_bytes(&bytes) {}

    /// The response body; empty after Clear.
    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return m_bytes ? *m_bytes : Empty(); }
    void Clear() override { m_bytes = nullptr; }

private:
    static const std::vector<std::uint8_t>& Empty() {
        static const std::vector<std::uint8_t> none;
        return none;
    }
    const std::vector<std::uint8_t>* m_bytes;
};

} // namespace GameFramework
