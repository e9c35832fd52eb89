#pragma once

#include "framework/data/JsonData.h"
#include "sdk/iap/Commodity.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

/// Reading of the app's answers: one JSON text per message.
class Util {
public:
    Util() = delete;

    /// The answer as a JSON object, or null when it is not one (invalid or cut text, an array, a
    /// bare value). Receivers read null as an object without keys. Logs the text with account
    /// values (user texts, passwords, tokens) left out.
    static GameFramework::JsonDataPtr DataParse(std::string_view data);
    /// The answer as a list: each element an object or null in its place; a text that is not a
    /// JSON array gives an empty list.
    static std::vector<GameFramework::JsonDataPtr> DataParses(std::string_view data);
    /// The reading rule of every answer key: present, its value's text (texts as they are,
    /// numbers in decimal, booleans "True"/"False"); absent (or a null map), the empty text.
    static std::string GetText(const GameFramework::JsonDataPtr& map, std::string_view key);
    /// `data` as the log shows it: the values of account keys replaced by "***".
    static std::string LogSafe(std::string_view data);

    // Owned non-consumable goods (held in memory until the stored file is built)
    static std::vector<Commodity> ReadCommodityInfo();
    static void SaveCommodityInfo(const std::vector<Commodity>& goods);
    static void DeleteCommodityInfo();
};

} // namespace Sdk
