/*
 * Adapts the server client's requests to the shared web-request manager and turns each of its
 * events into one ServerWebResult for the callback. Headers live in that manager, not here, so a
 * change affects whatever else it sends.
 */
#include "framework/net/server/WebRequestManagerRequests.h"

#include "framework/kernel/WebRequestFailureEventArgs.h"
#include "framework/net/transfer/WebRequestManager.h"
#include "framework/net/transfer/WebRequestSuccessEventArgs.h"

namespace GameFramework {

void WebRequestManagerRequests::AddWebRequest(const std::string& url, const std::optional<std::string>& body,
                                              Callback callback, int userData) {
    std::optional<WebRequestManager::Bytes> postData;
    // A present but empty body still yields post data; only an absent one leaves it unset.
    if (body) postData = WebRequestManager::Bytes(body->begin(), body->end());
    WebRequestManager::Instance()->AddWebRequest(
        url, std::move(postData), 0, Any(userData), [callback, url, userData](int code, GameFrameworkEventArgs& e) {
            ServerWebResult result;
            result.state = code;
            result.url = url;
            result.userData = userData;
            // Code 1 fills the bytes and code 2 the error text; with another code both stay empty
            // and the callback still runs.
            if (code == 1) {
                const auto& bytes = static_cast<WebRequestSuccessEventArgs&>(e).GetWebResponseBytes();
                result.bytes.assign(bytes.begin(), bytes.end());
            } else if (code == 2) {
                result.errorText = static_cast<WebRequestFailureEventArgs&>(e).ErrorMessage();
            }
            callback(result);
        });
}

void WebRequestManagerRequests::SetRequestHeader(const std::string& name, const std::string& value) {
    WebRequestManager::Instance()->SetRequestHeader(name, value);
}

void WebRequestManagerRequests::RemoveRequestHeader(const std::string& name) {
    WebRequestManager* manager = WebRequestManager::Instance();
    const WebRequestHeaders* headers = manager->RequestHeaders();
    if (!headers) return;
    // Copied first, because the pointer refers to the manager's own headers, which the next call
    // clears.
    const WebRequestHeaders kept = *headers;
    manager->ClearRequestHeader();
    for (const auto& [header, value] : kept)
        if (header != name) manager->SetRequestHeader(header, value);
}

} // namespace GameFramework
