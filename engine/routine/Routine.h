#pragma once

#include "engine/routine/Waits.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

/// A frame-stepped coroutine: started on a host behaviour (Behaviour::StartRoutine), it runs at
/// once up to its first wait and is stopped with its host. `co_await` another Routine runs that
/// one to its end first.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> routine;  ///< shared with nested routines
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }
    Handle GetHandle() const { return m_handle; }

    /// Awaiting a routine runs it as part of the awaiting coroutine.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
            child.promise().continuation = parent;
            child.promise().routine = detail::RoutineOf(parent);
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const& noexcept { return {m_handle}; }

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

/// Identifies a started routine; stopping through a stale handle does nothing.
struct RoutineHandle {
    std::shared_ptr<RoutineState> state;
    bool IsRunning() const { return state && !state->finished && !state->cancelled; }
};

} // namespace engine
