#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine::detail {

/// What a request and the worker running its transfer share: the abort flag and the progress.
/// Everything here is safe to use from any thread, except SetProgressListener.
class WebTransferState {
public:
    /// Asks the transfer to stop as soon as it can.
    void RequestAbort() { m_abort.store(true); }
    bool IsAbortRequested() const { return m_abort.load(); }

    /// 0..1.
    float Progress() const { return m_progress.load(); }
    std::uint64_t DownloadedBytes() const { return m_bytes.load(); }

    /// Set before the transfer is handed to a worker, never afterwards. Called on the worker
    /// when the progress moved, at most once until AcknowledgeProgress, so a fast transfer
    /// does not flood the main-thread queue.
    void SetProgressListener(std::function<void()> listener) { m_listener = std::move(listener); }

    /// Worker: records the progress and the bytes received so far.
    void Report(float progress, std::uint64_t bytes) {
        m_bytes.store(bytes);
        float previous = m_progress.exchange(progress);
        if (previous != progress && m_listener && !m_notifyPending.exchange(true)) m_listener();
    }

    /// Main thread: the last notification was handled; the next change notifies again.
    void AcknowledgeProgress() { m_notifyPending.store(false); }

private:
    std::atomic<bool> m_abort{false};
    std::atomic<float> m_progress{0.0f};
    std::atomic<std::uint64_t> m_bytes{0};
    std::atomic<bool> m_notifyPending{false};
    std::function<void()> m_listener;
};

} // namespace engine::detail
