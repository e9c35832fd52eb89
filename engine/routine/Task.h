#pragma once

#include "engine/routine/Waits.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// Where failures of tasks nobody awaited end up (logged as errors unless replaced).
class TaskErrors {
public:
    using Sink = std::function<void(std::exception_ptr)>;
    static void SetSink(Sink sink);
    static void Report(std::exception_ptr error);
};

namespace detail {

struct TaskPromiseBase {
    int refs = 2;  ///< the Task object and the running coroutine
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    void (*abandonContinuation)(std::coroutine_handle<>) = nullptr;  ///< set when the awaiter is a task

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class P>
    static void Release(std::coroutine_handle<P> h) {
        auto& p = h.promise();
        if (--p.refs == 0) {
            if (p.error && !p.observed) TaskErrors::Report(p.error);
            h.destroy();
        }
    }

    /// Gives up a suspended task that will never be resumed: drops the running coroutine's
    /// reference (freeing the frame if nobody holds the Task) and abandons the awaiting task too.
    template <class P>
    static void Abandon(std::coroutine_handle<P> h) {
        auto& p = h.promise();
        std::coroutine_handle<> next = std::exchange(p.continuation, {});
        auto abandonNext = std::exchange(p.abandonContinuation, nullptr);
        Release(h);
        // Freeing the awaiter's frame also drops its Task handle of h.
        if (next && abandonNext) abandonNext(next);
    }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto& p = h.promise();
            p.done = true;
            std::coroutine_handle<> next = p.continuation ? p.continuation : std::noop_coroutine();
            Release(h);
            return next;
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() noexcept {}
};

} // namespace detail

/// An awaitable asynchronous computation. It starts at once, runs on the main thread and
/// resumes there after each wait. Dropping the Task does not stop it (fire and forget);
/// an error that nobody observed goes to TaskErrors.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Drop();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Task() { Drop(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsCompleted() const { return m_handle && m_handle.promise().done; }
    bool IsFaulted() const { return IsCompleted() && m_handle.promise().error; }

    /// The result of a completed task; rethrows its error. Misuse before completion throws.
    decltype(auto) Result() {
        if (!IsCompleted()) throw std::logic_error("Task result read before completion");
        auto& p = m_handle.promise();
        p.observed = true;
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return (*p.value);
    }

    /// Lets the task run on without this handle (failures go to TaskErrors).
    void Forget() { Drop(); }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.promise().done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) {
            if (auto routine = detail::RoutineOf(awaiting)) {
                // A routine may be stopped while it waits: let the scheduler resume it, so a
                // stopped routine is never resumed from here.
                WaitEntry e;
                e.handle = awaiting;
                e.routine = std::move(routine);
                e.kind = WaitKind::Until;
                e.frame = detail::FrameNow();
                e.ready = [hh = h] { return hh.promise().done; };
                ScheduleWait(std::move(e));
            } else {
                if (h.promise().continuation) throw std::logic_error("Task awaited twice");
                h.promise().continuation = awaiting;
                h.promise().abandonContinuation = detail::AbandonerOf<P>();
            }
        }
        /// A copy of the result when T can be copied: a task may have several awaiters and
        /// readers of Result; move-only results go to the first.
        auto await_resume() {
            auto& p = h.promise();
            p.observed = true;
            if (p.error) std::rethrow_exception(p.error);
            if constexpr (std::is_copy_constructible_v<T>) return T(*p.value);
            else if constexpr (!std::is_void_v<T>) return T(std::move(*p.value));
        }
    };
    Awaiter operator co_await() const& noexcept { return {m_handle}; }

private:
    explicit Task(Handle h) : m_handle(h) {}
    void Drop() {
        if (m_handle) promise_type::Release(m_handle);
        m_handle = {};
    }
    Handle m_handle;
};

/// Bridges callback-style completion into a Task. SetResult and SetException may be called
/// from any thread; the awaiting coroutine always resumes on the main thread.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : m_state(std::make_shared<State>()) {}

    Task<T> GetTask() const { return Await(m_state); }
    bool IsCompleted() const { return m_state->done; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        Complete([s = m_state, v = std::move(value)]() mutable { s->value.emplace(std::move(v)); });
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        Complete([] {});
    }
    void SetException(std::exception_ptr error) {
        Complete([s = m_state, error] { s->error = error; });
    }

private:
    struct Empty {};
    struct State {
        bool done = false;
        std::conditional_t<std::is_void_v<T>, std::optional<Empty>, std::optional<T>> value;
        std::exception_ptr error;
    };
    void Complete(std::function<void()> fill);
    static Task<T> Await(std::shared_ptr<State> s) {
        if (!s->done) {
            // Named on purpose: GCC 12 destroys a lambda written inside co_await twice (see WaitUntil).
            std::function<bool()> done = [s] { return s->done; };
            co_await WaitUntil(std::move(done));
        }
        if (s->error) std::rethrow_exception(s->error);
        // Several tasks may await one source: each gets a copy unless T can only be moved.
        if constexpr (std::is_copy_constructible_v<T>) co_return *s->value;
        else if constexpr (!std::is_void_v<T>) co_return std::move(*s->value);
    }
    std::shared_ptr<State> m_state;
};

namespace detail {
/// Runs `fn` on the main thread: at once when called there, else at the next post phase.
void RunOnMainThread(std::function<void()> fn);
} // namespace detail

template <class T>
void TaskCompletionSource<T>::Complete(std::function<void()> fill) {
    detail::RunOnMainThread([s = m_state, fill = std::move(fill)] {
        if (s->done) return;
        fill();
        s->done = true;
    });
}

} // namespace engine
