#pragma once

#include "platform/bundlepkg/OperationStatus.h"
#include "platform/bundlepkg/PackageBundle.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundle;
}

namespace platform::bundlepkg::detail {

class FileDownload;
struct PackageState;

/// Opens one stored bundle file (downloading it first in host mode when it is not local) and
/// keeps it open while providers use it.
class BundleLoader {
public:
    explicit BundleLoader(PackageBundle bundle);
    ~BundleLoader();

    /// Begins: opens a local file at once; in host mode a missing file is downloaded when
    /// `allowDownload`, else the load fails.
    void Start(PackageState& package, bool allowDownload);
    /// Advances a download; opens the file once it arrived.
    void Update(PackageState& package);

    bool IsDone() const { return m_status == OperationStatus::Succeeded || m_status == OperationStatus::Failed; }
    OperationStatus Status() const { return m_status; }
    const std::string& Error() const { return m_error; }
    const PackageBundle& Bundle() const { return m_bundle; }
    const std::shared_ptr<engine::AssetBundle>& GetAssetBundle() const { return m_assetBundle; }
    float Progress() const;

    /// Providers holding this bundle.
    int refCount = 0;

    /// Opens a stored file by its read method; null with `error` filled on failure.
    static std::shared_ptr<engine::AssetBundle> Open(PackageState& package, const PackageBundle& bundle,
                                                     const std::string& path, std::string& error);
    /// Unloads the bundle and its assets.
    void Unload();

private:
    void OpenAt(PackageState& package, const std::string& path);

    PackageBundle m_bundle;
    OperationStatus m_status = OperationStatus::None;
    std::string m_error;
    std::shared_ptr<engine::AssetBundle> m_assetBundle;
    std::unique_ptr<FileDownload> m_download;
};

} // namespace platform::bundlepkg::detail
