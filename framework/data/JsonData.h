#pragma once

#include "framework/data/JsonMemberMap.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace GameFramework {

/// One plain value: the payload of a leaf or an element of a raw array.
using JsonScalar = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;
/// What a node holds as its value: nothing, a plain value, or a raw array of plain values.
using JsonValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, std::vector<JsonScalar>>;
/// Result of ToValue(): the elements of an array, a boolean, a number or a text.
using JsonPlainValue = std::variant<std::string, bool, float, std::vector<JsonDataPtr>>;

/// A dynamic node of the framework JSON facility: an object (children by member name), an array
/// (children by index) or a leaf (a text, a boolean or a number). Reader nodes hold numbers as
/// 64-bit floats. A fresh node has an empty kind, count 0, no value and no children.
class JsonData {
public:
    // Building
    /// Adds the child under `key` or replaces the child there; lists the key's text among the
    /// member names unless it is listed already. `child` may be null (an absent member).
    void SetValue(const JsonKey& key, JsonDataPtr child);
    /// Makes the node an array: kind "array", count = number of nodes, node i under key i.
    void SetValue(std::span<const JsonDataPtr> nodes);
    /// As SetValue(nodes), moving the nodes out of `nodes`.
    void SetArray(std::span<JsonDataPtr> nodes);
    /// Stores a plain value or raw array and sets the kind to that value's kind; an empty value
    /// clears the value and keeps the kind.
    void SetValue(JsonValue value);
    /// Makes the node an object (kind "object") holding `members` in order, as SetValue(name,
    /// child) for each would: a repeated name replaces the earlier child in its place. The names
    /// are moved out of `members`.
    void SetObject(std::span<std::pair<std::string, JsonDataPtr>> members);
    /// Adds or replaces the child under `key` without touching the member names.
    void SetItem(const JsonKey& key, JsonDataPtr child);

    // Children
    /// The child under `key`, or null when there is none.
    JsonDataPtr Get(const JsonKey& key) const;
    JsonDataPtr operator[](const JsonKey& key) const { return Get(key); }
    /// The member names in order of first insertion, or null unless the kind is "object".
    const std::vector<std::string>* GetKeys() const;
    /// The member names whatever the kind (arrays list "0", "1", ...).
    const std::vector<std::string>& MemberNames() const;
    /// None unless the kind is "array"; else one new leaf per raw-array element, or the present
    /// children under keys 0 .. Count() - 1 in index order.
    std::optional<std::vector<JsonDataPtr>> GetList() const;
    /// Every child by key, in insertion order.
    const JsonMemberMap& GetObjDict() const { return m_members; }

    // Kind and value
    /// The kind name ("object", "array", "number", ...); empty in a fresh node.
    const std::string& Type() const { return m_type; }
    void SetType(std::string type) { m_type = std::move(type); }
    /// Number of elements of an array node; 0 otherwise.
    std::int32_t Count() const { return m_count; }
    const JsonValue& Value() const { return m_value; }
    bool HasValue() const { return !std::holds_alternative<std::monostate>(m_value); }

    // Conversions of the value
    /// The value's text ("True"/"False" for booleans, invariant number text), empty without one.
    std::string ToString() const;
    /// The value's text as a 32-bit integer; 0 without a value. Throws JsonException when the
    /// text is not an integer (a fraction, an exponent, out of range, not a number).
    std::int32_t ToInt() const;
    /// The value's text as a 32-bit float; 0 without a value. Throws JsonException when the
    /// text is not a number.
    float ToFloat() const;
    /// True when the value's text, lower-cased, is "true".
    bool ToBool() const;
    /// "array": the list; "bool": ToBool(); "number": ToFloat(); any other kind: ToString().
    JsonPlainValue ToValue() const;

private:
    void ListName(std::size_t entry, const JsonKey& key);
    template <class Node>
    void SetNodes(std::span<Node> nodes);
    /// Builds the names if they are still pending; called before the entries change.
    void SettleNames();

    std::string m_type;
    std::int32_t m_count = 0;
    // A node built whole (SetObject or SetValue of nodes on a fresh node) names exactly its
    // entries in order, so its names are only made from the keys when first asked for.
    mutable std::atomic<bool> m_namesPending{false};
    JsonValue m_value;
    JsonMemberMap m_members;
    mutable std::vector<std::string> m_memberNames;
};

} // namespace GameFramework
