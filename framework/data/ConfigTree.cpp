#include "framework/data/ConfigTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace GameFramework {

/// Fed by nlohmann's SAX parser; appends one node per value in text order.
class ConfigTree::Builder {
public:
    Builder(Data& data, std::size_t textSize) : m_data(data) {
        // A string never grows when unescaped, so the text's size bounds the buffer; nodes are
        // guessed at one per eight bytes (up to a table's worth), growing beyond that.
        m_data.strings.reserve(textSize);
        m_data.nodes.reserve(std::min<std::size_t>(textSize / 8 + 1, 1 << 16));
    }

    bool null() { return Add(Kind::Null), true; }
    bool boolean(bool value) { return Add(Kind::Boolean).boolean = value, true; }
    bool number_integer(std::int64_t value) { return Add(Kind::Integer).integer = value, true; }
    bool number_unsigned(std::uint64_t value) { return Add(Kind::Unsigned).unsignedInteger = value, true; }
    bool number_float(double value, const std::string&) { return Add(Kind::Float).floating = value, true; }
    bool string(std::string& value) {
        const auto at = static_cast<std::uint32_t>(m_data.strings.size());
        m_data.strings.append(value);
        NodeData& node = Add(Kind::String);
        node.count = at;
        node.end = static_cast<std::uint32_t>(value.size());
        return true;
    }
    bool binary(nlohmann::json::binary_t&) { return Add(Kind::Null), true; }  // not in JSON text
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool key(std::string& key) {
        m_keyAt = static_cast<std::uint32_t>(m_data.strings.size());
        m_keySize = static_cast<std::uint32_t>(key.size());
        m_keyHash = KeyHash(key);
        m_data.strings.append(key);
        return true;
    }
    bool end_object() {
        const std::uint32_t object = Close();
        if (m_data.nodes[object].count > 1) MarkShadowed(object);
        return true;
    }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool end_array() { return Close(), true; }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    /// A cheap spread of a key for MarkShadowed: its size and three of its bytes.
    static std::uint32_t KeyHash(const std::string& key) {
        if (key.empty()) return 0;
        const auto byte = [&key](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(key[at])); };
        std::uint32_t h = static_cast<std::uint32_t>(key.size()) * 0x9E3779B1u;
        h ^= byte(0) + (byte(key.size() - 1) << 8) + (byte(key.size() / 2) << 16);
        return h * 0x85EBCA77u ^ (h >> 15);
    }

    NodeData& Add(Kind kind) {
        NodeData& node = m_data.nodes.emplace_back();
        node.kind = kind;
        if (!m_open.empty()) {
            NodeData& parent = m_data.nodes[m_open.back()];
            ++parent.count;
            if (parent.kind == Kind::Object) {
                node.keyAt = m_keyAt;
                node.keySize = m_keySize;
                node.keyHash = m_keyHash;
            }
        }
        return node;
    }
    bool Open(Kind kind) {
        Add(kind);
        m_open.push_back(static_cast<std::uint32_t>(m_data.nodes.size() - 1));
        return true;
    }
    std::uint32_t Close() {
        const std::uint32_t at = m_open.back();
        m_open.pop_back();
        m_data.nodes[at].end = static_cast<std::uint32_t>(m_data.nodes.size());
        return at;
    }

    std::string_view KeyOf(std::uint32_t node) const {
        const NodeData& n = m_data.nodes[node];
        return {m_data.strings.data() + n.keyAt, n.keySize};
    }
    /// Flags every member whose key comes again later in `object`: the last one is the value.
    void MarkShadowed(std::uint32_t object) {
        m_members.clear();
        for (std::uint32_t at = object + 1, end = m_data.nodes[object].end; at < end;) {
            m_members.push_back(at);
            const NodeData& n = m_data.nodes[at];
            at = n.kind == Kind::Array || n.kind == Kind::Object ? n.end : at + 1;
        }
        // An open-addressed set of the keys met, filled from the last member back.
        std::size_t slots = 16;
        while (slots < 2 * m_members.size()) slots *= 2;
        m_slots.assign(slots, 0);
        for (auto member = m_members.rbegin(); member != m_members.rend(); ++member) {
            NodeData& n = m_data.nodes[*member];
            for (std::size_t at = n.keyHash & (slots - 1);; at = (at + 1) & (slots - 1)) {
                const std::uint32_t seen = m_slots[at];
                if (seen == 0) {
                    m_slots[at] = *member;
                    break;
                }
                const NodeData& other = m_data.nodes[seen];
                if (other.keyHash == n.keyHash && KeyOf(seen) == KeyOf(*member)) {
                    n.shadowed = true;
                    break;
                }
            }
        }
    }

    Data& m_data;
    std::vector<std::uint32_t> m_open;     ///< objects and arrays not yet closed
    std::vector<std::uint32_t> m_members;  ///< scratch of MarkShadowed: the object's members
    std::vector<std::uint32_t> m_slots;    ///< scratch of MarkShadowed: members by key (0 = free)
    std::uint32_t m_keyHash = 0;
    std::uint32_t m_keyAt = 0;
    std::uint32_t m_keySize = 0;
};

ConfigTree::ConfigTree(std::unique_ptr<Data> data) : ConfigValue(data.get(), 0), m_data(std::move(data)) {}

thread_local std::unique_ptr<ConfigValue::Data> ConfigTree::s_spare;

std::unique_ptr<ConfigValue::Data> ConfigTree::TakeData() {
    if (s_spare) return std::move(s_spare);
    return std::make_unique<Data>();
}

ConfigTree::~ConfigTree() {
    if (!m_data || s_spare) return;
    if (m_data->strings.capacity() + m_data->nodes.capacity() * sizeof(NodeData) > kKeptBytes) return;
    m_data->nodes.clear();
    m_data->strings.clear();
    s_spare = std::move(m_data);
}

ConfigTree ConfigTree::Read(std::string_view text) {
    // Offsets are 32-bit; no table comes near this.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max() / 2) throw std::length_error("JSON text too long");
    auto data = TakeData();
    Builder builder(*data, text.size());
    nlohmann::json::sax_parse(text, &builder);
    return ConfigTree(std::move(data));
}

ConfigTree ConfigTree::Null() {
    auto data = TakeData();
    data->nodes.emplace_back();
    return ConfigTree(std::move(data));
}

const ConfigValue::Data* ConfigValue::NullData() {
    static const Data data{std::vector<NodeData>(1), {}};
    return &data;
}

const char* ConfigValue::TypeName() const {
    switch (GetKind()) {
    case Kind::Null: return "null";
    case Kind::Boolean: return "boolean";
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Float: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
    }
    return "null";
}

std::string ConfigValue::NumberText() const {
    switch (GetKind()) {
    case Kind::Integer: return nlohmann::json(AsInteger()).dump();
    case Kind::Unsigned: return nlohmann::json(AsUnsigned()).dump();
    case Kind::Float: return nlohmann::json(AsFloat()).dump();
    default: return {};
    }
}

ConfigValue ConfigValue::operator[](std::size_t index) const {
    ConfigValue at = First();
    for (; index > 0; --index) at = at.Next();
    return at;
}

bool ConfigValue::Find(std::string_view key, ConfigValue& out) const {
    if (!IsObject()) return false;
    for (ConfigValue at = First(); !at.IsEnd(*this); at = at.Next())
        if (!at.IsShadowed() && at.Key() == key) {
            out = at;
            return true;
        }
    return false;
}

ConfigValue ConfigValue::operator[](std::string_view key) const {
    ConfigValue out;
    if (Find(key, out)) return out;
    return {NullData(), 0};
}

} // namespace GameFramework
