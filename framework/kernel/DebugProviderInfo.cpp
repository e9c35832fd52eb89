/*
 * Orders provider records by bundle name and converts them to and from JSON. Compare decodes both
 * names from UTF-8 into UTF-16 code units and stops at the first difference. ToJson and FromJson
 * use the same five keys, so a new field has to go into both.
 */
#include "framework/kernel/DebugProviderInfo.h"

#include "framework/kernel/JsonRead.h"

#include <cstddef>
#include <string_view>

namespace GameFramework {

namespace {

/// Next code point of UTF-8 text at `i`; a byte that starts no valid sequence stands for itself.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the sequence length; 0 marks a continuation byte or an
    // invalid lead.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return lead;
    }
    // The shift leaves just the payload bits of the lead. E4 BD A0 has length 3, so the mask is
    // 0x0F and cp goes 0x4, 0x13D, 0x4F60.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

/// UTF-16 code units of a code point: one, or a surrogate pair.
int Utf16Units(char32_t cp, char16_t units[2]) {
    if (cp < 0x10000) {
        units[0] = static_cast<char16_t>(cp);
        return 1;
    }
    // For U+1F600 the remainder is 0xF600, which gives the pair D83D DE00.
    cp -= 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (cp >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    return 2;
}

// Comparing bytes would order some names differently: U+1F600 sorts before U+FF21 here because its
// first unit is D83D, while its UTF-8 bytes sort after.
int CompareOrdinal(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    char16_t ua[2];
    char16_t ub[2];
    int na = 0;
    int nb = 0;
    int pa = 0;
    int pb = 0;
    while (true) {
        // A new code point is decoded only when the units of the last one are used up, so a pair
        // on one side can be matched against single units on the other.
        if (pa == na && i < a.size()) {
            na = Utf16Units(NextCodePoint(a, i), ua);
            pa = 0;
        }
        if (pb == nb && j < b.size()) {
            nb = Utf16Units(NextCodePoint(b, j), ub);
            pb = 0;
        }
        const bool endA = pa == na;
        const bool endB = pb == nb;
        // Still having no unit after the refill means the string has ended; a proper prefix sorts
        // first.
        if (endA || endB) return endA == endB ? 0 : (endA ? -1 : 1);
        if (ua[pa] != ub[pb]) return static_cast<int>(ua[pa]) - static_cast<int>(ub[pb]);
        ++pa;
        ++pb;
    }
}

} // namespace

int DebugProviderInfo::Compare(const DebugProviderInfo& a, const DebugProviderInfo& b) {
    return CompareOrdinal(a.BundleName, b.BundleName);
}

nlohmann::ordered_json DebugProviderInfo::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["BundleName"] = BundleName;
    json["DependCount"] = DependCount;
    json["SpawnTime"] = SpawnTime;
    json["RefCount"] = RefCount;
    json["Status"] = Status;
    return json;
}

// The dependency list is not restored, so DependCount may be non-zero while DependBundleInfos is
// empty.
DebugProviderInfo DebugProviderInfo::FromJson(const nlohmann::ordered_json& json) {
    constexpr std::string_view record = "DebugProviderInfo";
    detail::RequireObject(json, record);
    DebugProviderInfo info;
    detail::ReadString(json, record, "BundleName", info.BundleName);
    detail::ReadInt(json, record, "DependCount", info.DependCount);
    detail::ReadString(json, record, "SpawnTime", info.SpawnTime);
    detail::ReadInt(json, record, "RefCount", info.RefCount);
    detail::ReadInt(json, record, "Status", info.Status);
    return info;
}

} // namespace GameFramework
