#pragma once

#include "engine/routine/Waits.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace platform::bundlepkg {

/// Awaiter of package operations and handles: goes on at once when already done, else in the
/// first frame in which `done` answers true (in a Task or a Routine alike).
class DoneAwaiter {
public:
    explicit DoneAwaiter(std::function<bool()> done) : m_done(done), m_wait{engine::WaitKind::Until, 0.0, std::move(done)} {}
    bool await_ready() const { return m_done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        m_wait.await_suspend(h);
    }
    void await_resume() const { m_wait.await_resume(); }

private:
    std::function<bool()> m_done;
    engine::detail::WaitAwaiter m_wait;
};

} // namespace platform::bundlepkg
