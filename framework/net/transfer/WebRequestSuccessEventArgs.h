#pragma once

#include "framework/kernel/WebRequestBaseEventArgs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameFramework {

/// A web request succeeded (event code 1). The bytes are valid only while the receivers run.
class WebRequestSuccessEventArgs : public WebRequestBaseEventArgs {
public:
    static std::unique_ptr<WebRequestSuccessEventArgs> Create(int serialId, std::string webRequestUri,
                                                              const std::vector<std::uint8_t>& webResponseBytes, Any userData) {
        auto args = std::make_unique<WebRequestSuccessEventArgs>();
        args->SetBase(serialId, std::move(webRequestUri), std::move(userData));
        args->m_bytes = &webResponseBytes;
        return args;
    }

    /// The response body; empty after Clear.
    const std::vector<std::uint8_t>& GetWebResponseBytes() const {
        static const std::vector<std::uint8_t> none;
        return m_bytes ? *m_bytes : none;
    }
    void Clear() override {
        WebRequestBaseEventArgs::Clear();
        m_bytes = nullptr;
    }

private:
    const std::vector<std::uint8_t>* m_bytes = nullptr;
};

} // namespace GameFramework
