#pragma once
// A parsed JSON text kept as one flat vector of nodes: each object or array knows where its
// descendants end, members keep their keys, strings live in one shared buffer. Tables are read
// into it and rows filled from it, without building a document of separately allocated values.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

class ConfigTree;

/// A value inside a ConfigTree; valid while the tree lives. Numbers keep the kind the text
/// gave them (signed, unsigned or floating), as nlohmann's parser classes them.
class ConfigValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    /// No value yet; only assignable until one is given.
    ConfigValue() = default;

    // Kind
    Kind GetKind() const { return Node().kind; }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBoolean() const { return GetKind() == Kind::Boolean; }
    bool IsNumber() const { const Kind k = GetKind(); return k == Kind::Integer || k == Kind::Unsigned || k == Kind::Float; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    /// "null", "boolean", "number", "string", "array" or "object".
    const char* TypeName() const;

    // Scalars (the kind must match)
    bool AsBoolean() const { return Node().boolean; }
    std::int64_t AsInteger() const { return Node().integer; }
    std::uint64_t AsUnsigned() const { return Node().unsignedInteger; }
    double AsFloat() const { return Node().floating; }
    std::string_view AsString() const;
    /// The number as nlohmann's parser wrote it ("3000000000", "1.5", "1e+300").
    std::string NumberText() const;

    // Containers
    /// Elements of an array, members of an object; 0 for a scalar.
    std::size_t size() const;
    /// The element at `index` of an array (in range).
    ConfigValue operator[](std::size_t index) const;
    /// The member `key` of an object; a null value when absent. A key given twice answers its
    /// last value.
    ConfigValue operator[](std::string_view key) const;
    /// Whether the object has the member `key`; fills `out` with it.
    bool Find(std::string_view key, ConfigValue& out) const;
    /// The first element or member, then each next one (Next); at End when there are none.
    ConfigValue First() const { return {m_nodes, m_index + 1}; }
    ConfigValue Next() const;
    bool IsEnd(const ConfigValue& container) const { return m_index >= container.Node().end; }
    /// The key of an object's member (empty for an element).
    std::string_view Key() const;
    /// Whether this member's key appears again later in its object, so it is not its value.
    bool IsShadowed() const { return Node().shadowed; }

    friend bool operator==(const ConfigValue& value, std::string_view text) {
        return value.IsString() && value.AsString() == text;
    }

private:
    friend class ConfigTree;
    friend class ConfigObjectReader;

    struct Data;
    struct NodeData {
        Kind kind = Kind::Null;
        bool shadowed = false;
        std::uint32_t keyAt = 0;    ///< offset of the member's key in the string buffer
        std::uint32_t keySize = 0;
        std::uint32_t end = 0;      ///< containers: index just past the last descendant; strings: size
        std::uint32_t count = 0;    ///< containers: elements or members; strings: offset in the buffer
        std::uint32_t keyHash = 0;  ///< of the member's key, to find keys given twice
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double floating = 0;
        };
    };

    ConfigValue(const Data* data, std::uint32_t index) : m_nodes(data), m_index(index) {}
    const NodeData& Node() const;
    /// A tree of one null, for members that are absent.
    static const Data* NullData();

    const Data* m_nodes = nullptr;
    std::uint32_t m_index = 0;
};

/// The members of one object read by name, in any order: each look-up starts after the member
/// found last, so names asked in the text's own order are found at once.
class ConfigObjectReader {
public:
    explicit ConfigObjectReader(const ConfigValue& object) : m_object(object), m_next(object.First()) {}
    /// The member `key` (its last value when given twice); false when absent.
    bool Find(std::string_view key, ConfigValue& out);

private:
    ConfigValue m_object;
    ConfigValue m_next;
};

/// A parsed JSON text; reads as its top value (the whole text, or the part chosen by Select).
class ConfigTree : public ConfigValue {
public:
    /// Parses the whole of `text` strictly; throws nlohmann::json::exception (parse_error,
    /// out_of_range) with nlohmann's own message when it is not JSON.
    static ConfigTree Read(std::string_view text);
    /// A tree holding only null.
    static ConfigTree Null();

    ConfigTree(ConfigTree&&) noexcept = default;
    ConfigTree& operator=(ConfigTree&&) noexcept = default;
    ~ConfigTree();

    /// Makes `inner`, a value of this tree, its top value.
    void Select(const ConfigValue& inner) { m_index = inner.m_index; }

private:
    class Builder;
    explicit ConfigTree(std::unique_ptr<Data> data);
    /// Storage for a new tree: the buffers of the last one this thread dropped, when kept.
    static std::unique_ptr<Data> TakeData();

    /// Buffers of the tree this thread dropped last, kept when at most kKeptBytes.
    static thread_local std::unique_ptr<Data> s_spare;
    static constexpr std::size_t kKeptBytes = 1 << 20;

    std::unique_ptr<Data> m_data;
};

struct ConfigValue::Data {
    std::vector<NodeData> nodes;
    std::string strings;  ///< keys and string values, back to back
};

inline const ConfigValue::NodeData& ConfigValue::Node() const { return m_nodes->nodes[m_index]; }

inline std::string_view ConfigValue::AsString() const {
    const NodeData& n = Node();
    return {m_nodes->strings.data() + n.count, n.end};
}

inline std::string_view ConfigValue::Key() const {
    const NodeData& n = Node();
    return {m_nodes->strings.data() + n.keyAt, n.keySize};
}

inline ConfigValue ConfigValue::Next() const {
    const NodeData& n = Node();
    const bool container = n.kind == Kind::Array || n.kind == Kind::Object;
    return {m_nodes, container ? n.end : m_index + 1};
}

inline std::size_t ConfigValue::size() const {
    const NodeData& n = Node();
    return n.kind == Kind::Array || n.kind == Kind::Object ? n.count : 0;
}

inline bool ConfigObjectReader::Find(std::string_view key, ConfigValue& out) {
    // From the member after the last one found to the end, then from the first one.
    for (int pass = 0; pass < 2; ++pass) {
        const ConfigValue stop = pass == 0 ? ConfigValue(m_object.m_nodes, m_object.Node().end) : m_next;
        ConfigValue at = pass == 0 ? m_next : m_object.First();
        for (; at.m_index < stop.m_index; at = at.Next()) {
            const auto& n = at.Node();
            if (n.keySize != key.size() || n.shadowed) continue;
            if (key.empty() || std::char_traits<char>::compare(m_object.m_nodes->strings.data() + n.keyAt, key.data(), key.size()) == 0) {
                out = at;
                m_next = at.Next();
                return true;
            }
        }
    }
    return false;
}

} // namespace GameFramework
