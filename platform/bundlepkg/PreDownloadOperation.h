#pragma once

#include "platform/bundlepkg/BundleDownloader.h"
#include "platform/bundlepkg/PackageManifest.h"
#include "platform/bundlepkg/PackageOperation.h"

#include <memory>

namespace platform::bundlepkg {

/// Fetches the manifest of another version (keeping it in the cache, not activating it) so
/// that its missing files can be downloaded ahead of the switch.
class PreDownloadOperation : public PackageOperation {
public:
    /// A downloader of the bundles of that version that are neither shipped nor cached. Before
    /// success it has nothing to download.
    std::shared_ptr<BundleDownloader> CreateResourceDownloader(int maxConcurrent, int retryCount, int timeoutSeconds = 60);

protected:
    std::weak_ptr<detail::PackageState> m_package;
    std::shared_ptr<const PackageManifest> m_manifest;
};

} // namespace platform::bundlepkg
