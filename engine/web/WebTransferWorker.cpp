// Transfers on a worker thread.
//   1. outcomes and curl error texts
//   2. local files (file://, jar:file://)
//   3. HTTP through libcurl's multi interface, so an abort is noticed even while nothing arrives

#include "engine/web/WebTransferWorker.h"

#include "engine/web/CurlLibrary.h"
#include "engine/io/WebAddress.h"
#include "engine/web/WebTransferState.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>

namespace engine::detail {

namespace {

// ---- 1. Outcomes ---------------------------------------------------------------------------

constexpr const char* AbortedText = "Request aborted";

WebTransferOutcome Failure(WebRequestResult result, long code, std::string error, std::vector<std::uint8_t> data = {}) {
    return {result, code, std::move(error), std::move(data)};
}

WebTransferOutcome Aborted() { return Failure(WebRequestResult::ConnectionError, 0, AbortedText); }

WebTransferOutcome OutOfMemory() {
    return Failure(WebRequestResult::DataProcessingError, 0, "Not enough memory for the response");
}

std::string TooLargeText(std::uint64_t limit) { return "Response body larger than " + std::to_string(limit) + " bytes"; }

WebTransferOutcome TooLarge(long code, std::uint64_t limit) {
    return Failure(WebRequestResult::DataProcessingError, code, TooLargeText(limit));
}

std::string CurlErrorText(CURLcode code, const char* detail) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_ABORTED_BY_CALLBACK: return AbortedText;
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve proxy";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported address";
    default: break;
    }
    // The error buffer names the cause (certificate, host, ...) where the code alone does not.
    if (detail && *detail) return detail;
    return engine::CurlLibrary::Get().easy_strerror(code);
}

WebRequestResult CurlResult(CURLcode code) {
    switch (code) {
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_WRITE_ERROR: return WebRequestResult::DataProcessingError;
    default: return WebRequestResult::ConnectionError;
    }
}

// ---- 2. Local files ------------------------------------------------------------------------

WebTransferOutcome ReadFile(const std::string& path, WebTransferState& state, std::uint64_t maxBodyBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) return Failure(WebRequestResult::ConnectionError, 404, "File not found: " + path);

    std::ifstream in(path, std::ios::binary);
    std::uintmax_t size = fs::file_size(path, ec);
    if (!in || ec) return Failure(WebRequestResult::ConnectionError, 0, "Cannot read file: " + path);
    if (maxBodyBytes > 0 && size > maxBodyBytes) return TooLarge(200, maxBodyBytes);

    // Read in slices so that progress moves and an abort is noticed on large files.
    constexpr std::size_t slice = 256 * 1024;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < data.size()) {
        if (state.IsAbortRequested()) return Aborted();
        std::size_t want = std::min(slice, data.size() - done);
        in.read(reinterpret_cast<char*>(data.data() + done), static_cast<std::streamsize>(want));
        auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        done += got;
        state.Report(static_cast<float>(static_cast<double>(done) / static_cast<double>(data.size())), done);
    }
    if (in.bad()) return Failure(WebRequestResult::ConnectionError, 0, "Cannot read file: " + path);
    data.resize(done);  // the file shrank while being read
    state.Report(1.0f, done);
    return {WebRequestResult::Success, 200, {}, std::move(data)};
}

// ---- 3. HTTP -------------------------------------------------------------------------------

struct HttpContext {
    WebTransferState& state;
    std::uint64_t maxBodyBytes = 0;
    std::vector<std::uint8_t> data;
    std::uint64_t received = 0;  ///< body bytes of the latest response, kept or streamed
    std::string statusLine;  ///< of the latest response, e.g. "HTTP/1.1 404 Not Found"
    long status = 0;         ///< of the latest response
    bool outOfMemory = false;
    bool tooLarge = false;
};

std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto& c = *static_cast<HttpContext*>(user);
    std::size_t length = size * count;
    if (c.maxBodyBytes > 0 && c.received + length > c.maxBodyBytes) {
        c.tooLarge = true;
        return 0;  // makes curl stop with CURLE_WRITE_ERROR
    }
    if (c.state.IsStreaming()) {
        // The bodies of redirects and error statuses are not the resource.
        if (c.status >= 300) return length;
        if (!c.state.PushStream(reinterpret_cast<const std::uint8_t*>(bytes), length)) return 0;
        c.received += length;
        return length;
    }
    try {
        c.data.insert(c.data.end(), bytes, bytes + length);
        c.received += length;
    } catch (const std::exception&) {
        c.outOfMemory = true;
        return 0;  // makes curl stop with CURLE_WRITE_ERROR
    }
    return length;
}

std::size_t OnHeader(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto& c = *static_cast<HttpContext*>(user);
    std::size_t length = size * count;
    std::string_view line(bytes, length);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        try {
            c.statusLine.assign(line);
            c.received = 0;
        } catch (const std::exception&) {
            c.outOfMemory = true;
            return 0;
        }
        c.status = 0;
        std::size_t space = line.find(' ');
        if (space != std::string_view::npos) {
            std::string_view code = line.substr(space + 1, 3);
            std::from_chars(code.data(), code.data() + code.size(), c.status);
        }
    }
    return length;
}

int OnTransferInfo(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
    auto& c = *static_cast<HttpContext*>(user);
    if (c.state.IsAbortRequested()) return 1;
    // While a redirect is being followed the sizes are those of the redirect, not of the body.
    bool redirecting = c.status >= 300 && c.status < 400;
    float progress = c.state.Progress();
    if (!redirecting && downloadTotal > 0) {
        progress = static_cast<float>(std::clamp(static_cast<double>(downloadNow) / static_cast<double>(downloadTotal), 0.0, 1.0));
    }
    c.state.Report(progress, c.received);
    return 0;
}

/// Frees a header list however the transfer ends.
struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { engine::CurlLibrary::Get().slist_free_all(list); }
};

} // namespace

WebTransferWorker::~WebTransferWorker() {
    if (m_easy) engine::CurlLibrary::Get().easy_cleanup(m_easy);
    if (m_multi) engine::CurlLibrary::Get().multi_cleanup(m_multi);
}

namespace {

/// Runs a transfer, turning what it throws into an outcome.
template <class Fn>
WebTransferOutcome Guarded(Fn&& run) {
    try {
        return run();
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    } catch (const std::length_error&) {
        return OutOfMemory();
    } catch (const std::exception& e) {
        return Failure(WebRequestResult::ConnectionError, 0, e.what());
    }
}

} // namespace

WebTransferOutcome WebTransferWorker::Run(const WebTransferJob& job, WebTransferState& state) {
    if (state.IsAbortRequested()) return Aborted();
    return Guarded([&] {
        WebAddress address = WebAddress::Parse(job.url);
        switch (address.kind) {
        case WebAddress::Kind::Http: return RunHttp(job, state);
        case WebAddress::Kind::File: return ReadFile(address.filePath, state, job.maxBodyBytes);
        case WebAddress::Kind::Unsupported: break;
        }
        return Failure(WebRequestResult::ConnectionError, 0, "Unsupported address");
    });
}

WebTransferOutcome WebTransferWorker::ReadLocalFile(const std::string& path, WebTransferState& state, std::uint64_t maxBodyBytes) {
    if (state.IsAbortRequested()) return Aborted();
    return Guarded([&] { return ReadFile(path, state, maxBodyBytes); });
}

WebTransferOutcome WebTransferWorker::RunHttp(const WebTransferJob& job, WebTransferState& state) {
    if (!m_multi) m_multi = engine::CurlLibrary::Get().multi_init();
    if (!m_easy) m_easy = engine::CurlLibrary::Get().easy_init();
    if (!m_multi || !m_easy) return Failure(WebRequestResult::ConnectionError, 0, "Cannot start an HTTP transfer");
    CURL* easy = m_easy;
    engine::CurlLibrary::Get().easy_reset(easy);

    HttpContext context{state, job.maxBodyBytes, {}, 0, {}, 0, false, false};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HeaderList headers;
    const bool post = job.method == "POST";
    if (post) {
        // Without this curl waits up to a second for a "100 Continue" before larger bodies.
        headers.list = engine::CurlLibrary::Get().slist_append(headers.list, "Expect:");
        if (!headers.list) return OutOfMemory();
    }
    for (const auto& [name, value] : job.headers) {
        // "Name:" would remove a header in curl; "Name;" sends it with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = engine::CurlLibrary::Get().slist_append(headers.list, line.c_str());
        if (!grown) return OutOfMemory();
        headers.list = grown;
    }

    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    if (post) {
        engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_POST, 1L);
        engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_POSTFIELDS, job.body.empty() ? "" : reinterpret_cast<const char*>(job.body.data()));
    } else {
        engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (job.maxBodyBytes > 0) engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBodyBytes));
    if (!job.caFile.empty()) engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_CAINFO, job.caFile.c_str());
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(job.timeoutSeconds));
    // Signals are process-wide; on worker threads they would hit whichever thread runs.
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_WRITEDATA, &context);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_HEADERDATA, &context);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
    engine::CurlLibrary::Get().easy_setopt(easy, CURLOPT_XFERINFODATA, &context);

    if (engine::CurlLibrary::Get().multi_add_handle(m_multi, easy) != CURLM_OK) return Failure(WebRequestResult::ConnectionError, 0, "Cannot start an HTTP transfer");
    CURLcode code = CURLE_OK;
    for (bool finished = false; !finished;) {
        int running = 0;
        if (engine::CurlLibrary::Get().multi_perform(m_multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = engine::CurlLibrary::Get().multi_info_read(m_multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                code = message->data.result;
                finished = true;
            }
        }
        if (finished) break;
        // The progress callback may not run while the peer is silent; this bounds the wait.
        if (state.IsAbortRequested()) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        constexpr int pollMilliseconds = 20;
        engine::CurlLibrary::Get().multi_poll(m_multi, nullptr, 0, pollMilliseconds, nullptr);
    }
    long status = 0;
    engine::CurlLibrary::Get().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    engine::CurlLibrary::Get().multi_remove_handle(m_multi, easy);
    // The handle still points at this frame's buffers and header list; the multi handle keeps
    // the connections for the next transfer.
    engine::CurlLibrary::Get().easy_reset(easy);

    if (context.outOfMemory) return OutOfMemory();
    if (state.IsAbortRequested()) return Aborted();
    if (context.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return TooLarge(status, job.maxBodyBytes);
    if (code != CURLE_OK) return Failure(CurlResult(code), status, CurlErrorText(code, errorBuffer), std::move(context.data));
    if (status >= 400) {
        std::string text = context.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : context.statusLine;
        return Failure(WebRequestResult::ProtocolError, status, std::move(text), std::move(context.data));
    }
    state.Report(1.0f, context.received);
    return {WebRequestResult::Success, status, {}, std::move(context.data)};
}

} // namespace engine::detail
