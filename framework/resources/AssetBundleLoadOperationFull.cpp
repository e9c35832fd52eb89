/*
 * Waits for a bundle as a whole: Update repeats the manager's lookup, which yields the bundle only
 * when its dependencies are open too, and keeps the record or the error that IsDone reads.
 */
#include "framework/resources/AssetBundleLoadOperationFull.h"

#include "engine/log/Debug.h"
#include "framework/resources/AssetBundleManager.h"

namespace GameFramework {

namespace {
/// A lookup error that ends an operation: set and not the "0" placeholder.
bool IsRealError(const std::string& error) { return !error.empty() && error != "0"; }
} // namespace

// The request is captured here because the manager drops it from its table when it finishes. The
// lookup uses the member, which is initialised first; the parameter has been moved from by then.
AssetBundleLoadOperationFull::AssetBundleLoadOperationFull(std::string assetbundleName)
    : m_AssetBundleName(std::move(assetbundleName)), m_request(AssetBundleManager::GetPendingRequest(m_AssetBundleName)) {}

bool AssetBundleLoadOperationFull::Update() {
    std::string error;
    bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, error);
    m_DownloadingError = std::move(error);
    // A failed load ends here instead of staying in the manager's list.
    return !bundle && !IsRealError(m_DownloadingError);
}

bool AssetBundleLoadOperationFull::IsDone() {
    if (bundle) return true;
    if (!IsRealError(m_DownloadingError)) return false;
    if (!m_reported) {
        m_reported = true;
        engine::Debug::LogError(m_DownloadingError);
    }
    return true;
}

float AssetBundleLoadOperationFull::Progress() {
    if (bundle) return 1.0f;
    if (!m_request) return 0.0f;
    // Covers this bundle's own request only, so dependencies may still be loading when it has
    // finished.
    return m_request->Progress();
}

void AssetBundleLoadOperationFull::Cancel() {
    AssetBundleLoadBundleOperation::Cancel();
    if (!bundle && !IsRealError(m_DownloadingError)) m_DownloadingError = "Loading " + m_AssetBundleName + " was cancelled.";
}

} // namespace GameFramework
