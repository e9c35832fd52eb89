#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners of a UI control's event (click, value changed). Listeners added or
/// removed while the event runs take part from the next invocation on.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; answers its id for RemoveListener.
    int AddListener(Listener listener) {
        m_listeners.push_back({++m_nextId, std::move(listener)});
        return m_nextId;
    }
    void RemoveListener(int id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int GetListenerCount() const { return static_cast<int>(m_listeners.size()); }

    /// Calls every listener in the order they were added.
    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = m_listeners;
        for (const Entry& e : snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 0;
};

} // namespace engine
