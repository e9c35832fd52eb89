#pragma once

#include "platform/bundlepkg/PackageBundle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class WebRequestAsyncOperation;
}

namespace platform::bundlepkg::detail {

/// One bundle file fetched over the engine's web requests into the cache: verified by size and
/// hash, written crash-safely, tried again on failure alternating the two addresses.
class FileDownload {
public:
    FileDownload(PackageBundle bundle, std::string mainUrl, std::string fallbackUrl, std::string targetPath, int retryCount,
                 int timeoutSeconds);
    ~FileDownload();

    /// Sends the first attempt.
    void Start();
    /// Checks the running attempt; main thread.
    void Update();

    bool IsDone() const { return m_done; }
    bool Succeeded() const { return m_done && m_error.empty(); }
    /// Why the last attempt failed, once done without success.
    const std::string& Error() const { return m_error; }
    /// Bytes received by the running attempt (the whole file once succeeded).
    std::uint64_t DownloadedBytes() const;
    const PackageBundle& Bundle() const { return m_bundle; }
    /// Attempts sent so far.
    int Attempts() const { return m_attempts; }

private:
    void Send();
    /// Empty when the attempt's answer is the file and was stored; else why not.
    std::string Finish();

    PackageBundle m_bundle;
    std::string m_mainUrl;
    std::string m_fallbackUrl;
    std::string m_targetPath;
    int m_retryCount;
    int m_timeoutSeconds;
    int m_attempts = 0;
    bool m_done = false;
    std::string m_error;
    std::shared_ptr<engine::WebRequestAsyncOperation> m_request;
};

} // namespace platform::bundlepkg::detail
