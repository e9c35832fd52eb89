#include "framework/resources/ConfigBundleLoadRequest.h"

#include "engine/assets/AssetBundle.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "framework/data/CipherKeys.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/kernel/CLog.h"

#include <exception>

namespace GameFramework {

ConfigBundleLoadRequest::ConfigBundleLoadRequest(std::string url, std::string seed)
    : m_url(std::move(url)), m_seed(std::move(seed)), m_request(engine::WebRequest::Get(m_url)) {
    m_operation = m_request->SendWebRequest();
}

ConfigBundleLoadRequest::~ConfigBundleLoadRequest() = default;

bool ConfigBundleLoadRequest::IsDone() {
    if (m_finished) return true;
    if (!m_request->IsDone()) return false;
    m_finished = true;
    if (IsError()) {
        m_errorText = m_request->GetError();
        CLog::Error("Configuration bundle download failed: " + m_url + ": " + m_errorText);
        return true;
    }
    const std::string& key = m_seed.empty() ? CipherKeys::ConfigBundleKey : m_seed;
    try {
        std::vector<std::uint8_t> plain = XXTEAHelper::Decrypt(m_request->GetData(), std::string_view(key));
        m_assetBundle = engine::AssetBundle::LoadFromMemory(plain);
        if (!m_assetBundle) m_errorText = "the deciphered data of " + m_url + " is not a bundle";
    } catch (const std::exception& e) {
        // A wrong key or damaged download ends this load only.
        m_errorText = "the data of " + m_url + " cannot be deciphered: " + e.what();
        CLog::Error(m_errorText);
    }
    return true;
}

bool ConfigBundleLoadRequest::IsError() { return m_request->IsNetworkError() || m_request->IsHttpError(); }

float ConfigBundleLoadRequest::Progress() { return m_request->GetDownloadProgress(); }

} // namespace GameFramework
