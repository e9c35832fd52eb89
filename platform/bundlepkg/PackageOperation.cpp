/*
 * Completes operations once and runs their handlers, each through engine::Guarded; handlers
 * registered after completion run immediately.
 */
#include "platform/bundlepkg/PackageOperation.h"

#include "engine/log/Guarded.h"

namespace platform::bundlepkg {

void PackageOperation::OnCompleted(std::function<void(PackageOperation&)> handler) {
    if (!handler) return;
    if (IsDone()) {
        engine::Guarded([&] { handler(*this); });
        return;
    }
    m_handlers.push_back(std::move(handler));
}

void PackageOperation::Succeed() { Finish(OperationStatus::Succeeded); }

void PackageOperation::Fail(std::string error) {
    m_error = error.empty() ? std::string("operation failed") : std::move(error);
    Finish(OperationStatus::Failed);
}

void PackageOperation::Finish(OperationStatus status) {
    if (IsDone()) return;
    m_status = status;
    m_progress = 1.0f;
    // The status is already set and the list moved out, so a handler that registers another gets
    // it called at once, without changing the list being walked.
    auto handlers = std::move(m_handlers);
    m_handlers.clear();
    for (auto& h : handlers) engine::Guarded([&] { h(*this); });
}

} // namespace platform::bundlepkg
