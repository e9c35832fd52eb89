#pragma once

#include "engine/web/WebRequest.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

class WebTransferState;

/// The settings of one transfer, copied from its request when sent.
struct WebTransferJob {
    std::string url;
    int timeoutSeconds = 0;  ///< whole transfer; 0 = no limit
    std::vector<std::pair<std::string, std::string>> headers;
    std::string method = "GET";      ///< "GET" or "POST"
    std::vector<std::uint8_t> body;  ///< uploaded as it is with POST
    std::uint64_t maxBodyBytes = 0;  ///< largest body kept; 0 = no limit
    std::string caFile;              ///< certificate authorities to verify against; empty = the system's
};

/// How one transfer ended, handed from the worker to the main thread.
struct WebTransferOutcome {
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0;
    std::string error;
    std::vector<std::uint8_t> data;
};

/// Runs transfers on one worker thread, one at a time. It keeps its curl handles between
/// transfers so that connections to the same host are reused.
class WebTransferWorker {
public:
    WebTransferWorker() = default;
    ~WebTransferWorker();
    WebTransferWorker(const WebTransferWorker&) = delete;
    WebTransferWorker& operator=(const WebTransferWorker&) = delete;

    /// Performs `job`, reporting progress to `state` and stopping early when it asks to abort.
    /// Never throws.
    WebTransferOutcome Run(const WebTransferJob& job, WebTransferState& state);
    /// Reads the local file at `path` on the calling thread, as Run does for a file address.
    /// Never throws.
    static WebTransferOutcome ReadLocalFile(const std::string& path, WebTransferState& state, std::uint64_t maxBodyBytes = 0);

private:
    WebTransferOutcome RunHttp(const WebTransferJob& job, WebTransferState& state);

    void* m_multi = nullptr;  ///< CURLM*, owned
    void* m_easy = nullptr;   ///< CURL*, owned
};

} // namespace engine::detail
