/*
 * Builds an event's JSON text pair by pair. The call operators skip absent values, Key places the
 * separators, and WriteJson runs the event's own properties over the shared buffer before adding
 * game_name.
 */
#include "sdk/report/NewReportJsonPropertiesBase.h"

#include "engine/log/Debug.h"
#include "framework/data/JsonWriter.h"

#include <exception>

namespace Sdk {

void ReportJsonPairs::Key(std::string_view key) {
    // The comma goes before each pair but the first, giving {"a":3,"b":"x"}; the same flag answers
    // Empty().
    if (!m_first) m_out += ',';
    m_first = false;
    m_out += '"';
    // Keys are appended unescaped, so they must not contain quotes or backslashes.
    m_out += key;
    m_out += "\":";
}

void ReportJsonPairs::operator()(std::string_view key, const std::string& value) {
    if (value.empty()) return;
    Key(key);
    GameFramework::JsonWriter::AppendQuoted(m_out, value);
}

void ReportJsonPairs::operator()(std::string_view key, const std::optional<int>& value) {
    if (!value) return;
    Key(key);
    m_out += std::to_string(*value);
}

void ReportJsonPairs::operator()(std::string_view key, const std::optional<bool>& value) {
    if (!value) return;
    Key(key);
    m_out += *value ? "true" : "false";
}

std::string NewReportJsonPropertiesBase::WriteJson(const std::function<void(ReportJsonPairs&)>& ownProperties) const {
    try {
        // An earlier call that returned empty or threw leaves its text behind, so clearing comes
        // first.
        s_buffer.clear();
        s_buffer += '{';
        ReportJsonPairs pairs(s_buffer);
        ownProperties(pairs);
        pairs("game_name", game_name);
        if (pairs.Empty()) return {};
        s_buffer += '}';
        return s_buffer;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("上报数据类转换异常：") + e.what());
        return {};
    }
}

} // namespace Sdk
