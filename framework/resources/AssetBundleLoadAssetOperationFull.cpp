/*
 * Loads one asset in two stages. Update polls the manager until the bundle is usable, then starts
 * the bundle's asynchronous asset request and leaves the manager's list. From then on IsDone,
 * Progress and GetLoadedAsset read that request; without one, only the error text can end the
 * wait.
 */
#include "framework/resources/AssetBundleLoadAssetOperationFull.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/log/Debug.h"
#include "framework/resources/AssetBundleManager.h"

namespace GameFramework {

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                                                     engine::AssetKind type)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

AssetBundleLoadAssetOperationFull::~AssetBundleLoadAssetOperationFull() = default;

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    std::string error;
    std::shared_ptr<LoadedAssetBundle> bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, error);
    m_DownloadingError = std::move(error);
    // An empty error, or the "0" placeholder, means the bundle is still on its way, so true asks
    // for another call; any other text ends the polling.
    if (!bundle) return m_DownloadingError.empty() || m_DownloadingError == "0";
    if (!bundle->m_AssetBundle) {
        m_DownloadingError = m_AssetBundleName + " is not a valid asset bundle.";
        return false;
    }
    m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type);
    return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    if (m_Request) return m_Request->IsDone();
    if (m_DownloadingError.empty() || m_DownloadingError == "0") return false;
    // Waiting callers poll IsDone repeatedly, so the flag limits the failure to one log entry.
    if (!m_reported) {
        m_reported = true;
        engine::Debug::LogError(m_DownloadingError);
    }
    return true;
}

float AssetBundleLoadAssetOperationFull::Progress() { return m_Request ? m_Request->Progress() : 0.0f; }

engine::Asset* AssetBundleLoadAssetOperationFull::GetLoadedAsset() {
    return m_Request && m_Request->IsDone() ? m_Request->GetAsset() : nullptr;
}

void AssetBundleLoadAssetOperationFull::Cancel() {
    AssetBundleLoadAssetOperation::Cancel();
    // With no request, this text is what makes IsDone answer true; a started request or an earlier
    // error already decides the outcome and is kept.
    if (!m_Request && (m_DownloadingError.empty() || m_DownloadingError == "0"))
        m_DownloadingError = "Loading " + m_AssetName + " from " + m_AssetBundleName + " was cancelled.";
}

} // namespace GameFramework
