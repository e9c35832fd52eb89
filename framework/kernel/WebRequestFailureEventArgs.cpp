#include "framework/kernel/WebRequestFailureEventArgs.h"

#include <utility>

namespace GameFramework {

std::unique_ptr<WebRequestFailureEventArgs> WebRequestFailureEventArgs::Create(int serialId, std::string webRequestUri,
                                                                               std::string errorMessage, Any userData) {
    auto args = std::make_unique<WebRequestFailureEventArgs>();
    args->m_serialId = serialId;
    args->m_webRequestUri = std::move(webRequestUri);
    args->m_errorMessage = std::move(errorMessage);
    args->m_userData = std::move(userData);
    return args;
}

void WebRequestFailureEventArgs::Clear() {
    m_serialId = 0;
    m_webRequestUri.clear();
    m_errorMessage.clear();
    m_userData = Any();
}

} // namespace GameFramework
