#include "engine/routine/Routine.h"

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/routine/RoutineHost.h"
#include "engine/routine/Task.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {
std::mutex g_currentMutex;
std::atomic<RoutineHost*> g_current{nullptr};  // read without the lock by Current()
} // namespace

RoutineHost* RoutineHost::Current() { return g_current; }

void RoutineHost::PostToCurrent(std::function<void()> fn) {
    std::lock_guard lock(g_currentMutex);
    if (RoutineHost* host = g_current.load()) host->Post(std::move(fn));
}

std::mutex& RoutineHost::CurrentMutex() { return g_currentMutex; }

void RoutineHost::SetCurrent(RoutineHost* host) { g_current = host; }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    // A top-level routine: the player destroys the frame once the resume returns.
    if (p.routine) p.routine->finished = true;
    if (p.error) Debug::LogException(p.error);
    return std::noop_coroutine();
}

void ScheduleWait(WaitEntry entry) {
    RoutineHost* host = RoutineHost::Current();
    if (!host) throw std::logic_error("waits need a running player");
    host->AddWait(std::move(entry));
}

namespace detail {
double ScaledNow() {
    const RoutineHost* host = RoutineHost::Current();
    return host ? host->ScaledNow() : 0.0;
}
double RealNow() {
    const RoutineHost* host = RoutineHost::Current();
    return host ? host->RealNow() : 0.0;
}
int FrameNow() {
    const RoutineHost* host = RoutineHost::Current();
    return host ? host->FrameNow() : 0;
}

void RunOnMainThread(std::function<void()> fn) {
    // Debug keeps the main thread id atomically; a worker must not touch a player that may be
    // going away, and PostToCurrent drops the call when it has gone.
    if (Debug::IsMainThread()) fn();
    else RoutineHost::PostToCurrent(std::move(fn));
}
} // namespace detail

namespace {
std::mutex g_sinkMutex;
TaskErrors::Sink g_sink;
} // namespace

void TaskErrors::SetSink(Sink sink) {
    std::lock_guard lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void TaskErrors::Report(std::exception_ptr error) {
    Sink sink;
    {
        std::lock_guard lock(g_sinkMutex);
        sink = g_sink;
    }
    if (sink) sink(error);
    else Debug::LogException(error);
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    if (m_done) handler(*this);
    else m_handlers.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
    if (m_done) return;
    m_done = true;
    m_progress = 1.0f;
    auto handlers = std::move(m_handlers);
    m_handlers.clear();
    // One failing handler must not stop the others.
    for (auto& h : handlers) Guarded([&] { h(*this); });
}

} // namespace engine
