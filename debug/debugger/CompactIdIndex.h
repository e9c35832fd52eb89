#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace CommonGameModule::Debugger {

/// A hash set of 32-bit ids in one open-addressed table, four bytes a slot. The items the ids
/// stand for live with the caller, who passes the hash of an item and a test of equality, and,
/// when the table grows, the hash of any filed id.
class CompactIdIndex {
public:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;

    /// The filed id under `hash` that `equal(id)` accepts, or None.
    template <class Equal>
    std::uint32_t Find(std::uint64_t hash, Equal&& equal) const {
        if (m_slots.empty()) return None;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(hash, mask);; i = (i + 1) & mask) {
            const std::uint32_t id = m_slots[i];
            if (id == None) return None;
            if (equal(id)) return id;
        }
    }

    /// Files `id` (not filed yet) under `hash`; `hashOf(filed)` gives the hash of each filed id
    /// when the table grows.
    template <class HashOf>
    void Insert(std::uint64_t hash, std::uint32_t id, HashOf&& hashOf) {
        // At most three quarters full, so a probe meets an empty slot soon.
        if (4 * (m_count + 1) > 3 * m_slots.size()) {
            std::vector<std::uint32_t> old(m_slots.empty() ? 64 : 2 * m_slots.size(), None);
            old.swap(m_slots);
            for (const std::uint32_t filed : old)
                if (filed != None) Place(hashOf(filed), filed);
        }
        Place(hash, id);
        ++m_count;
    }

    std::size_t Count() const { return m_count; }
    /// Slots of the table (its bytes are four times as many).
    std::size_t Capacity() const { return m_slots.size(); }
    /// Forgets every id and frees the table.
    void Clear() {
        std::vector<std::uint32_t>().swap(m_slots);
        m_count = 0;
    }

private:
    static std::size_t Home(std::uint64_t hash, std::size_t mask) {
        // The high half of a Fibonacci product mixes every bit of the hash into the slot.
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    void Place(std::uint64_t hash, std::uint32_t id) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = Home(hash, mask);
        while (m_slots[i] != None) i = (i + 1) & mask;
        m_slots[i] = id;
    }

    std::vector<std::uint32_t> m_slots;
    std::size_t m_count = 0;
};

} // namespace CommonGameModule::Debugger
