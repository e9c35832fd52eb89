#include "framework/data/ConfigTableText.h"

#include "framework/kernel/CLog.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace GameFramework {

namespace {

using nlohmann::json;

/// Length of the object or array that opens `text`: up to its matching close, strings and
/// their escapes skipped; the whole text when it never closes (the parse then reports it).
std::size_t ValueLength(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

/// The first JSON value of `text` from the first `open` on; what follows it is ignored.
json ParseFrom(std::string_view text, char open) {
    const auto at = text.find(open);
    if (at == std::string_view::npos)
        throw ConfigTableError(std::string("表中没有\"") + open + "\"，不是JSON" + (open == '{' ? "对象" : "数组"));
    std::string_view value = text.substr(at);
    // Usually the value ends the text: then it is parsed whole without measuring it first.
    const auto last = value.find_last_not_of(" \t\r\n");
    const char close = open == '{' ? '}' : ']';
    if (last != std::string_view::npos && value[last] == close) {
        json parsed = json::parse(value.begin(), value.end(), nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    value = value.substr(0, ValueLength(value));
    try {
        return json::parse(value.begin(), value.end());
    } catch (const json::exception& e) {
        throw ConfigTableError(std::string("JSON格式错误：") + e.what());
    }
}

json ParseWhole(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        throw ConfigTableError(std::string("JSON格式错误：") + e.what());
    }
}

void RequireArray(const json& rows) {
    if (!rows.is_array()) throw ConfigTableError(std::string("应为行的数组，实为") + rows.type_name());
}

std::string_view TrimQuotes(std::string_view text) {
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
}

} // namespace

json ConfigTableText::Parse(std::string_view text, ConfigTextForm form) {
    switch (form) {
    case ConfigTextForm::Wrapper: {
        json root = ParseFrom(text, '{');
        if (!root.is_object()) throw ConfigTableError(std::string("应为对象，实为") + root.type_name());
        const auto it = root.find("Datas");
        if (it == root.end() || it->is_null()) return nullptr;
        RequireArray(*it);
        return std::move(*it);
    }
    case ConfigTextForm::Array: {
        json rows = ParseFrom(text, '[');
        RequireArray(rows);
        return rows;
    }
    case ConfigTextForm::WholeArray: {
        json rows = ParseWhole(text);
        RequireArray(rows);
        return rows;
    }
    case ConfigTextForm::SingleObject:
        return ParseFrom(text, '{');
    }
    throw ConfigTableError("unknown table form");
}

std::map<std::string, std::string> ConfigTableText::ParseRawRecords(std::string_view table, std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const auto caret = text.find('^', from);
        // The text after the last "^" is not a record.
        if (caret == std::string_view::npos) break;
        pieces.push_back(text.substr(from, caret - from));
        from = caret + 1;
    }

    std::map<std::string, std::string> records;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view record = pieces[i];
        if (record.empty()) continue;
        const auto colon = record.find(':');
        const auto comma = record.find(',');
        if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon)
            throw ConfigTableError("第" + std::to_string(i + 1) + "条记录[" + std::string(record) +
                                   "]中没有\":\"在前、\",\"在后的键");
        const std::string key(TrimQuotes(record.substr(colon + 1, comma - colon - 1)));
        if (key.empty()) {
            CLog::Error("配置文件" + std::string(table) + " 中数据[" + std::string(record) + "]不合法");
            continue;
        }
        if (!records.emplace(key, std::string(record)).second)
            throw ConfigTableError("第" + std::to_string(i + 1) + "条记录的键(" + key + ")重复");
    }
    return records;
}

std::string ConfigTableText::RowLabel(std::size_t index) { return "第" + std::to_string(index + 1) + "行"; }

} // namespace GameFramework
