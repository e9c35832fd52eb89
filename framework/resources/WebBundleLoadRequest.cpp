/*
 * Starts a web bundle download on construction and lets the caller poll it until the bundle or an
 * error text is available.
 */
#include "framework/resources/WebBundleLoadRequest.h"

#include "engine/assets/AssetBundle.h"
#include "engine/web/WebBundleDownload.h"

namespace GameFramework {

WebBundleLoadRequest::WebBundleLoadRequest(std::string url)
    : m_url(std::move(url)), m_download(engine::WebBundleDownload::Get(m_url)) {
    m_download->SendWebRequest();
}

WebBundleLoadRequest::~WebBundleLoadRequest() = default;

bool WebBundleLoadRequest::IsDone() {
    if (!m_download->IsDone()) return false;
    // The bundle is collected only once the download has finished, so a caller must see IsDone
    // return true before using m_assetBundle or m_errorText.
    m_assetBundle = m_download->GetAssetBundle();
    if (!m_assetBundle) m_errorText = m_download->GetError();
    return true;
}

bool WebBundleLoadRequest::IsError() { return m_download->IsNetworkError() || m_download->IsHttpError(); }

float WebBundleLoadRequest::Progress() { return m_download->GetDownloadProgress(); }

} // namespace GameFramework
