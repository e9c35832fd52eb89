#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace CommonGameModule::Debugger {

/// Log types with the engine's numbering.
enum class _LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The enum name of a log type, as the saved log file writes it.
const char* LogTypeName(_LogType type);

/// One captured message. Texts are shared with the viewer's text table.
struct Log {
    std::int32_t count = 1;                        ///< identical messages it stands for
    _LogType logType = _LogType::Log;
    std::shared_ptr<const std::string> condition;  ///< message text
    std::shared_ptr<const std::string> stacktrace;
    std::int32_t sampleId = 0;                     ///< index of its sample

    const std::string& Condition() const;
    const std::string& Stacktrace() const;
    /// Estimated bytes: 12 + 2 x (text length + stack length).
    float GetMemoryUsage() const {
        return 12.0f + 2.0f * static_cast<float>(Condition().size() + Stacktrace().size());
    }
};

/// The state at one captured message.
struct Sample {
    float time = 0;             ///< real seconds since start
    std::uint8_t loadedScene = 255;  ///< scene index, 255 when none
    float memory = 0;           ///< heap in MB
    float fps = 0;
    /// fps as "0.000"; samples taken under one frame rate share one text.
    std::shared_ptr<const std::string> fpsText;
    const std::string& FpsText() const;
    static constexpr int MemSize() { return 13; }
};

/// A small map kept as a vector of pairs in insertion order: the inner dictionaries of the
/// collapse index hold one entry or a few, so a tree node per entry would cost more than the entry.
template <class K, class V>
class FlatMap {
public:
    V& operator[](const K& key) {
        for (auto& [k, v] : m_items)
            if (k == key) return v;
        return m_items.emplace_back(key, V{}).second;
    }
    const V* Find(const K& key) const {
        for (const auto& [k, v] : m_items)
            if (k == key) return &v;
        return nullptr;
    }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    std::size_t Count() const { return m_items.size(); }

private:
    std::vector<std::pair<K, V>> m_items;
};

/// A map of maps whose indexer by the first key creates the inner map on a miss.
template <class K1, class K2, class V>
class MultiKeyDictionary {
public:
    FlatMap<K2, V>& operator[](const K1& key) { return m_map[key]; }
    bool ContainsKey(const K1& key1, const K2& key2) const { return Find(key1, key2) != nullptr; }
    /// The value under (key1, key2), or null; creates nothing.
    const V* Find(const K1& key1, const K2& key2) const {
        const auto it = m_map.find(key1);
        if (it == m_map.end()) return nullptr;
        return it->second.Find(key2);
    }
    void Clear() { m_map.clear(); }
    std::size_t Count() const { return m_map.size(); }

private:
    std::unordered_map<K1, FlatMap<K2, V>> m_map;
};

} // namespace CommonGameModule::Debugger
