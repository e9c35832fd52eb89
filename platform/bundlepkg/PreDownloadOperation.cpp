/*
 * Turns a fetched manifest into a downloader for the bundles the package still misses.
 */
#include "platform/bundlepkg/PreDownloadOperation.h"

#include "platform/bundlepkg/detail/PackageState.h"

namespace platform::bundlepkg {

std::shared_ptr<BundleDownloader> PreDownloadOperation::CreateResourceDownloader(int maxConcurrent, int retryCount,
                                                                                 int timeoutSeconds) {
    std::vector<PackageBundle> bundles;
    auto package = m_package.lock();
    // A package that is gone or an absent manifest also leaves the list empty, so the caller gets
    // a downloader either way, not null.
    if (package && m_manifest && Status() == OperationStatus::Succeeded) bundles = package->MissingBundles(*m_manifest, nullptr);
    return std::make_shared<BundleDownloader>(m_package, std::move(bundles), maxConcurrent, retryCount, timeoutSeconds);
}

} // namespace platform::bundlepkg
