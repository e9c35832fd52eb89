#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::detail {

/// What a request and the worker running its transfer share: the abort flag and the progress.
/// Everything here is safe to use from any thread, except SetProgressListener.
class WebTransferState {
public:
    /// Asks the transfer to stop as soon as it can.
    void RequestAbort() {
        m_abort.store(true);
        m_room.notify_all();
    }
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

    // Streaming: body bytes handed to the main thread instead of being kept
    /// Set before the transfer is handed to a worker: the body streams through a queue of at most
    /// `queueLimit` bytes; `dataListener` runs on the worker when bytes wait and no earlier call
    /// is unacknowledged; `stallListener` runs on the worker when it starts waiting for room.
    void EnableStreaming(std::size_t queueLimit, std::function<void()> dataListener) {
        m_streaming = true;
        m_queueLimit = std::max<std::size_t>(queueLimit, 1);
        m_dataListener = std::move(dataListener);
    }
    bool IsStreaming() const { return m_streaming; }
    /// Set by the worker pool before the transfer runs.
    void SetStallListener(std::function<void()> listener) { m_stallListener = std::move(listener); }
    /// Whether the worker waits for the main thread to take queued bytes.
    bool IsWaitingForMain() const { return m_waitingForMain.load(); }

    /// Worker: queues `length` bytes, waiting while the queue is full; false when aborted.
    bool PushStream(const std::uint8_t* data, std::size_t length) {
        {
            std::unique_lock lock(m_streamMutex);
            if (m_pending.size() >= m_queueLimit) {
                m_waitingForMain.store(true);
                lock.unlock();
                if (m_stallListener) m_stallListener();
                lock.lock();
                while (m_pending.size() >= m_queueLimit && !IsAbortRequested())
                    m_room.wait_for(lock, std::chrono::milliseconds(20));
                m_waitingForMain.store(false);
            }
            if (IsAbortRequested()) return false;
            m_pending.insert(m_pending.end(), data, data + length);
        }
        if (m_dataListener && !m_dataNotifyPending.exchange(true)) m_dataListener();
        return true;
    }
    /// Main thread: takes every queued byte (appended to `out`) and makes room for the worker.
    void TakeStream(std::vector<std::uint8_t>& out) {
        m_dataNotifyPending.store(false);
        {
            std::lock_guard lock(m_streamMutex);
            if (out.empty()) out.swap(m_pending);
            else out.insert(out.end(), m_pending.begin(), m_pending.end());
            m_pending.clear();
        }
        m_room.notify_all();
    }
    /// Any thread: wakes a worker waiting for room (after an abort).
    void WakeStream() { m_room.notify_all(); }

private:
    std::atomic<bool> m_abort{false};
    std::atomic<float> m_progress{0.0f};
    std::atomic<std::uint64_t> m_bytes{0};
    std::atomic<bool> m_notifyPending{false};
    std::function<void()> m_listener;

    bool m_streaming = false;
    std::size_t m_queueLimit = 0;
    std::function<void()> m_dataListener;
    std::function<void()> m_stallListener;
    std::atomic<bool> m_dataNotifyPending{false};
    std::atomic<bool> m_waitingForMain{false};
    std::mutex m_streamMutex;
    std::condition_variable m_room;
    std::vector<std::uint8_t> m_pending;
};

} // namespace engine::detail
