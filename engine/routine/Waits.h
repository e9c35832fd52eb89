#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;

/// Shared state of one started routine; waits check it so that a stopped routine never resumes.
struct RoutineState {
    int id = 0;
    bool cancelled = false;
    bool finished = false;
    bool running = false;  ///< inside a resume right now
};

/// When the scheduler resumes a suspended coroutine.
enum class WaitKind {
    NextFrame,        ///< the routine phase of the next frame
    Seconds,          ///< scaled game time reached `until`
    SecondsRealtime,  ///< real time since start reached `until`
    EndOfFrame,       ///< the end-of-frame phase of this frame
    Until,            ///< `ready()` answers true, tested once per frame
};

/// One suspended coroutine waiting for the scheduler.
struct WaitEntry {
    std::coroutine_handle<> handle;
    std::shared_ptr<RoutineState> routine;  ///< null for tasks
    WaitKind kind = WaitKind::NextFrame;
    double until = 0.0;
    int frame = 0;  ///< frame in which the wait began
    std::function<bool()> ready;
    /// For a task: lets go of it when it will never be resumed (the player is going away).
    void (*abandon)(std::coroutine_handle<>) = nullptr;
    /// Where a throwing `ready` leaves its error; the awaiter rethrows it on resumption.
    std::exception_ptr* error = nullptr;
};

/// Hands a wait to the current player's scheduler (main thread only).
void ScheduleWait(WaitEntry entry);

namespace detail {
template <class P>
std::shared_ptr<RoutineState> RoutineOf(std::coroutine_handle<P> h) {
    if constexpr (requires { h.promise().routine; }) return h.promise().routine;
    else return nullptr;
}

/// The abandon function of a coroutine whose promise can be abandoned (tasks), else null.
template <class P>
constexpr void (*AbandonerOf())(std::coroutine_handle<>) {
    if constexpr (requires(std::coroutine_handle<P> h) { P::Abandon(h); }) {
        return [](std::coroutine_handle<> raw) { P::Abandon(std::coroutine_handle<P>::from_address(raw.address())); };
    } else {
        return nullptr;
    }
}
double ScaledNow();
double RealNow();
int FrameNow();

/// Common awaiter: always suspends and registers one wait entry. An error thrown by the
/// condition is rethrown at the co_await.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> ready;
    std::exception_ptr error;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        WaitEntry e;
        e.handle = h;
        e.routine = RoutineOf(h);
        e.kind = kind;
        e.frame = FrameNow();
        if (kind == WaitKind::Seconds) e.until = ScaledNow() + seconds;
        if (kind == WaitKind::SecondsRealtime) e.until = RealNow() + seconds;
        e.ready = std::move(ready);
        e.abandon = AbandonerOf<P>();
        e.error = &error;  // the awaiter lives in the suspended frame
        ScheduleWait(std::move(e));
    }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
    }
};
} // namespace detail

/// Resumes in the next frame, after the updates.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
/// Resumes once `seconds` of scaled game time have passed (never while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::Seconds, seconds}; }
/// Resumes once `seconds` of real time have passed.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::SecondsRealtime, seconds}; }
/// Resumes at the end of this frame, after rendering.
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitKind::EndOfFrame}; }
/// Resumes in the first frame (from the next one on) in which `pred` answers true.
/// Trap: GCC 12 destroys a lambda written inside the co_await expression twice, so one that
/// captures by value something with a destructor (`co_await WaitUntil([state] {...})` with a
/// shared_ptr) corrupts it; name such a predicate in a local first.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0.0, std::move(pred)}; }
/// Resumes in the first frame (from the next one on) in which `pred` answers false.
inline detail::WaitAwaiter WaitWhile(std::function<bool()> pred) {
    return {WaitKind::Until, 0.0, [p = std::move(pred)] { return !p(); }};
}

/// A wait of one's own: the coroutine stays suspended while KeepWaiting answers true.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() const = 0;
};

/// `co_await someInstruction;` (the instruction must outlive the wait).
inline detail::WaitAwaiter operator co_await(const CustomYieldInstruction& instr) {
    return {WaitKind::Until, 0.0, [p = &instr] { return !p->KeepWaiting(); }};
}

} // namespace engine
