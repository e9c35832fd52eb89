/*
 * Fetches a fixed list of bundle files a few at a time, driven by repeated update steps.
 * BeginDownload hands the object to the package; OnStart and OnUpdate then run the same step: fill
 * free slots from the list, advance the running downloads, report progress, and decide whether to
 * end. The steps share m_next, the index of the next file to start, and m_running, the downloads
 * in flight. The package is held weakly, so each step locks it anew and fails if it is gone.
 */
#include "platform/bundlepkg/BundleDownloader.h"

#include "platform/bundlepkg/detail/FileDownload.h"
#include "platform/bundlepkg/detail/PackageState.h"

#include "engine/log/Guarded.h"

#include <algorithm>

namespace platform::bundlepkg {

// Limits are clamped rather than rejected: maxConcurrent 0 becomes 1, since with no slot nothing
// would ever start, and negative retries or timeouts become 0.
BundleDownloader::BundleDownloader(std::weak_ptr<detail::PackageState> package, std::vector<PackageBundle> bundles,
                                   int maxConcurrent, int retryCount, int timeoutSeconds)
    : m_package(std::move(package)), m_bundles(std::move(bundles)), m_maxConcurrent(std::max(1, maxConcurrent)),
      m_retryCount(std::max(0, retryCount)), m_timeoutSeconds(std::max(0, timeoutSeconds)) {
    for (const PackageBundle& b : m_bundles) m_totalBytes += static_cast<std::int64_t>(b.FileSize);
}

BundleDownloader::~BundleDownloader() = default;

void BundleDownloader::BeginDownload() {
    if (m_begun) return;
    m_begun = true;
    auto package = m_package.lock();
    if (!package) {
        Fail("the package is gone");
        return;
    }
    package->StartOperation(shared_from_this());
}

void BundleDownloader::OnStart() { OnUpdate(); }

// Adds the running files' bytes to those of finished ones: with 300 in total, 100 done and 50
// received, progress is 0.5. An empty total counts as 1. The handler is skipped when neither count
// nor bytes changed; the reported values start at -1, so the first call gets through even at 0 of
// 0.
void BundleDownloader::ReportProgress() {
    std::int64_t bytes = m_doneBytes;
    for (const auto& d : m_running) bytes += static_cast<std::int64_t>(d->DownloadedBytes());
    m_currentBytes = bytes;
    SetProgress(m_totalBytes > 0 ? static_cast<float>(static_cast<double>(bytes) / static_cast<double>(m_totalBytes)) : 1.0f);
    if (m_doneCount == m_reportedCount && bytes == m_reportedBytes) return;
    m_reportedCount = m_doneCount;
    m_reportedBytes = bytes;
    if (m_onProgress)
        engine::Guarded([&] { m_onProgress(TotalDownloadCount(), m_doneCount, m_totalBytes, bytes); });
}

void BundleDownloader::OnUpdate() {
    auto package = m_package.lock();
    if (!package) return Fail("the package is gone");
    while (!m_anyFailed && static_cast<int>(m_running.size()) < m_maxConcurrent && m_next < m_bundles.size()) {
        const PackageBundle& bundle = m_bundles[m_next++];
        if (m_onFileStart)
            engine::Guarded([&] { m_onFileStart(bundle.FileName, static_cast<std::int64_t>(bundle.FileSize)); });
        std::string main, fallback;
        try {
            if (!package->remote) throw std::runtime_error("no remote services");
            main = package->remote->GetRemoteMainURL(bundle.FileName);
            fallback = package->remote->GetRemoteFallbackURL(bundle.FileName);
        } catch (const std::exception& e) {
            // No download exists for this file yet, so the failure is recorded here; breaking out
            // still lets the running ones be stepped below.
            m_anyFailed = true;
            const std::string why = "'" + bundle.FileName + "': the remote services failed: " + e.what();
            if (m_firstError.empty()) m_firstError = why;
            if (m_onError) engine::Guarded([&] { m_onError(bundle.FileName, why); });
            break;
        }
        auto download = std::make_unique<detail::FileDownload>(bundle, main, fallback,
                                                               package->CachedFilesFolder() + "/" + bundle.FileName,
                                                               m_retryCount, m_timeoutSeconds);
        download->Start();
        m_running.push_back(std::move(download));
    }
    for (auto it = m_running.begin(); it != m_running.end();) {
        detail::FileDownload& d = **it;
        d.Update();
        if (!d.IsDone()) {
            ++it;
            continue;
        }
        if (d.Succeeded()) {
            ++m_doneCount;
            // The full size replaces the partial count, because the erase below removes this
            // download from the sum in ReportProgress.
            m_doneBytes += static_cast<std::int64_t>(d.Bundle().FileSize);
        } else {
            m_anyFailed = true;
            if (m_firstError.empty()) m_firstError = d.Error();
            package->LogError("download failed: " + d.Error());
            const std::string fileName = d.Bundle().FileName, error = d.Error();
            if (m_onError) engine::Guarded([&] { m_onError(fileName, error); });
        }
        it = m_running.erase(it);
    }
    ReportProgress();
    // After a failure, files left in the list no longer keep the operation open; only running ones
    // do.
    if (!m_running.empty() || (!m_anyFailed && m_next < m_bundles.size())) return;
    const bool ok = !m_anyFailed;
    if (m_onFinish) engine::Guarded([&] { m_onFinish(ok); });
    if (ok) {
        Succeed();
    } else {
        // Includes files never started: 5 files with 2 done, 1 failed and 2 unstarted give 3.
        const int failed = TotalDownloadCount() - m_doneCount;
        Fail("the download of package '" + package->name + "' failed: " + m_firstError + " (" + std::to_string(failed) + " of " +
             std::to_string(TotalDownloadCount()) + " files missing)");
    }
}

} // namespace platform::bundlepkg
