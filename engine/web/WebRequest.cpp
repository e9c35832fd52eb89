/*
 * Holds the settings of one web request, sends it once and keeps its published result. Setters
 * work only before SendWebRequest, which reads a local file through a posted task and queues other
 * addresses on the player's worker pool. Workers and the request share a transfer state for
 * progress, streamed bytes and abort, and notifications return through tasks posted to the frame
 * loop. Publish then stores the outcome that the getters read.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/FrameLoop.h"
#include "engine/io/WebAddress.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "engine/web/WebTransferState.h"
#include "engine/web/WebTransferWorker.h"
#include "engine/web/WebWorkerPool.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

// The casts matter: std::tolower is undefined for negative values, which a plain char can hold.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsTokenChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

} // namespace

// Requests are handed out in a shared_ptr because SendWebRequest calls shared_from_this.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
    request->m_method = "POST";
    request->m_body = std::move(body);
    return request;
}

// The shared state exists from construction, so progress and Abort can be used before sending.
WebRequest::WebRequest(std::string url)
    : m_url(std::move(url)), m_state(std::make_shared<detail::WebTransferState>()) {}

WebRequest::~WebRequest() = default;

// Guards the setters: the job is built from the settings at send time, so a later change would not
// reach it.
void WebRequest::RequireUnsent(const char* method) const {
    if (m_sent) throw std::logic_error(std::string("WebRequest::") + method + " after SendWebRequest (" + m_url + ")");
}

void WebRequest::SetTimeout(int seconds) {
    RequireUnsent("SetTimeout");
    if (seconds < 0) throw std::invalid_argument("WebRequest timeout must not be negative, got " + std::to_string(seconds));
    m_timeoutSeconds = seconds;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    RequireUnsent("SetRequestHeader");
    if (name.empty() || !std::ranges::all_of(name, IsTokenChar)) {
        throw std::invalid_argument("WebRequest header name is not an HTTP token: \"" + name + "\"");
    }
    // CR or LF would let a value start a header of its own.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw std::invalid_argument("WebRequest header value of \"" + name + "\" holds CR, LF or NUL");
    }
    // Names match without regard to case, and a repeat replaces the value in place. Setting
    // "Accept" and then "accept" leaves one header, spelled "Accept", with the second value.
    auto it = std::ranges::find_if(m_headers, [&](const auto& h) { return EqualsNoCase(h.first, name); });
    if (it != m_headers.end()) it->second = std::move(value);
    else m_headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetMaxResponseBytes(std::uint64_t bytes) {
    RequireUnsent("SetMaxResponseBytes");
    m_maxResponseBytes = bytes;
}

void WebRequest::SetCertificateAuthorityFile(std::string path) {
    RequireUnsent("SetCertificateAuthorityFile");
    m_caFile = std::move(path);
}

void WebRequest::SetReceiveHandler(std::size_t chunkBytes, ReceiveHandler handler, std::size_t queueBytes) {
    RequireUnsent("SetReceiveHandler");
    if (!handler) throw std::invalid_argument("WebRequest receive handler is empty (" + m_url + ")");
    // At least 1, since DeliverStream steps by this size and would not advance with 0.
    m_chunkBytes = std::max<std::size_t>(chunkBytes, 1);
    m_queueBytes = std::max<std::size_t>(queueBytes, 1);
    m_receive = std::move(handler);
}

// Hands the bytes waiting in the shared state to the receive handler in pieces; does nothing
// without a handler.
void WebRequest::DeliverStream() {
    if (!m_receive) return;
    m_streamBuffer.clear();
    m_state->TakeStream(m_streamBuffer);
    // With chunks of 4, 10 bytes arrive as 4, 4 and 2. Abort is checked before each piece, so a
    // handler that aborts gets no more of this buffer; the rest is dropped.
    for (std::size_t at = 0; at < m_streamBuffer.size() && !m_state->IsAbortRequested(); at += m_chunkBytes)
        m_receive(m_streamBuffer.data() + at, std::min(m_chunkBytes, m_streamBuffer.size() - at));
    m_streamBuffer.clear();
}

std::string WebRequest::GetRequestHeader(std::string_view name) const {
    auto it = std::ranges::find_if(m_headers, [&](const auto& h) { return EqualsNoCase(h.first, name); });
    return it != m_headers.end() ? it->second : std::string();
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (m_sent) throw std::logic_error("WebRequest::SendWebRequest called twice (" + m_url + ")");
    FrameLoop* player = FrameLoop::Current();
    if (!player) throw std::logic_error("WebRequest::SendWebRequest needs a running Player (" + m_url + ")");
    if (!player->IsMainThread()) throw std::logic_error("WebRequest::SendWebRequest called off the main thread (" + m_url + ")");

    auto op = std::shared_ptr<WebRequestAsyncOperation>(new WebRequestAsyncOperation(shared_from_this()));
    // Set only after the checks have passed, so a send refused for want of a player can be tried
    // again.
    m_sent = true;

    // A local file is read on the main thread in the next post phase: no worker and no libcurl,
    // and the request still completes in a later frame phase than its send.
    if (WebAddress address = WebAddress::Parse(m_url); address.kind == WebAddress::Kind::File) {
        // The task holds the operation, which keeps it and its request alive until Finish even if
        // the caller drops both.
        player->Post([op, state = m_state, path = std::move(address.filePath), limit = m_maxResponseBytes] {
            op->Finish(detail::WebTransferWorker::ReadLocalFile(path, *state, limit));
        });
        return op;
    }

    auto& pool = detail::WebWorkerPool::For(*player);

    // Weak: the state lives in the request the operation owns, so a strong capture would be a cycle.
    std::weak_ptr<WebRequestAsyncOperation> weakOp = op;
    // Streaming is switched on before the job is queued, so no bytes can arrive ahead of it. The
    // handler runs from a task posted to the frame loop, which does nothing if the operation is
    // gone.
    if (m_receive) {
        m_state->EnableStreaming(m_queueBytes, [weakOp] {
            FrameLoop::PostToCurrent([weakOp] {
                if (auto live = weakOp.lock()) live->DrainStream();
            });
        });
    }
    m_state->SetProgressListener([weakOp] {
        FrameLoop::PostToCurrent([weakOp] {
            if (auto live = weakOp.lock()) live->MirrorProgress();
        });
    });
    // The body is moved out and belongs to the job from here on; the headers are copied, so
    // GetRequestHeader still answers after sending. The completion callback holds the operation
    // strongly, unlike the two listeners, so the result has somewhere to go.
    detail::WebWorkerPool::Job job{
        detail::WebTransferJob{m_url, m_timeoutSeconds, m_headers, m_method, std::move(m_body), m_maxResponseBytes, m_caFile},
        m_state,
        [op](detail::WebTransferOutcome outcome) {
            // The inner lambda is mutable so that the outcome, body included, can be moved on into
            // Finish.
            FrameLoop::PostToCurrent([op, outcome = std::move(outcome)]() mutable { op->Finish(std::move(outcome)); });
        },
    };
    // Refused only while the player is being torn down; nobody would see the result then.
    pool.Enqueue(std::move(job));
    return op;
}

// Only marks the shared state; the result fields stay as they are until an outcome is published.
void WebRequest::Abort() { m_state->RequestAbort(); }

// Waits for the current player's worker pool if one exists, without creating it. Local file reads
// do not pass through the pool and are not waited for.
void WebRequest::AwaitTransfers() {
    const FrameLoop* player = FrameLoop::Current();
    if (!player) return;
    if (auto pool = detail::WebWorkerPool::Existing(*player)) pool->WaitIdle();
}

bool WebRequest::IsNetworkError() const {
    return m_result == WebRequestResult::ConnectionError || m_result == WebRequestResult::DataProcessingError;
}

float WebRequest::GetDownloadProgress() const { return m_state->Progress(); }

// Reads the live counter during the transfer and the size of the published body afterwards.
std::uint64_t WebRequest::GetDownloadedBytes() const { return m_done ? m_data.size() : m_state->DownloadedBytes(); }

std::string WebRequest::GetText() const {
    std::size_t skip = 0;
    // Skips a UTF-8 byte order mark: EF BB BF 68 69 reads as "hi". The size test keeps shorter
    // bodies from being read past their end.
    if (m_data.size() >= 3 && m_data[0] == 0xEF && m_data[1] == 0xBB && m_data[2] == 0xBF) skip = 3;
    return std::string(m_data.begin() + static_cast<std::ptrdiff_t>(skip), m_data.end());
}

// Takes over the outcome's error text and body by move, so the caller's outcome must not be read
// for them afterwards.
void WebRequest::Publish(detail::WebTransferOutcome&& outcome) {
    m_result = outcome.result;
    m_responseCode = outcome.responseCode;
    m_error = std::move(outcome.error);
    m_data = std::move(outcome.data);
    m_done = true;
}

} // namespace engine
