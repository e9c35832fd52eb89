#pragma once

#include "engine/routine/AsyncOperation.h"

#include <memory>

namespace engine {

class WebRequest;

namespace detail {
struct WebTransferOutcome;
} // namespace detail

/// The send of a WebRequest: completes on the main thread when the request ends, successful or
/// not; its progress mirrors the download progress. Keeps its request alive.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    /// The request being sent (never null).
    const std::shared_ptr<WebRequest>& GetWebRequest() const { return m_request; }

private:
    friend class WebRequest;

    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request);
    /// Main thread: copies the request's download progress in while running.
    void MirrorProgress();
    /// Main thread: hands streamed bytes to the request's receive handler.
    void DrainStream();
    /// Main thread: publishes the outcome into the request and completes.
    void Finish(detail::WebTransferOutcome&& outcome);

    std::shared_ptr<WebRequest> m_request;
};

} // namespace engine
