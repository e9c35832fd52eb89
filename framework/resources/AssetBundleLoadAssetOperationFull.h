#pragma once

#include "engine/assets/Asset.h"
#include "framework/resources/AssetBundleLoadAssetOperation.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundleRequest;
}

namespace GameFramework {

/// Waits for the named bundle, then loads one asset of a kind from it.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, engine::AssetKind type);
    ~AssetBundleLoadAssetOperationFull() override;

    /// Starts the asset load once the bundle is there; false once it has started.
    bool Update() override;
    /// The asset load's done flag; without one, true once the bundle's load failed.
    bool IsDone() override;
    float Progress() override;
    /// Ends the wait with an error when no result came.
    void Cancel() override;
    engine::Asset* GetLoadedAsset() override;

    const std::string& AssetBundleName() const { return m_AssetBundleName; }
    const std::string& AssetName() const { return m_AssetName; }
    engine::AssetKind Type() const { return m_Type; }
    /// The lookup's error text; empty while none.
    const std::string& DownloadingError() const { return m_DownloadingError; }
    /// The engine asset request once started.
    const std::shared_ptr<engine::AssetBundleRequest>& Request() const { return m_Request; }

protected:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    engine::AssetKind m_Type;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;

private:
    bool m_reported = false;
};

} // namespace GameFramework
