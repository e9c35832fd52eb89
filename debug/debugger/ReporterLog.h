#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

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
    std::string fpsText;        ///< fps as "0.000"
    static constexpr int MemSize() { return 13; }
};

/// A map of maps whose indexer by the first key creates the inner map on a miss.
template <class K1, class K2, class V>
class MultiKeyDictionary {
public:
    std::map<K2, V>& operator[](const K1& key) { return m_map[key]; }
    bool ContainsKey(const K1& key1, const K2& key2) const { return Find(key1, key2) != nullptr; }
    /// The value under (key1, key2), or null; creates nothing.
    const V* Find(const K1& key1, const K2& key2) const {
        const auto it = m_map.find(key1);
        if (it == m_map.end()) return nullptr;
        const auto inner = it->second.find(key2);
        return inner == it->second.end() ? nullptr : &inner->second;
    }
    void Clear() { m_map.clear(); }
    std::size_t Count() const { return m_map.size(); }

private:
    std::map<K1, std::map<K2, V>> m_map;
};

} // namespace CommonGameModule::Debugger
