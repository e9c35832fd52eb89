#include "framework/data/JsonData.h"

#include "engine/log/AsciiText.h"
#include "framework/data/DataType.h"
#include "framework/data/JsonException.h"
#include "framework/data/JsonWriter.h"
#include "framework/data/NumberText.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace GameFramework {

namespace {

std::string KeyText(const JsonKey& key) {
    if (const auto* i = std::get_if<std::int32_t>(&key)) return std::to_string(*i);
    return std::get<std::string>(key);
}

/// The other key with the same text: index 5 and name "5" both list as "5".
std::optional<JsonKey> TwinKey(const JsonKey& key) {
    if (const auto* i = std::get_if<std::int32_t>(&key)) return JsonKey(std::to_string(*i));
    const std::string& name = std::get<std::string>(key);
    auto index = NumberText::ParseInt32(name);
    if (index && std::to_string(*index) == name) return JsonKey(*index);
    return std::nullopt;
}

std::string_view KindOf(const JsonValue& value) {
    switch (value.index()) {
    case 1: return DataType::BOOL;
    case 2: case 3: case 4: case 5: return DataType::NUMBER;
    case 6: return DataType::STRING;
    default: return DataType::ARRAY;
    }
}

std::string_view KindOf(const JsonScalar& value) {
    switch (value.index()) {
    case 0: return DataType::BOOL;
    case 5: return DataType::STRING;
    default: return DataType::NUMBER;
    }
}

std::string ScalarText(const JsonScalar& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, float>) return NumberText::FormatFloat(v);
            else if constexpr (std::is_same_v<V, double>) return NumberText::FormatDouble(v);
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return std::to_string(v);
        },
        value);
}

} // namespace

void JsonData::SetValue(const JsonKey& key, JsonDataPtr child) {
    SettleNames();
    ListName(m_members.Set(key, std::move(child)), key);
}

void JsonData::ListName(std::size_t entry, const JsonKey& key) {
    if (m_members.IsNamed(entry)) return;
    if (auto twin = TwinKey(key)) {
        if (auto twinEntry = m_members.IndexOf(*twin); twinEntry && m_members.IsNamed(*twinEntry)) return;
    }
    m_members.MarkNamed(entry);
    m_memberNames.push_back(KeyText(key));
}

const std::vector<std::string>& JsonData::MemberNames() const {
    if (m_namesPending.load(std::memory_order_acquire)) {
        // Readers on several threads may ask at once; one of them builds the names.
        static std::mutex building;
        std::lock_guard lock(building);
        if (m_namesPending.load(std::memory_order_relaxed)) {
            m_memberNames.reserve(m_members.size());
            for (const auto& entry : m_members) m_memberNames.push_back(KeyText(entry.first));
            m_namesPending.store(false, std::memory_order_release);
        }
    }
    return m_memberNames;
}

void JsonData::SettleNames() {
    // Before the entries change, while the names still follow them.
    MemberNames();
}

template <class Node>
void JsonData::SetNodes(std::span<Node> nodes) {
    // Node is JsonDataPtr (moved from) or const JsonDataPtr (copied).
    m_type = DataType::ARRAY;
    m_count = static_cast<std::int32_t>(nodes.size());
    if (m_members.empty()) {
        // A fresh node cannot hold any of the keys yet, so the general path's look-ups are skipped.
        m_members.Reserve(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            m_members.AppendNew(static_cast<std::int32_t>(i), std::move(nodes[i]));
            m_members.MarkNamed(i);
        }
        m_namesPending.store(!nodes.empty(), std::memory_order_release);
        return;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) SetValue(static_cast<std::int32_t>(i), std::move(nodes[i]));
}

void JsonData::SetValue(std::span<const JsonDataPtr> nodes) { SetNodes(nodes); }

void JsonData::SetArray(std::span<JsonDataPtr> nodes) { SetNodes(nodes); }

void JsonData::SetObject(std::span<std::pair<std::string, JsonDataPtr>> members) {
    m_type = DataType::OBJECT;
    if (!m_members.empty()) {
        for (auto& [name, child] : members) SetValue(JsonKey(std::move(name)), std::move(child));
        return;
    }
    // A fresh node holds only these names, none an index, so a name is new unless repeated here.
    m_members.Reserve(members.size());
    for (auto& [name, child] : members) {
        JsonKey key(std::move(name));
        if (auto index = m_members.IndexOf(key)) {
            m_members.Set(key, std::move(child));
            continue;
        }
        m_members.AppendNew(std::move(key), std::move(child));
        m_members.MarkNamed(m_members.size() - 1);
    }
    m_namesPending.store(!m_members.empty(), std::memory_order_release);
}

void JsonData::SetValue(JsonValue value) {
    if (std::holds_alternative<std::monostate>(value)) {
        m_value = std::monostate{};
        return;
    }
    m_type = KindOf(value);
    m_value = std::move(value);
}

void JsonData::SetItem(const JsonKey& key, JsonDataPtr child) {
    SettleNames();
    m_members.Set(key, std::move(child));
}

JsonDataPtr JsonData::Get(const JsonKey& key) const {
    const JsonDataPtr* child = m_members.Find(key);
    return child ? *child : nullptr;
}

const std::vector<std::string>* JsonData::GetKeys() const {
    return m_type == DataType::OBJECT ? &MemberNames() : nullptr;
}

std::optional<std::vector<JsonDataPtr>> JsonData::GetList() const {
    if (m_type != DataType::ARRAY) return std::nullopt;
    std::vector<JsonDataPtr> list;
    if (const auto* raw = std::get_if<std::vector<JsonScalar>>(&m_value)) {
        list.reserve(raw->size());
        for (const JsonScalar& element : *raw) {
            auto leaf = std::make_shared<JsonData>();
            std::visit([&](const auto& v) { leaf->m_value = v; }, element);
            leaf->m_type = KindOf(element);
            list.push_back(std::move(leaf));
        }
        return list;
    }
    list.reserve(static_cast<std::size_t>(std::max(m_count, 0)));
    for (std::int32_t i = 0; i < m_count; ++i)
        if (auto child = Get(i)) list.push_back(std::move(child));
    return list;
}

std::string JsonData::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return {};
            else if constexpr (std::is_same_v<V, std::vector<JsonScalar>>) return JsonWriter::WriteRawArray(v);
            else return ScalarText(v);
        },
        m_value);
}

std::int32_t JsonData::ToInt() const {
    if (!HasValue()) return 0;
    const std::string text = ToString();
    auto value = NumberText::ParseInt32(text);
    if (!value) throw JsonException("'" + text + "' is not a 32-bit integer.");
    return *value;
}

float JsonData::ToFloat() const {
    if (!HasValue()) return 0;
    const std::string text = ToString();
    auto value = NumberText::ParseFloat(text);
    if (!value) throw JsonException("'" + text + "' is not a number.");
    return *value;
}

bool JsonData::ToBool() const { return HasValue() && engine::AsciiText::Lower(ToString()) == "true"; }

JsonPlainValue JsonData::ToValue() const {
    if (m_type == DataType::ARRAY) return *GetList();
    if (m_type == DataType::BOOL) return ToBool();
    if (m_type == DataType::NUMBER) return ToFloat();
    return ToString();
}

} // namespace GameFramework
