#pragma once

#include "engine/web/WebTransferWorker.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
class FrameLoop;
}

namespace engine::detail {

class WebTransferState;

/// The worker threads that run one Player's web transfers. Started on the player's first
/// request; the player's shutdown hook aborts what runs, drops what waits and joins them.
class WebWorkerPool {
public:
    /// One queued transfer. `onDone` runs on the worker when it ended (not after shutdown).
    struct Job {
        WebTransferJob transfer;
        std::shared_ptr<WebTransferState> state;
        std::function<void(WebTransferOutcome)> onDone;
    };

    static constexpr int ThreadCount = 4;

    /// The pool of `player`, created and registered for shutdown on first use. Main thread.
    static WebWorkerPool& For(FrameLoop& player);

    explicit WebWorkerPool(int threadCount);
    ~WebWorkerPool();
    WebWorkerPool(const WebWorkerPool&) = delete;
    WebWorkerPool& operator=(const WebWorkerPool&) = delete;

    /// The pool of `player` when it has one; never creates it.
    static std::shared_ptr<WebWorkerPool> Existing(const FrameLoop& player);

    /// Queues `job`; answers false (dropping it) once the pool is shut down.
    bool Enqueue(Job job);
    /// Blocks until no job waits or runs and every ended job has handed over its result (or
    /// the pool is shut down).
    void WaitIdle();
    /// Aborts the running transfers, drops the queued ones and joins the threads. Idempotent.
    void Shutdown();

private:
    void WorkerLoop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    int m_busy = 0;  ///< jobs taken and not yet handed over
    std::deque<Job> m_queue;
    std::vector<std::shared_ptr<WebTransferState>> m_running;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace engine::detail
