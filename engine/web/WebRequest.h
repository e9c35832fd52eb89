#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebRequestAsyncOperation;

namespace detail {
class WebTransferState;
struct WebTransferOutcome;
} // namespace detail

/// How a web request ended.
enum class WebRequestResult {
    InProgress,           ///< not done yet
    Success,              ///< the body was received (HTTP status below 400, or the file was read)
    ConnectionError,      ///< no usable answer: refused, unresolved, time-out, abort, missing file, bad address
    ProtocolError,        ///< the server answered with an HTTP status of 400 or more
    DataProcessingError,  ///< the answer arrived but could not be kept (out of memory, bad encoding)
};

/// A GET (or a POST with a raw body) of an HTTP resource, or a read of a local file, whose
/// whole body is kept in memory.
///
/// Addresses: "http://" and "https://" (redirects followed); "file://" + path (the rest of the
/// address is the path, taken verbatim without percent-decoding, so "file:///tmp/a" and
/// "file://" + "/tmp/a" name the same file); "jar:file://<X>!/assets/<rest>" reads
/// "<X>/StreamingAssets/<rest>" (the install folder's streaming assets). Anything else ends as a
/// ConnectionError with the text "Unsupported address".
///
/// A local file that is missing (or is not a regular file) ends as a ConnectionError with code
/// 404 and the text "File not found: <path>", like the server answer it stands in for; one
/// that exists but cannot be read ends with code 0 and "Cannot read file: <path>". A file that
/// was read answers code 200.
///
/// Settings are made on the main thread before sending. An HTTP transfer runs on a worker thread
/// of the current Player; a local file is read on the main thread in the next post phase, with
/// no worker. Either way the result is published on the main thread after the send returns,
/// when the operation completes. Results are read on the main thread once done.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// Receives streamed body bytes on the main thread.
    using ReceiveHandler = std::function<void(const std::uint8_t* data, std::size_t length)>;
    /// Bytes a streamed body may queue between the worker and the main thread.
    static constexpr std::size_t DefaultReceiveQueueBytes = 1024 * 1024;

    /// A new, unsent GET of `url`. Never throws for a bad address; sending reports it.
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A new, unsent POST of `body` (sent as it is) to `url`. A local file address ignores the
    /// body and reads the file.
    static std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Settings (before SendWebRequest; changing them afterwards throws std::logic_error)
    /// Seconds the whole transfer may take; 0 means no limit. Negative throws std::invalid_argument.
    void SetTimeout(int seconds);
    int GetTimeout() const { return m_timeoutSeconds; }
    /// Sets (or replaces, ignoring case) a request header sent with HTTP requests. A name that
    /// is not an HTTP token or a value with CR, LF or NUL throws std::invalid_argument.
    void SetRequestHeader(std::string name, std::string value);
    /// The value set for `name` (ignoring case), empty when none.
    std::string GetRequestHeader(std::string_view name) const;
    /// Largest body kept; a larger answer ends as a DataProcessingError "Response body larger
    /// than N bytes" without keeping more than N bytes. 0 (the default) means no limit.
    void SetMaxResponseBytes(std::uint64_t bytes);
    std::uint64_t GetMaxResponseBytes() const { return m_maxResponseBytes; }
    /// PEM file of the certificate authorities that HTTPS servers are verified against instead
    /// of the system's; empty (the default) uses the system's. Verification is always on.
    void SetCertificateAuthorityFile(std::string path);
    const std::string& GetCertificateAuthorityFile() const { return m_caFile; }
    /// Streams the body instead of keeping it: `handler` receives it on the main thread, in
    /// order, in pieces of at most `chunkBytes` (at least 1), during the post phases while the
    /// transfer runs and before the request completes. The worker waits while `queueBytes` are
    /// not yet handed over, so memory stays bounded however fast the body arrives. GetData
    /// stays empty. Nothing more is handed over once the request is aborted. An empty handler
    /// throws std::invalid_argument.
    void SetReceiveHandler(std::size_t chunkBytes, ReceiveHandler handler, std::size_t queueBytes = DefaultReceiveQueueBytes);

    // Sending
    /// Starts the transfer; main thread of a running Player, once (a second call throws
    /// std::logic_error). The operation keeps this request alive.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    /// Stops the transfer; it ends as a ConnectionError "Request aborted". No effect once done.
    /// Any thread.
    void Abort();
    /// Blocks until every transfer handed to the current player's workers has ended and posted
    /// its result. Headless runs call it after each frame, so their frames never depend on how
    /// long a transfer took. Main thread.
    static void AwaitTransfers();
    bool IsSent() const { return m_sent; }

    // Results (main thread; meaningful once IsDone)
    bool IsDone() const { return m_done; }
    WebRequestResult GetResult() const { return m_result; }
    /// True for a failure without a usable HTTP answer (ConnectionError or DataProcessingError).
    bool IsNetworkError() const;
    /// True when the server answered with a status of 400 or more.
    bool IsHttpError() const { return m_result == WebRequestResult::ProtocolError; }
    /// Empty on success; otherwise a short text, e.g. "HTTP/1.1 404 Not Found" or "Request timeout".
    const std::string& GetError() const { return m_error; }
    /// The final HTTP status; 200 for a file that was read, 404 for a missing file, 0 when no
    /// answer came.
    long GetResponseCode() const { return m_responseCode; }
    /// 0..1; 1 once a transfer succeeded. Any thread, any time.
    float GetDownloadProgress() const;
    /// Body bytes received so far. Any thread, any time.
    std::uint64_t GetDownloadedBytes() const;
    /// The body (also kept for HTTP errors); empty until done.
    const std::vector<std::uint8_t>& GetData() const { return m_data; }
    /// The body as UTF-8 text, without a leading byte order mark.
    std::string GetText() const;
    const std::string& GetUrl() const { return m_url; }
    /// "GET" or "POST".
    const std::string& GetMethod() const { return m_method; }

private:
    friend class WebRequestAsyncOperation;

    explicit WebRequest(std::string url);
    void RequireUnsent(const char* method) const;
    /// Main thread: stores the worker's outcome and marks the request done.
    void Publish(detail::WebTransferOutcome&& outcome);
    /// Main thread: hands the queued streamed bytes to the receive handler.
    void DeliverStream();

    std::string m_url;
    std::string m_method = "GET";
    std::vector<std::uint8_t> m_body;
    int m_timeoutSeconds = 0;
    std::uint64_t m_maxResponseBytes = 0;
    std::string m_caFile;
    std::size_t m_chunkBytes = 0;
    std::size_t m_queueBytes = 0;
    ReceiveHandler m_receive;
    std::vector<std::uint8_t> m_streamBuffer;
    std::vector<std::pair<std::string, std::string>> m_headers;
    bool m_sent = false;

    bool m_done = false;
    WebRequestResult m_result = WebRequestResult::InProgress;
    long m_responseCode = 0;
    std::string m_error;
    std::vector<std::uint8_t> m_data;

    /// Shared with the worker that runs the transfer (abort flag, progress).
    std::shared_ptr<detail::WebTransferState> m_state;
};

} // namespace engine
