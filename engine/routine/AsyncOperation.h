#pragma once

#include "engine/routine/Waits.h"

#include <functional>
#include <vector>

namespace engine {

/// Base of engine operations that finish later (web requests, scene loads, bundle loads).
/// Progress and completion change on the main thread only.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return m_done; }
    /// 0..1.
    float Progress() const { return m_progress; }
    /// Called once on completion, at once when already complete.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

protected:
    void SetProgress(float progress) { m_progress = progress; }
    /// Marks the operation done and calls the completion handlers.
    void Complete();

private:
    bool m_done = false;
    float m_progress = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> m_handlers;
};

/// `co_await operation;` waits until it is done (the operation must outlive the wait).
inline detail::WaitAwaiter operator co_await(const AsyncOperation& op) {
    detail::WaitAwaiter a{WaitKind::Until, 0.0, [p = &op] { return p->IsDone(); }};
    return a;
}

} // namespace engine
