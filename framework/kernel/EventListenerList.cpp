/*
 * Keeps listeners in one queue and finds them through a map from identity to queue positions. Add
 * and Remove stamp entries from a shared clock, and Send compares those stamps with the clock
 * value at its start. Removed entries stay in place until compaction rebuilds queue and map
 * together.
 */
#include "framework/kernel/EventListenerList.h"

namespace GameFramework {

void EventListenerList::Add(EventHandler handler) {
    const std::size_t position = m_entries.size();
    const Entry& entry = m_entries.emplace_back(Entry{std::move(handler), ++m_clock, 0});
    // The identity is read from the stored entry because the parameter has been moved from.
    PositionsOf(entry.handler).push_back(position);
    ++m_live;
}

bool EventListenerList::Remove(const EventHandler& handler) {
    auto it = m_positions.find(IdentityView{handler.owner, handler.key});
    if (it == m_positions.end()) return false;
    // Positions are kept in registration order, so the last one is the latest registration.
    m_entries[it->second.back()].removed = ++m_clock;
    it->second.pop_back();
    if (it->second.empty()) m_positions.erase(it);
    --m_live;
    CompactIfWorth();
    return true;
}

void EventListenerList::Send(const ObjectArray* args) {
    const std::uint64_t stamp = m_clock;
    const std::size_t end = m_entries.size();
    struct Guard {
        EventListenerList& list;
        ~Guard() {
            // The count must drop first, or compaction would see a send still running. With nested
            // sends only the outermost one can compact, and this also happens when a listener
            // throws.
            --list.m_sending;
            list.CompactIfWorth();
        }
    };
    ++m_sending;
    Guard guard{*this};
    // Entries are appended only and not moved while a send runs, so a listener that removes
    // itself or adds others leaves this walk valid.
    for (std::size_t i = 0; i < end; ++i) {
        const Entry& entry = m_entries[i];
        // With A added at 1 and B at 2, a send has stamp 2; if A removes B during it, B is marked
        // 3 and is still called.
        if (entry.added > stamp || (entry.removed != 0 && entry.removed <= stamp)) continue;
        entry.handler(args);
    }
}

std::vector<std::size_t>& EventListenerList::PositionsOf(const EventHandler& handler) {
    auto it = m_positions.find(IdentityView{handler.owner, handler.key});
    if (it == m_positions.end()) it = m_positions.emplace(Identity{handler.owner, handler.key}, std::vector<std::size_t>{}).first;
    return it->second;
}

void EventListenerList::CompactIfWorth() {
    const std::size_t dead = m_entries.size() - m_live;
    // With 20 entries of which 4 are live, 16 are dead and compaction runs; with 40 and 20 live it
    // waits.
    if (m_sending > 0 || dead < 16 || dead <= m_live) return;
    std::deque<Entry> kept;
    for (Entry& entry : m_entries)
        if (entry.removed == 0) kept.push_back(std::move(entry));
    m_entries = std::move(kept);
    // Remove erases identities without registrations, so each list cleared here gets at least one
    // new position below.
    for (auto& [id, positions] : m_positions) positions.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        PositionsOf(m_entries[i].handler).push_back(i);
}

} // namespace GameFramework
