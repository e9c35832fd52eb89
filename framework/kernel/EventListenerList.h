#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/EventHandler.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameFramework {

/// The listeners of one message name, in registration order. Adding and removing cost constant
/// time (amortised): each listener identity keeps the positions of its registrations, a removal
/// only marks its entry, and the marked entries are dropped in one pass once they outnumber the
/// live ones and no send is running. A send sees the listeners as they were when it began.
class EventListenerList {
public:
    /// Appends `handler` (it runs after every listener already registered).
    void Add(EventHandler handler);
    /// Removes the last live registration of `handler`; answers false when it has none.
    bool Remove(const EventHandler& handler);
    /// Number of live registrations.
    std::size_t Count() const { return m_live; }

    /// Calls, in registration order, every listener that was registered when the send began and
    /// not removed before it. Listeners may add, remove and send meanwhile; an exception from a
    /// listener ends the send and propagates.
    void Send(const ObjectArray* args);

private:
    struct Entry {
        EventHandler handler;
        std::uint64_t added = 0;
        std::uint64_t removed = 0;  ///< 0 while live
    };
    using Identity = std::pair<const void*, std::string>;
    using IdentityView = std::pair<const void*, std::string_view>;
    /// Hash and equality over owned and viewed identities, so a lookup copies no key.
    struct IdentityHash {
        using is_transparent = void;
        std::size_t operator()(const IdentityView& id) const {
            return std::hash<const void*>{}(id.first) * 31u ^ std::hash<std::string_view>{}(id.second);
        }
        std::size_t operator()(const Identity& id) const { return (*this)(IdentityView{id.first, id.second}); }
    };
    struct IdentityEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.first == b.first && std::string_view(a.second) == std::string_view(b.second);
        }
    };

    /// The positions of `handler`'s identity, created empty when it has none.
    std::vector<std::size_t>& PositionsOf(const EventHandler& handler);
    /// Drops the removed entries when they outnumber the live ones and no send is running.
    void CompactIfWorth();

    std::deque<Entry> m_entries;  ///< stable addresses while a send runs
    std::unordered_map<Identity, std::vector<std::size_t>, IdentityHash, IdentityEqual> m_positions;
    std::uint64_t m_clock = 0;
    std::size_t m_live = 0;
    int m_sending = 0;
};

} // namespace GameFramework
