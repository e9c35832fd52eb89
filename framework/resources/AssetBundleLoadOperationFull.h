#pragma once

#include "framework/resources/AssetBundleLoadBundleOperation.h"

#include <memory>
#include <string>

namespace GameFramework {

class BundleLoadRequest;

/// Waits until the manager holds the named bundle with all its dependencies, or its load failed.
class AssetBundleLoadOperationFull : public AssetBundleLoadBundleOperation {
public:
    /// Remembers the request in flight for the name at this moment, if any.
    explicit AssetBundleLoadOperationFull(std::string assetbundleName);

    /// Looks the bundle up; true while it is not there and the load has not failed.
    bool Update() override;
    /// True once the bundle is there, or once its load failed (the error goes to the console).
    bool IsDone() override;
    float Progress() override;
    /// Ends the wait with an error when no result came.
    void Cancel() override;
    std::shared_ptr<LoadedAssetBundle> GetAssetBundle() override { return bundle; }

    const std::string& AssetBundleName() const { return m_AssetBundleName; }
    /// The lookup's error text; empty while none.
    const std::string& DownloadingError() const { return m_DownloadingError; }

    /// The bundle once found.
    std::shared_ptr<LoadedAssetBundle> bundle;

protected:
    std::string m_AssetBundleName;
    std::string m_DownloadingError;
    std::shared_ptr<BundleLoadRequest> m_request;

private:
    bool m_reported = false;
};

} // namespace GameFramework
