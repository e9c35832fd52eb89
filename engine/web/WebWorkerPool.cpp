#include "engine/web/WebWorkerPool.h"

#include "engine/core/FrameLoop.h"
#include "engine/log/Debug.h"
#include "engine/web/CurlLibrary.h"
#include "engine/web/WebTransferState.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>

#ifdef __linux__
#include <pthread.h>
#endif

namespace engine::detail {

namespace {

/// Pools by player. The player's shutdown hook owns its pool, so the entry expires with the
/// player and a later player at the same address gets a fresh pool.
struct PoolRegistry {
    std::mutex mutex;
    std::map<const FrameLoop*, std::weak_ptr<WebWorkerPool>> pools;
};

PoolRegistry& Registry() {
    static PoolRegistry registry;
    return registry;
}

void InitCurlOnce() {
    // Loads and initialises libcurl before any worker exists (its global set-up must not race with transfers).
    CurlLibrary::Get();
}

} // namespace

WebWorkerPool& WebWorkerPool::For(FrameLoop& player) {
    auto& registry = Registry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.pools, [](const auto& entry) { return entry.second.expired(); });
    if (auto it = registry.pools.find(&player); it != registry.pools.end()) {
        if (auto pool = it->second.lock()) return *pool;
    }
    InitCurlOnce();
    auto pool = std::make_shared<WebWorkerPool>(ThreadCount);
    registry.pools[&player] = pool;
    player.AddShutdownHook([pool] { pool->Shutdown(); });
    return *pool;
}

std::shared_ptr<WebWorkerPool> WebWorkerPool::Existing(const FrameLoop& player) {
    auto& registry = Registry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.pools.find(&player);
    return it == registry.pools.end() ? nullptr : it->second.lock();
}

void WebWorkerPool::WaitIdle() {
    std::unique_lock lock(m_mutex);
    // A streamed transfer waiting for the main thread to take its bytes counts as idle: the
    // main thread takes them in its next frame.
    m_idle.wait(lock, [this] {
        if (m_stopping) return true;
        if (!m_queue.empty()) return false;
        const auto stalled = std::count_if(m_running.begin(), m_running.end(), [](const auto& s) { return s->IsWaitingForMain(); });
        return m_busy == static_cast<int>(stalled);
    });
}

WebWorkerPool::WebWorkerPool(int threadCount) {
    try {
        for (int i = 0; i < threadCount; ++i) {
            m_threads.emplace_back([this] { WorkerLoop(); });
#ifdef __linux__
            pthread_setname_np(m_threads.back().native_handle(), "web-worker");
#endif
        }
    } catch (...) {
        Shutdown();
        throw;
    }
}

WebWorkerPool::~WebWorkerPool() { Shutdown(); }

bool WebWorkerPool::Enqueue(Job job) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return false;
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

void WebWorkerPool::Shutdown() {
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (auto& state : m_running) state->RequestAbort();
        dropped.swap(m_queue);
    }
    m_wake.notify_all();
    m_idle.notify_all();
    for (auto& thread : m_threads) {
        if (thread.joinable()) thread.join();
    }
    m_threads.clear();
}

void WebWorkerPool::WorkerLoop() {
    WebTransferWorker worker;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
            m_running.push_back(job.state);
            ++m_busy;
        }
        job.state->SetStallListener([this] {
            { std::lock_guard lock(m_mutex); }
            m_idle.notify_all();
        });
        WebTransferOutcome outcome = worker.Run(job.transfer, *job.state);
        bool stopping = false;
        {
            std::lock_guard lock(m_mutex);
            std::erase(m_running, job.state);
            stopping = m_stopping;
        }
        // When the player is going nobody would read the result.
        if (!stopping) {
            try {
                job.onDone(std::move(outcome));
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
        {
            std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_idle.notify_all();
    }
}

} // namespace engine::detail
