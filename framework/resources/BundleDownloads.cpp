/*
 * Holds the one installed download service and falls back to a base object that queues nothing.
 */
#include "framework/resources/BundleDownloads.h"

#include "framework/kernel/GameFrameworkException.h"

#include <utility>

namespace GameFramework {

namespace {
std::shared_ptr<BundleDownloads>& Installed() {
    static std::shared_ptr<BundleDownloads> installed;
    return installed;
}
} // namespace

// The reference is to be fetched again after an Install, which releases the previously installed
// object.
BundleDownloads& BundleDownloads::Get() {
    static BundleDownloads none;
    const auto& installed = Installed();
    return installed ? *installed : none;
}

void BundleDownloads::Install(std::shared_ptr<BundleDownloads> downloads) { Installed() = std::move(downloads); }

// Arguments are checked even though nothing is queued, the path before the address.
int BundleDownloads::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int, Any) {
    if (downloadPath.empty()) throw GameFrameworkException("Download path is invalid.");
    if (downloadUri.empty()) throw GameFrameworkException("Download uri is invalid.");
    return -1;
}

} // namespace GameFramework
