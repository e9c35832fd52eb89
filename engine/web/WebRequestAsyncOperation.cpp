#include "engine/web/WebRequestAsyncOperation.h"

#include "engine/web/WebRequest.h"
#include "engine/web/WebTransferState.h"
#include "engine/web/WebTransferWorker.h"

namespace engine {

WebRequestAsyncOperation::WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : m_request(std::move(request)) {}

void WebRequestAsyncOperation::MirrorProgress() {
    // Acknowledge first: a change reported after this read must notify again.
    m_request->m_state->AcknowledgeProgress();
    if (!IsDone()) SetProgress(m_request->GetDownloadProgress());
}

void WebRequestAsyncOperation::DrainStream() {
    if (!IsDone()) m_request->DeliverStream();
}

void WebRequestAsyncOperation::Finish(detail::WebTransferOutcome&& outcome) {
    if (IsDone()) return;
    // Bytes still queued come before the outcome.
    m_request->DeliverStream();
    m_request->Publish(std::move(outcome));
    SetProgress(m_request->GetDownloadProgress());
    Complete();
}

} // namespace engine
