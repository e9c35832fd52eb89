/*
 * Parses JSON text and maps single values to C++ fields by overload: the caller finds a member,
 * then passes its value, its name for the error text and the field to fill. A value of the wrong
 * type ends in std::runtime_error. Null empties a text, an optional or a list, but is an error for
 * an int.
 */
#include "sdk/hub/SdkJson.h"

#include <limits>
#include <stdexcept>

namespace Sdk {

namespace {
[[noreturn]] void WrongType(const char* name, const char* wanted) {
    throw std::runtime_error(std::string("member ") + name + " is not " + wanted);
}
} // namespace

SdkJson::Json SdkJson::ParseObject(std::string_view text) {
    // With exceptions turned off the parser marks bad text as discarded, which keeps it apart from
    // valid JSON of another kind: "[1]" passes this check and fails the next.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("not JSON");
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    return json;
}

SdkJson::Json SdkJson::ParseArray(std::string_view text) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("not JSON");
    if (!json.is_array()) throw std::runtime_error("not a JSON array");
    return json;
}

void SdkJson::Read(const Json& value, const char* name, int& field) {
    // A number written with a fraction, even 2.0, is held as floating point and refused here.
    if (!value.is_number_integer()) WrongType(name, "an integer");
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) WrongType(name, "a 32-bit integer");
    field = static_cast<int>(n);
}

void SdkJson::Read(const Json& value, const char* name, std::string& field) {
    if (value.is_null()) {
        field.clear();
        return;
    }
    if (!value.is_string()) WrongType(name, "a text");
    field = value.get<std::string>();
}

void SdkJson::Read(const Json& value, const char* name, std::optional<std::string>& field) {
    // Null gives an optional without a value, which stays distinct from an empty text; Write turns
    // it back into null.
    if (value.is_null()) {
        field.reset();
        return;
    }
    if (!value.is_string()) WrongType(name, "a text");
    field = value.get<std::string>();
}

void SdkJson::Read(const Json& value, const char* name, std::vector<std::string>& field) {
    if (value.is_null()) {
        field.clear();
        return;
    }
    if (!value.is_array()) WrongType(name, "a list");
    // Built aside and moved in at the end, so a wrong element throws without touching the field.
    std::vector<std::string> list;
    list.reserve(value.size());
    for (const Json& element : value) {
        if (!element.is_string()) WrongType(name, "a list of texts");
        list.push_back(element.get<std::string>());
    }
    field = std::move(list);
}

void SdkJson::Read(const Json& value, const char* name, std::vector<GuideCashData>& field) {
    if (value.is_null()) {
        field.clear();
        return;
    }
    if (!value.is_array()) WrongType(name, "a list");
    std::vector<GuideCashData> list;
    list.reserve(value.size());
    for (const Json& element : value) {
        if (!element.is_object()) WrongType(name, "a list of guide records");
        // A record lacking one of the two members keeps that member's default; the names must
        // match those in Write.
        GuideCashData entry;
        if (auto it = element.find("guideId"); it != element.end()) Read(*it, "guideId", entry.guideId);
        if (auto it = element.find("count"); it != element.end()) Read(*it, "count", entry.count);
        list.push_back(entry);
    }
    field = std::move(list);
}

SdkJson::Json SdkJson::Write(const std::vector<GuideCashData>& value) {
    Json list = Json::array();
    for (const GuideCashData& entry : value) {
        Json row = Json::object();
        row["guideId"] = entry.guideId;
        row["count"] = entry.count;
        list.push_back(std::move(row));
    }
    return list;
}

std::string SdkJson::Shortened(std::string_view text) {
    constexpr std::size_t kShown = 512;
    if (text.size() <= kShown) return std::string(text);
    // Steps back while the cut falls on a UTF-8 continuation byte. A three-byte character starting
    // at byte 511 moves the cut from 512 to 511, so it is dropped whole.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...(" + std::to_string(text.size()) + " bytes)";
}

} // namespace Sdk
