#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Proj_ylm {

/// The player's saved record: fixed-size slot arrays addressed by the slot enumerations and a
/// free key-value map. Its JSON form has exactly these five members, in this order.
struct MVRLoaclData {
    static constexpr int StringSlots = 30;
    static constexpr int IntSlots = 200;
    static constexpr int FloatSlots = 100;
    static constexpr int BoolWords = 20;
    /// A word with every flag bit (0 to 29) and bit 30 set, as a new record holds.
    static constexpr std::int32_t AllTrueWord = 2147483647;

    std::map<std::string, std::string> dataDic;                      ///< free entries
    std::vector<std::optional<std::string>> StringSavedArray = std::vector<std::optional<std::string>>(StringSlots);  ///< null = unset
    std::vector<std::int32_t> IntSavedArray = std::vector<std::int32_t>(IntSlots);
    std::vector<float> FlotSavedArray = std::vector<float>(FloatSlots);
    std::vector<std::int32_t> BoolSavedArray = std::vector<std::int32_t>(BoolWords);  ///< 30 flags per word

    /// First-start defaults: flags 0 to 149 true, music and sound at full volume, no currency.
    void InitInfo();
    /// Grows every slot array that is shorter than its slot count, keeping the old values in place.
    void CheckArrMax();
    /// Replaces a shorter array by one of `length` holding the old elements first.
    template <class T>
    static void ArrayDataMaxLeng(std::vector<T>& array, std::size_t length) {
        if (array.size() < length) array.resize(length);
    }

    /// The JSON text of the record.
    std::string ToJson() const;
    /// Reads a record from JSON text. Answers false (and `error`) when the text is no JSON object;
    /// otherwise every readable member and slot is kept, and each unreadable one is listed in
    /// `problems` and left at its default.
    static bool FromJson(const std::string& text, MVRLoaclData& out, std::string& error, std::vector<std::string>& problems);
};

} // namespace Proj_ylm
