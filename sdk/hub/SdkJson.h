#pragma once

#include "sdk/hub/CashData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

/// The JSON mapper of the SDK's own files: members by field name in declaration order, strict
/// types on reading (a member of another type throws std::runtime_error naming it).
class SdkJson {
public:
    using Json = nlohmann::ordered_json;

    SdkJson() = delete;

    /// The text as a JSON object; throws for any other text.
    static Json ParseObject(std::string_view text);
    /// The text as a JSON array; throws for any other text.
    static Json ParseArray(std::string_view text);

    static void Read(const Json& value, const char* name, int& field);
    static void Read(const Json& value, const char* name, std::string& field);
    static void Read(const Json& value, const char* name, std::optional<std::string>& field);
    static void Read(const Json& value, const char* name, std::vector<std::string>& field);
    static void Read(const Json& value, const char* name, std::vector<GuideCashData>& field);

    static Json Write(int value) { return value; }
    static Json Write(const std::string& value) { return value; }
    static Json Write(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }
    static Json Write(const std::vector<std::string>& value) { return value; }
    static Json Write(const std::vector<GuideCashData>& value);

    /// At most the first 512 bytes of a text for a log line, with its length when cut.
    static std::string Shortened(std::string_view text);
};

} // namespace Sdk
