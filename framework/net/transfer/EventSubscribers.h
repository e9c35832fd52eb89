#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace GameFramework {

/// The subscribers of one event: handlers added and removed by id, called in the order they
/// were added. A handler removed while the event is being raised is not called afterwards.
template <class... Args>
class EventSubscribers {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds `handler` (an empty one is ignored, answering 0); answers its id for Remove.
    int Add(Handler handler) {
        if (!handler) return 0;
        m_entries.push_back({++m_nextId, std::move(handler)});
        return m_nextId;
    }
    /// Removes the handler with that id; an unknown id does nothing.
    void Remove(int id) { std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; }); }
    void RemoveAll() { m_entries.clear(); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }

    /// Calls every handler with `args`.
    void Raise(Args... args) const {
        const std::vector<Entry> pass = m_entries;
        for (const Entry& entry : pass) {
            const bool live = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == entry.id; });
            if (live) entry.handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 0;
};

} // namespace GameFramework
