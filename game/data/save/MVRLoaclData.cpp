/*
 * Turns the saved record into JSON text and back, and sets the defaults of a new one. Reading is
 * tolerant: only text that is not a JSON object fails, while a damaged member or element is listed
 * in `problems` and the rest is kept. Arrays can come out of FromJson shorter than their slot
 * counts, so the caller runs CheckArrMax before using the record. Writing is deterministic, which
 * lets a caller compare two texts to see whether anything changed.
 */
#include "game/data/save/MVRLoaclData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Proj_ylm {

namespace {

using Json = nlohmann::ordered_json;

/// Reads one member array into `out` element by element; an element of the wrong type keeps
/// its default and is listed. Elements beyond `maxLength` are dropped (they have no slot).
template <class T, class Read>
void ReadArray(const Json& root, const char* name, std::vector<T>& out, std::size_t maxLength, std::vector<std::string>& problems,
               Read read) {
    // A missing or mistyped member leaves `out` empty, not at full size.
    auto it = root.find(name);
    if (it == root.end() || it->is_null()) {
        problems.push_back(std::string(name) + " 缺失");
        out.clear();
        return;
    }
    if (!it->is_array()) {
        problems.push_back(std::string(name) + " 不是数组");
        out.clear();
        return;
    }
    // An array of 150 integers where 200 are expected gives n = 150 and one length problem; the 50
    // slots behind it appear when CheckArrMax runs.
    const std::size_t n = std::min(it->size(), maxLength);
    if (it->size() > maxLength) problems.push_back(std::string(name) + " 过长: " + std::to_string(it->size()));
    if (it->size() < maxLength) problems.push_back(std::string(name) + " 过短: " + std::to_string(it->size()));
    // Gives each element its default up front, so a failed read needs no further handling and
    // later elements keep their index.
    out.assign(n, T{});
    int bad = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!read((*it)[i], out[i])) ++bad;
    // Bad elements are counted and reported as one problem per array, which keeps the log short
    // for a badly damaged record.
    if (bad) problems.push_back(std::string(name) + " 有 " + std::to_string(bad) + " 个无法读取的值");
}

bool ReadInt(const Json& v, std::int32_t& out) {
    if (v.is_number_integer()) {
        // The library also counts unsigned values as integers, so they are handled first; a value
        // above the signed 64-bit range would otherwise wrap when read as int64. 3000000000 is
        // refused here rather than truncated.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
            out = static_cast<std::int32_t>(u);
            return true;
        }
        const auto x = v.get<std::int64_t>();
        if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()) return false;
        out = static_cast<std::int32_t>(x);
        return true;
    }
    if (v.is_number_float()) {
        // A whole number written with a fraction part still reads.
        const double d = v.get<double>();
        // 5.0 reads as 5, while 5.5 and 1e10 are refused. The range is tested before the cast
        // because converting an out-of-range double to an integer is undefined.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<std::int32_t>::min() ||
            d > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(d);
        return true;
    }
    return false;
}

bool ReadFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Tested as a double first, since 1e300 does not fit a float. Whole numbers such as 1 are
    // accepted too.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadString(const Json& v, std::optional<std::string>& out) {
    // Null is a valid unset slot, so it counts as read and is not reported.
    if (v.is_null()) return true;
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

} // namespace

void MVRLoaclData::InitInfo() {
    // The fixed indices below need full-size arrays, so growing comes first.
    CheckArrMax();
    // Five words of 30 flags each cover flags 0 to 149; the remaining words start with all flags
    // false.
    for (std::size_t i = 0; i < BoolSavedArray.size(); ++i) BoolSavedArray[i] = i < 5 ? AllTrueWord : 0;
    FlotSavedArray[0] = 1.0f;  // Music
    FlotSavedArray[1] = 1.0f;  // Sound
    IntSavedArray[23] = 0;     // Gold
    IntSavedArray[24] = 0;     // Diamond
}

void MVRLoaclData::CheckArrMax() {
    ArrayDataMaxLeng(StringSavedArray, StringSlots);
    ArrayDataMaxLeng(IntSavedArray, IntSlots);
    ArrayDataMaxLeng(FlotSavedArray, FloatSlots);
    ArrayDataMaxLeng(BoolSavedArray, BoolWords);
}

std::string MVRLoaclData::ToJson() const {
    Json dic = Json::object();
    // The map iterates in key order and the JSON type keeps insertion order, so an unchanged
    // record gives the same text each time.
    for (const auto& [k, v] : dataDic) dic[k] = v;
    Json strings = Json::array();
    // An unset slot is written as null and an empty text as "", so the two stay distinct after a
    // reload.
    for (const auto& s : StringSavedArray) strings.push_back(s ? Json(*s) : Json(nullptr));
    Json root = Json::object();
    root["dataDic"] = std::move(dic);
    root["StringSavedArray"] = std::move(strings);
    root["IntSavedArray"] = IntSavedArray;
    root["FlotSavedArray"] = FlotSavedArray;
    root["BoolSavedArray"] = BoolSavedArray;
    // Text that is not UTF-8 is written with replacement characters rather than failing the save.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool MVRLoaclData::FromJson(const std::string& text, MVRLoaclData& out, std::string& error, std::vector<std::string>& problems) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Reached only once the text is known to be an object, so on a false answer `out` is
    // untouched.
    out = MVRLoaclData{};
    out.dataDic.clear();
    // A record without this member is accepted silently, unlike a missing array, which is
    // reported.
    if (auto it = root.find("dataDic"); it != root.end() && !it->is_null()) {
        if (!it->is_object()) {
            problems.push_back("dataDic 不是对象");
        } else {
            for (const auto& [k, v] : it->items()) {
                if (v.is_string()) out.dataDic[k] = v.get<std::string>();
                else problems.push_back("dataDic[" + k + "] 不是字符串");
            }
        }
    }
    ReadArray(root, "StringSavedArray", out.StringSavedArray, StringSlots, problems, ReadString);
    ReadArray(root, "IntSavedArray", out.IntSavedArray, IntSlots, problems, ReadInt);
    ReadArray(root, "FlotSavedArray", out.FlotSavedArray, FloatSlots, problems, ReadFloat);
    ReadArray(root, "BoolSavedArray", out.BoolSavedArray, BoolWords, problems, ReadInt);
    return true;
}

} // namespace Proj_ylm
