#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace GameFramework {

/// Table id -> record that keeps insertion order and tolerates changes while it is walked:
/// a walk visits the entries present when it began and still present when reached, so
/// records added by a callback are first seen by the next walk and removed ones are skipped.
/// Records never move while a walk runs (removal only marks the slot), so a callback may
/// add, remove or clear without invalidating the record being visited.
template <class T>
class TimerTable {
public:
    /// Number of live entries.
    std::size_t Count() const { return m_index.size(); }
    bool Empty() const { return m_index.empty(); }
    bool Contains(int id) const { return m_index.find(id) != m_index.end(); }

    /// The record of `id`, or null.
    T* Find(int id) {
        auto it = m_index.find(id);
        return it == m_index.end() ? nullptr : &m_slots[it->second].value;
    }

    /// Appends `value` under `id`; an id already present loses its old record first.
    void Add(int id, T value) {
        Remove(id);
        m_index.emplace(id, m_slots.size());
        m_slots.push_back(Slot{id, true, std::move(value)});
    }

    /// Removes `id`; answers whether it was present.
    bool Remove(int id) {
        auto it = m_index.find(id);
        if (it == m_index.end()) return false;
        m_slots[it->second].alive = false;
        m_index.erase(it);
        ++m_dead;
        CompactIfIdle();
        return true;
    }

    void Clear() {
        m_index.clear();
        if (m_walks == 0) {
            m_slots.clear();
            m_dead = 0;
            return;
        }
        for (Slot& s : m_slots) s.alive = false;
        m_dead = m_slots.size();
    }

    /// Calls `fn(id, record&)` for each live entry in insertion order (see the class comment).
    template <class Fn>
    void ForEach(Fn&& fn) {
        WalkGuard guard{*this};
        const std::size_t end = m_slots.size();
        for (std::size_t i = 0; i < end; ++i) {
            Slot& s = m_slots[i];
            if (s.alive) fn(s.id, s.value);
        }
    }

private:
    struct Slot {
        int id;
        bool alive;
        T value;
    };

    struct WalkGuard {
        TimerTable& table;
        explicit WalkGuard(TimerTable& t) : table(t) { ++table.m_walks; }
        ~WalkGuard() {
            --table.m_walks;
            table.CompactIfIdle();
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
    };

    /// Drops dead slots once they outnumber the live ones, keeping removal amortised O(1).
    void CompactIfIdle() {
        if (m_walks != 0 || m_dead == 0 || m_dead * 2 < m_slots.size()) return;
        std::deque<Slot> kept;
        m_index.clear();
        for (Slot& s : m_slots) {
            if (!s.alive) continue;
            m_index.emplace(s.id, kept.size());
            kept.push_back(std::move(s));
        }
        m_slots = std::move(kept);
        m_dead = 0;
    }

    std::deque<Slot> m_slots;
    std::unordered_map<int, std::size_t> m_index;  ///< id -> position in m_slots
    std::size_t m_dead = 0;
    int m_walks = 0;  ///< walks in progress (callbacks may nest them)
};

} // namespace GameFramework
