#include "framework/data/ConfigTableText.h"

#include "engine/io/JsonDepth.h"
#include "framework/kernel/CLog.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace GameFramework {

namespace {

using nlohmann::json;

/// Refuses a table that nests deeper than any table needs before a tree is built for it;
/// answers the offset just past its first object or array (the text's size when none closes).
std::size_t RequireDepthWithin(std::string_view text) {
    std::size_t end = 0;
    if (!engine::JsonTextDepthWithin(text, engine::MaxJsonDepth, end))
        throw ConfigTableError("JSON嵌套超过" + std::to_string(engine::MaxJsonDepth) + "层");
    return end;
}

ConfigTree Read(std::string_view text) {
    try {
        return ConfigTree::Read(text);
    } catch (const json::exception& e) {
        throw ConfigTableError(std::string("JSON格式错误：") + e.what());
    }
}

/// The first JSON value of `text` from the first `open` on; what follows it is ignored.
ConfigTree ParseFrom(std::string_view text, char open) {
    const auto at = text.find(open);
    if (at == std::string_view::npos)
        throw ConfigTableError(std::string("表中没有\"") + open + "\"，不是JSON" + (open == '{' ? "对象" : "数组"));
    const std::string_view rest = text.substr(at);
    const std::size_t end = RequireDepthWithin(rest);
    return Read(rest.substr(0, end));
}

ConfigTree ParseWhole(std::string_view text) {
    RequireDepthWithin(text);
    return Read(text);
}

void RequireArray(const ConfigValue& rows) {
    if (!rows.IsArray()) throw ConfigTableError(std::string("应为行的数组，实为") + rows.TypeName());
}

std::string_view TrimQuotes(std::string_view text) {
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
}

} // namespace

ConfigTree ConfigTableText::Parse(std::string_view text, ConfigTextForm form) {
    switch (form) {
    case ConfigTextForm::Wrapper: {
        ConfigTree root = ParseFrom(text, '{');
        if (!root.IsObject()) throw ConfigTableError(std::string("应为对象，实为") + root.TypeName());
        ConfigValue datas;
        if (!root.Find("Datas", datas) || datas.IsNull()) return ConfigTree::Null();
        RequireArray(datas);
        root.Select(datas);
        return root;
    }
    case ConfigTextForm::Array: {
        ConfigTree rows = ParseFrom(text, '[');
        RequireArray(rows);
        return rows;
    }
    case ConfigTextForm::WholeArray: {
        ConfigTree rows = ParseWhole(text);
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
