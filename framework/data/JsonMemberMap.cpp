/*
 * Stores children in a vector in insertion order and looks them up by position, by hash index or
 * by scan, depending on the key and the size. Entries are only appended or replaced in place, so
 * the positions held in the index and the naming flags stay valid.
 */
#include "framework/data/JsonMemberMap.h"

#include <algorithm>

namespace GameFramework {

bool JsonMemberMap::IsInPlace(const JsonKey& key, std::size_t index) const {
    const auto* i = std::get_if<std::int32_t>(&key);
    return i && *i >= 0 && static_cast<std::size_t>(*i) == index;
}

std::optional<std::size_t> JsonMemberMap::IndexOf(const JsonKey& key) const {
    if (const auto* i = std::get_if<std::int32_t>(&key); i && *i >= 0) {
        const auto at = static_cast<std::size_t>(*i);
        // Array nodes are answered here: key 5 at position 5 needs no search.
        if (at < m_entries.size() && m_entries[at].first == key) return at;
    }
    if (m_index) {
        auto it = m_index->find(key);
        if (it != m_index->end()) return it->second;
        // A miss is final, because the index leaves out only the in-place integer keys that the
        // probe above finds.
        return std::nullopt;
    }
    if (const auto* name = std::get_if<std::string>(&key)) {
        // Names of equal length usually differ in their first byte.
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const auto* other = std::get_if<std::string>(&m_entries[i].first);
            // The empty-name test must precede the look at the first byte.
            if (other && other->size() == name->size() && (name->empty() || ((*other)[0] == (*name)[0] && *other == *name)))
                return i;
        }
        return std::nullopt;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].first == key) return i;
    return std::nullopt;
}

const JsonDataPtr* JsonMemberMap::Find(const JsonKey& key) const {
    auto index = IndexOf(key);
    return index ? &m_entries[*index].second : nullptr;
}

std::size_t JsonMemberMap::Set(const JsonKey& key, JsonDataPtr child) {
    if (auto index = IndexOf(key)) {
        m_entries[*index].second = std::move(child);
        return *index;
    }
    AppendNew(key, std::move(child));
    return m_entries.size() - 1;
}

void JsonMemberMap::AppendNew(JsonKey key, JsonDataPtr child) {
    m_entries.emplace_back(std::move(key), std::move(child));
    // Once flags exist there must be one per entry, since IsNamed and MarkNamed use the entry's
    // index directly.
    if (m_named) m_named->push_back(false);
    if (m_index) {
        Indexed(m_entries.size() - 1);
    } else if (m_entries.size() > IndexThreshold) {
        // Built when the 33rd entry arrives, covering the earlier ones too.
        m_index = std::make_unique<std::unordered_map<JsonKey, std::size_t>>();
        for (std::size_t i = 0; i < m_entries.size(); ++i) Indexed(i);
    }
}

void JsonMemberMap::MarkNamed(std::size_t index) {
    if (m_named) {
        (*m_named)[index] = true;
    } else if (index == m_namedPrefix) {
        ++m_namedPrefix;
    } else if (index > m_namedPrefix) {
        // With four entries, a prefix of 2 and index 3 being marked, the flags become true, true,
        // false, true; from then on the prefix is no longer consulted.
        m_named = std::make_unique<std::vector<bool>>(m_entries.size(), false);
        std::fill_n(m_named->begin(), static_cast<std::ptrdiff_t>(m_namedPrefix), true);
        (*m_named)[index] = true;
    }
}

void JsonMemberMap::Indexed(std::size_t index) {
    if (!IsInPlace(m_entries[index].first, index)) m_index->emplace(m_entries[index].first, index);
}

} // namespace GameFramework
