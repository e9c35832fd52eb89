#pragma once

#include "platform/bundlepkg/PackageBundle.h"
#include "platform/bundlepkg/PackageOperation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::bundlepkg {

namespace detail {
struct PackageState;
class FileDownload;
} // namespace detail

/// Downloads a fixed list of bundle files into the package's cache. Created by the package (or a
/// pre-download); nothing happens before BeginDownload. Files run `maxConcurrent` at a time; a
/// failed file (network error, HTTP error, wrong size or hash) is tried again up to `retryCount`
/// more times, alternating the main and the fallback address, each attempt limited to
/// `timeoutSeconds`. The downloader succeeds when every file arrived; once a file has used up its
/// attempts no further file starts, the running ones finish, and it fails. Callbacks run on the
/// main thread, inside the package's frame step.
class BundleDownloader : public PackageOperation {
public:
    /// Files done so far and in total, bytes done so far and in total.
    using ProgressHandler = std::function<void(int totalDownloadCount, int currentDownloadCount,
                                               std::int64_t totalDownloadBytes, std::int64_t currentDownloadBytes)>;
    /// A file's first attempt begins (stored file name, size in bytes).
    using FileStartHandler = std::function<void(const std::string& fileName, std::int64_t sizeBytes)>;
    /// A file failed for good (stored file name, the last attempt's error).
    using ErrorHandler = std::function<void(const std::string& fileName, const std::string& error)>;
    /// The whole download ended.
    using FinishHandler = std::function<void(bool succeeded)>;

    ~BundleDownloader() override;

    // Totals
    int TotalDownloadCount() const { return static_cast<int>(m_bundles.size()); }
    std::int64_t TotalDownloadBytes() const { return m_totalBytes; }
    int CurrentDownloadCount() const { return m_doneCount; }
    /// Bytes of the finished files plus what the running ones received so far.
    std::int64_t CurrentDownloadBytes() const { return m_currentBytes; }
    /// The bundles to download, in download order.
    const std::vector<PackageBundle>& Bundles() const { return m_bundles; }

    // Callbacks (set before BeginDownload)
    void SetProgressHandler(ProgressHandler handler) { m_onProgress = std::move(handler); }
    void SetFileStartHandler(FileStartHandler handler) { m_onFileStart = std::move(handler); }
    void SetErrorHandler(ErrorHandler handler) { m_onError = std::move(handler); }
    void SetFinishHandler(FinishHandler handler) { m_onFinish = std::move(handler); }

    /// Starts the download; later calls do nothing. With nothing to download it succeeds in the
    /// next package step.
    void BeginDownload();

    /// Made by the package; use AssetPackage::CreateResourceDownloader.
    BundleDownloader(std::weak_ptr<detail::PackageState> package, std::vector<PackageBundle> bundles, int maxConcurrent,
                     int retryCount, int timeoutSeconds);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ReportProgress();

    std::weak_ptr<detail::PackageState> m_package;
    std::vector<PackageBundle> m_bundles;
    int m_maxConcurrent;
    int m_retryCount;
    int m_timeoutSeconds;
    std::int64_t m_totalBytes = 0;
    int m_doneCount = 0;
    std::int64_t m_doneBytes = 0;
    std::int64_t m_currentBytes = 0;
    int m_reportedCount = -1;
    std::int64_t m_reportedBytes = -1;
    bool m_begun = false;
    std::size_t m_next = 0;
    bool m_anyFailed = false;
    std::string m_firstError;
    std::vector<std::unique_ptr<detail::FileDownload>> m_running;
    ProgressHandler m_onProgress;
    FileStartHandler m_onFileStart;
    ErrorHandler m_onError;
    FinishHandler m_onFinish;
};

} // namespace platform::bundlepkg
