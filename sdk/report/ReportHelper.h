#pragma once

#include "framework/data/JsonWriter.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

/// A second, simpler event serialiser: every non-empty property as a quoted key and a quoted
/// value, integers included; "{}" when nothing is set, empty text for no object.
class ReportHelper {
public:
    template <class T>
    static std::string ToNewReportJsonProperties(const T* report) {
        if (!report) return {};
        s_buffer.clear();
        s_buffer += '{';
        Pairs pairs{s_buffer};
        report->VisitProperties(pairs);
        pairs("game_name", report->game_name);
        s_buffer += '}';
        return s_buffer;
    }

private:
    struct Pairs {
        std::string& out;
        bool first = true;
        void Write(std::string_view key, const std::string& value) {
            if (value.empty()) return;
            if (!first) out += ',';
            first = false;
            GameFramework::JsonWriter::AppendQuoted(out, key);
            out += ':';
            GameFramework::JsonWriter::AppendQuoted(out, value);
        }
        void operator()(std::string_view key, const std::string& value) { Write(key, value); }
        void operator()(std::string_view key, const std::optional<int>& value) {
            if (value) Write(key, std::to_string(*value));
        }
        void operator()(std::string_view key, const std::optional<bool>& value) {
            if (value) Write(key, *value ? "true" : "false");
        }
    };
    static inline std::string s_buffer;
};

} // namespace Sdk
