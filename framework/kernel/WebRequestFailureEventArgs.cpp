/*
 * Builds the failure event of a web request and resets it, leaving the id, address and user data
 * to the base class.
 */
#include "framework/kernel/WebRequestFailureEventArgs.h"

#include <utility>

namespace GameFramework {

std::unique_ptr<WebRequestFailureEventArgs> WebRequestFailureEventArgs::Create(int serialId, std::string webRequestUri,
                                                                               std::string errorMessage, Any userData) {
    auto args = std::make_unique<WebRequestFailureEventArgs>();
    args->SetBase(serialId, std::move(webRequestUri), std::move(userData));
    args->m_errorMessage = std::move(errorMessage);
    return args;
}

void WebRequestFailureEventArgs::Clear() {
    // This override replaces the base version, so without the explicit call the old id, address
    // and user data would remain.
    WebRequestBaseEventArgs::Clear();
    m_errorMessage.clear();
}

} // namespace GameFramework
