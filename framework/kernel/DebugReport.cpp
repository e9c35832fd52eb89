/*
 * Converts a debug report to JSON bytes and back, leaving each provider record to
 * DebugProviderInfo. Reading checks the nesting depth, then parses, then fills a local report, so
 * a caller gets either a complete result or none.
 */
#include "framework/kernel/DebugReport.h"

#include "engine/io/JsonDepth.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/JsonRead.h"

#include <string_view>

namespace GameFramework {

// Reserving sets capacity only; the list starts empty, and up to 1000 records are added without
// reallocation.
DebugReport::DebugReport() { ProviderInfos.reserve(1000); }

std::vector<std::uint8_t> DebugReport::Serialize(const DebugReport& report) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    nlohmann::ordered_json providers = nlohmann::ordered_json::array();
    for (const DebugProviderInfo& info : report.ProviderInfos) providers.push_back(info.ToJson());
    json["ProviderInfos"] = std::move(providers);
    json["FrameCount"] = report.FrameCount;
    json["BundleCount"] = report.BundleCount;
    json["AssetCount"] = report.AssetCount;
    // Indent -1 gives compact, single-line text. The replace handler matters because the default
    // one throws on invalid UTF-8, for instance in a bundle name.
    const std::string text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::optional<DebugReport> DebugReport::Deserialize(std::span<const std::uint8_t> data) {
    constexpr std::string_view record = "DebugReport";
    // The depth is tested on the raw text, before the parser builds any nested values.
    if (!engine::JsonTextDepthWithin({reinterpret_cast<const char*>(data.data()), data.size()})) {
        CLog::Error("DebugReport.Deserialize: the data nest deeper than ", engine::MaxJsonDepth, " levels");
        return std::nullopt;
    }
    try {
        // Empty input is a parse error too, so it ends in the first handler and gives no report.
        const auto json = nlohmann::ordered_json::parse(data.begin(), data.end());
        detail::RequireObject(json, record);
        DebugReport report;
        if (const auto* providers = detail::ReadArray(json, record, "ProviderInfos"))
            for (const auto& provider : *providers) report.ProviderInfos.push_back(DebugProviderInfo::FromJson(provider));
        detail::ReadInt(json, record, "FrameCount", report.FrameCount);
        detail::ReadInt(json, record, "BundleCount", report.BundleCount);
        detail::ReadInt(json, record, "AssetCount", report.AssetCount);
        // A throw from any read above skips this return, and the partly filled report is
        // discarded.
        return report;
    } catch (const nlohmann::ordered_json::parse_error& e) {
        CLog::Error("DebugReport.Deserialize: the data is not valid JSON (", e.what(), ")");
    } catch (const GameFrameworkException& e) {
        CLog::Error("DebugReport.Deserialize: ", e.what());
    }
    return std::nullopt;
}

} // namespace GameFramework
