#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace GameFramework {

class JsonData;
/// Nodes are shared like the references they stand for; a child slot may hold null (absent).
using JsonDataPtr = std::shared_ptr<JsonData>;
/// Key of a child node: member-name text in object nodes, element index in array nodes.
using JsonKey = std::variant<std::int32_t, std::string>;

/// The children of a JsonData in insertion order; replacing a child keeps its place.
class JsonMemberMap {
public:
    using Entry = std::pair<JsonKey, JsonDataPtr>;

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    /// Index of the entry under `key`, or none.
    std::optional<std::size_t> IndexOf(const JsonKey& key) const;
    /// The child slot under `key`, or null when the key is not present.
    const JsonDataPtr* Find(const JsonKey& key) const;
    /// Adds or replaces the child under `key`; returns the entry's index.
    std::size_t Set(const JsonKey& key, JsonDataPtr child);
    /// Appends under a key known to be absent.
    void AppendNew(JsonKey key, JsonDataPtr child);
    void Reserve(std::size_t count) { m_entries.reserve(count); }

    /// Whether the entry's key text was listed among the member names (see JsonData::SetValue).
    bool IsNamed(std::size_t index) const { return m_named ? (*m_named)[index] : index < m_namedPrefix; }
    void MarkNamed(std::size_t index);

private:
    // Small maps are searched linearly; larger ones index every key that is not an integer
    // equal to its own position, so arrays need no index at all.
    static constexpr std::size_t IndexThreshold = 32;
    bool IsInPlace(const JsonKey& key, std::size_t index) const;
    void Indexed(std::size_t index);

    std::vector<Entry> m_entries;
    // Entries are usually named in the order they are added: then the first m_namedPrefix are
    // named and the rest not, with no flag stored. Once one is named out of that order, every
    // entry has its flag in m_named.
    std::size_t m_namedPrefix = 0;
    std::unique_ptr<std::vector<bool>> m_named;
    std::unique_ptr<std::unordered_map<JsonKey, std::size_t>> m_index;
};

} // namespace GameFramework
