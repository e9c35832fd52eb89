#pragma once

#include "framework/kernel/Any.h"

#include <memory>
#include <string>

namespace GameFramework {

/// What the resource module asks of the download manager. The manager sits in the network
/// layer above, which installs its side (RegisterNetTypes); until then nothing is downloaded.
class BundleDownloads {
public:
    virtual ~BundleDownloads() = default;

    /// The installed downloads, or the ones that download nothing.
    static BundleDownloads& Get();
    /// Installs the network layer's side; null restores the one that downloads nothing.
    static void Install(std::shared_ptr<BundleDownloads> downloads);

    /// Queues the download of `downloadUri` into `downloadPath`; answers its serial id, -1 when
    /// nothing was queued. An empty path or address throws GameFrameworkException.
    virtual int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, Any userData);
    /// The serial id of the unfinished download of `downloadUri`, or -1.
    virtual int HaveDownTask(const std::string& /*downloadUri*/) { return -1; }
    /// Whether a download with that serial id waits or runs.
    virtual bool HaveDownTask(int /*serialId*/) { return false; }
    /// Re-queues a waiting download at `priority`.
    virtual void ChangeDownTaskPriority(int /*serialId*/, int /*priority*/) {}
};

} // namespace GameFramework
