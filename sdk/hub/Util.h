#pragma once

#include "framework/data/JsonData.h"
#include "framework/net/shared/LoginUserData.h"
#include "sdk/hub/Commodity.h"

#include <map>
#include <memory>
#include <optional>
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

    // Stored login and owned goods: enciphered JSON in the user-data folder. A file that cannot
    // be read (wrong key, cut, not JSON, wrong types, too large, a folder) is logged, moved aside
    // as name + ".bad" and reads as absent.
    static constexpr std::string_view LoginFileName = "LoginUserInfo.txt";
    static constexpr std::string_view CommodityFileName = "IapCommodity.txt";
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;
    static std::string LoginFilePath();
    static std::string CommodityFilePath();
    /// The stored user, or null. Secrets are never stored; a file written with them still loads
    /// (without them) and is written again without them.
    static std::unique_ptr<GameFramework::LoginUserData> ReadLoginUserInfo();
    static void SaveLoginUserInfo(const GameFramework::LoginUserData& user);
    static void DeleteLoginInfo();
    /// The owned goods; empty when there is no readable file.
    static std::vector<Commodity> ReadCommodityInfo();
    static void SaveCommodityInfo(const std::vector<Commodity>& goods);
    static void DeleteCommodityInfo();
    /// Deletes the commodity file, then the login file.
    static void DeleteSDKCashInfo();
    /// The JSON object of the stored login record (secrets left out).
    static std::string LoginUserToJson(const GameFramework::LoginUserData& user);
    /// The record of a stored login JSON text; throws std::exception for text it cannot map.
    static GameFramework::LoginUserData LoginUserFromJson(std::string_view text);
    static std::string CommodityToJson(const std::vector<Commodity>& goods);
    static std::vector<Commodity> CommodityFromJson(std::string_view text);

    // The platform's user text {key=value, key=value, ...}
    /// The keys and values of the text; the first occurrence of a key wins. A value runs up to
    /// the next ", key=" so that it may itself hold "," (and "="). Null on failure.
    static std::optional<std::map<std::string, std::string>> DataParseUserInfo(std::string_view text);
    /// The user of the text, every field empty when its key is absent; null for empty text.
    static std::unique_ptr<GameFramework::LoginUserData> ResolveUserInfo(std::string_view text);
};

} // namespace Sdk
