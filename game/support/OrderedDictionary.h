#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Proj_ylm {

/// A map that iterates in insertion order, as the game's save texts are written in the order
/// their entries were added. Replacing a value keeps the entry's place; removal closes the gap.
template <class K, class V>
class OrderedDictionary {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    /// The value under `key`, added with a default value when missing.
    V& operator[](const K& key) {
        auto it = m_index.find(key);
        if (it != m_index.end()) return m_entries[it->second].second;
        m_index.emplace(key, m_entries.size());
        return m_entries.emplace_back(key, V{}).second;
    }
    /// Sets the value of `key`; a new key goes last.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    V* Find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    bool ContainsKey(const K& key) const { return m_index.count(key) != 0; }
    bool Remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        const std::size_t at = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, index] : m_index)
            if (index > at) --index;
        return true;
    }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }

    bool operator==(const OrderedDictionary& other) const { return m_entries == other.m_entries; }

private:
    std::vector<value_type> m_entries;
    std::unordered_map<K, std::size_t> m_index;
};

} // namespace Proj_ylm
