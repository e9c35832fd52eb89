#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Proj_ylm {

/// Rows of a configuration table by key, iterated in the order the rows were added (the order
/// of the table text). Lookups by key are hashed; adding a present key changes nothing.
template <class K, class V>
class ConfigDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Lookup
    iterator find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? m_rows.end() : m_rows.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? m_rows.end() : m_rows.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    bool contains(const K& key) const { return m_index.count(key) != 0; }
    std::size_t count(const K& key) const { return m_index.count(key); }
    /// The value under `key`; a missing key is added last with an empty value.
    V& operator[](const K& key) {
        auto [it, added] = emplace(key, V{});
        return it->second;
    }

    // Change
    /// Adds `value` under `key` when the key is new; the bool says whether it was added.
    std::pair<iterator, bool> emplace(K key, V value) {
        if (auto it = find(key); it != m_rows.end()) return {it, false};
        m_index.emplace(key, m_rows.size());
        m_rows.emplace_back(std::move(key), std::move(value));
        return {m_rows.end() - 1, true};
    }
    /// Sets the value under `key`; a present key keeps its place.
    void insert_or_assign(const K& key, V value) {
        if (auto it = find(key); it != m_rows.end()) it->second = std::move(value);
        else emplace(key, std::move(value));
    }
    /// Room for `count` rows in all.
    void reserve(std::size_t count) {
        m_rows.reserve(count);
        m_index.reserve(count);
    }
    void clear() {
        m_rows.clear();
        m_index.clear();
    }

    // Order
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    iterator begin() { return m_rows.begin(); }
    iterator end() { return m_rows.end(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }
    /// The entry at a position of the table order.
    const value_type& at_position(std::size_t index) const { return m_rows[index]; }

private:
    std::vector<value_type> m_rows;
    std::unordered_map<K, std::size_t> m_index;
};

} // namespace Proj_ylm
