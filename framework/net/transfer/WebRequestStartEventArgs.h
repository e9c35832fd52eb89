/*
 * Builds the argument object for a request's start event: Create fills the base class's serial id,
 * address and user data through SetBase and hands sole ownership to the caller.
 */
#pragma once

#include "framework/kernel/WebRequestBaseEventArgs.h"

#include <memory>
#include <string>
#include <utility>

namespace GameFramework {

/// A web request started (event code 0).
class WebRequestStartEventArgs : public WebRequestBaseEventArgs {
public:
    static std::unique_ptr<WebRequestStartEventArgs> Create(int serialId, std::string webRequestUri, Any userData) {
        auto args = std::make_unique<WebRequestStartEventArgs>();
        args->SetBase(serialId, std::move(webRequestUri), std::move(userData));
        return args;
    }
};

} // namespace GameFramework
