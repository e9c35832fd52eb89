/*
 * Wraps a WebRequest and opens its body as an asset bundle. Transfer state and errors are
 * forwarded from the request, while GetAssetBundle opens the body on demand and caches the
 * outcome.
 */
#include "engine/web/WebBundleDownload.h"

#include "engine/assets/AssetBundle.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"

namespace engine {

std::shared_ptr<WebBundleDownload> WebBundleDownload::Get(std::string url) {
    return std::shared_ptr<WebBundleDownload>(new WebBundleDownload(std::move(url)));
}

// `url` is copied into m_url before it is moved into the request; m_url is declared first, so it
// is initialised first.
WebBundleDownload::WebBundleDownload(std::string url) : m_url(url), m_request(WebRequest::Get(std::move(url))) {}

std::shared_ptr<WebRequestAsyncOperation> WebBundleDownload::SendWebRequest() { return m_request->SendWebRequest(); }

bool WebBundleDownload::IsDone() const { return m_request->IsDone(); }

bool WebBundleDownload::IsNetworkError() const { return m_request->IsNetworkError(); }

bool WebBundleDownload::IsHttpError() const { return m_request->IsHttpError(); }

// The transfer's error wins. The bundle error appears only after GetAssetBundle has tried to open
// the body.
std::string WebBundleDownload::GetError() const {
    if (!m_request->GetError().empty()) return m_request->GetError();
    if (m_notABundle) return "The downloaded data is not a valid asset bundle";
    return {};
}

float WebBundleDownload::GetDownloadProgress() const { return m_request->GetDownloadProgress(); }

std::shared_ptr<AssetBundle> WebBundleDownload::GetAssetBundle() {
    if (!m_request->IsDone() || m_request->GetResult() != WebRequestResult::Success) return nullptr;
    // A flag and not the pointer marks the attempt, so a body that is no bundle is not parsed
    // again on each call.
    if (!m_opened) {
        m_opened = true;
        m_bundle = AssetBundle::LoadFromMemory(m_request->GetData());
        m_notABundle = m_bundle == nullptr;
    }
    return m_bundle;
}

} // namespace engine
