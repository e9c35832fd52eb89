/*
 * Loads a bundle's manifest asset through the base class and installs the result in the manager,
 * staying in the manager's list until the asset request has ended.
 */
#include "framework/resources/AssetBundleLoadManifestOperation.h"

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "framework/resources/AssetBundleManager.h"

namespace GameFramework {

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string bundleName)
    : AssetBundleLoadAssetOperationFull(std::move(bundleName), ManifestAssetName, engine::AssetKind::AssetBundleManifest) {}

bool AssetBundleLoadManifestOperation::Update() {
    // The base answers false as soon as a request exists, so its answer counts only while there is
    // none.
    const bool keep = AssetBundleLoadAssetOperationFull::Update();
    if (m_Request && m_Request->IsDone()) {
        AssetBundleManager::SetAssetBundleManifestObject(GetAsset<engine::AssetBundleManifest>());
        return false;
    }
    // Still waiting for the asset, or for the bundle unless its load failed.
    return m_Request ? true : keep;
}

} // namespace GameFramework
