#pragma once

#include "framework/kernel/InputListener.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace GameFramework {

/// The listeners of one input event, called in registration order. A listener may add or
/// remove listeners while it runs: the raise in progress keeps the list it started with.
template <class... Args>
class InputListenerList {
public:
    using Listener = InputListener<Args...>;

    /// Appends `listener`; the same listener added twice runs twice. One without a callable is ignored.
    void Add(Listener listener) {
        if (listener) m_listeners.push_back(std::move(listener));
    }
    /// Removes the last registration equal to `listener`; an unknown listener is ignored.
    void Remove(const Listener& listener) {
        auto it = std::find(m_listeners.rbegin(), m_listeners.rend(), listener);
        if (it != m_listeners.rend()) m_listeners.erase(std::next(it).base());
    }
    void Clear() { m_listeners.clear(); }
    bool IsEmpty() const { return m_listeners.empty(); }
    std::size_t Count() const { return m_listeners.size(); }

    /// Calls every listener with `args`; an empty list raises nothing.
    void Raise(const Args&... args) const {
        if (m_listeners.empty()) return;
        const std::vector<Listener> snapshot = m_listeners;
        for (const Listener& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> m_listeners;
};

} // namespace GameFramework
