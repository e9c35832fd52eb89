#pragma once

#include "framework/resources/AssetBundleLoadAssetOperationFull.h"

#include <string>

namespace GameFramework {

/// Loads the asset "AssetBundleManifest" of a manifest bundle and installs it as the manager's
/// AssetBundleManifestObject.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    /// Name of the manifest asset inside its bundle.
    static constexpr const char* ManifestAssetName = "AssetBundleManifest";

    explicit AssetBundleLoadManifestOperation(std::string bundleName);

    bool Update() override;
};

} // namespace GameFramework
