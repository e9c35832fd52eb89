/*
 * Turns platform answers and the SDK's two enciphered files into data for the game. JSON answers
 * are logged through LogSafe and parsed by Read, with null or an empty list for text of the wrong
 * kind. Login and goods pass between structs and JSON, then through XXTEA to disk; a file that
 * cannot be read, deciphered or mapped is moved aside and counts as absent. The platform's user
 * text is not JSON but "key=value" pairs. Its reader and the login JSON functions share the field
 * list GF_LOGIN_USER_FIELDS, so a field added there reaches them all.
 */
#include "sdk/hub/Util.h"

#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/data/FileManager.h"
#include "framework/data/GamePath.h"
#include "framework/data/JsonReader.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/kernel/CLog.h"
#include "sdk/hub/SdkDefine.h"
#include "sdk/hub/SdkFile.h"
#include "sdk/hub/SdkJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace Sdk {

using GameFramework::JsonDataPtr;

namespace {

// Account data the answers may carry; their values never reach a log.
constexpr std::array kAccountWords{"user", "name", "pass", "pwd", "token", "account", "openid", "unionid", "phone", "mail",
                                   "nick", "secret", "session"};

// Matches a word anywhere in the key, whatever its case, so "userName" is caught and so is a
// harmless "gameName". LogSafe also passes a whole text through it. The key is taken by value
// because it is lowered in place.
bool IsAccountKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(kAccountWords.begin(), kAccountWords.end(), [&](const char* word) { return key.find(word) != std::string::npos; });
}

// Changes the tree in place and walks down through objects and arrays: {"level":3,"token":"abc"}
// becomes {"level":3,"token":"***"}.
void Redact(nlohmann::json& node) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if (IsAccountKey(key) && !value.is_structured())
                value = "***";
            else
                Redact(value);
        }
    } else if (node.is_array()) {
        for (auto& element : node) Redact(element);
    }
}

// A result the reader marks as cut loses its root, so callers treat it like text that could not be
// read.
GameFramework::JsonReadResult Read(std::string_view data) {
    auto result = GameFramework::JsonReader::Read(data);
    if (result.cut) result.root = nullptr;
    return result;
}

} // namespace

namespace {
// Deepest bracket nesting of a JSON text, counted outside strings.
int NestingDepth(std::string_view data) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : data) {
        if (inString) {
            // An escape covers just the next character: after two backslashes a quote ends the
            // string, after one it does not. Brackets inside a string do not count, so {"a":"[["}
            // has depth 1.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
// A text nested exactly 64 deep is still shown; 65 is the first depth that is not.
constexpr int kMaxLoggedDepth = 64;
} // namespace

std::string Util::LogSafe(std::string_view data) {
    // Redaction and writing recurse: a text nested deeper than any answer is not shown.
    if (NestingDepth(data) > kMaxLoggedDepth) return "(" + std::to_string(data.size()) + " bytes not shown)";
    // Parsing without exceptions leaves a discarded value for bad text. That and a bare scalar
    // skip the redaction and meet the word search over the whole text below: "user=ann" is logged
    // as "(8 bytes not shown)".
    nlohmann::json parsed = nlohmann::json::parse(data, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_structured()) {
        Redact(parsed);
        return parsed.dump();
    }
    // Unreadable here: shown only when no account key name appears in it.
    return IsAccountKey(std::string(data)) ? "(" + std::to_string(data.size()) + " bytes not shown)" : std::string(data);
}

// Null stands for unreadable text and for valid JSON that is not an object, so callers need one
// check for both.
JsonDataPtr Util::DataParse(std::string_view data) {
    engine::Debug::Log("get callback data: " + LogSafe(data));
    JsonDataPtr root = Read(data).root;
    return root && root->Type() == "object" ? root : nullptr;
}

std::vector<JsonDataPtr> Util::DataParses(std::string_view data) {
    engine::Debug::Log("DataParses:get callback data: " + LogSafe(data));
    std::vector<JsonDataPtr> list;
    JsonDataPtr root = Read(data).root;
    if (!root || root->Type() != "array") return list;
    // An element that is not an object is kept as null, so positions still match the answer:
    // [{},5] gives two entries, the second null. Callers must check each entry.
    for (const JsonDataPtr& element : root->GetList().value_or(std::vector<JsonDataPtr>{}))
        list.push_back(element && element->Type() == "object" ? element : nullptr);
    return list;
}

// A null map, a missing member and an empty text all give the empty string, so a caller cannot
// tell them apart.
std::string Util::GetText(const JsonDataPtr& map, std::string_view key) {
    if (!map) return {};
    JsonDataPtr value = map->Get(std::string(key));
    return value ? value->ToString() : std::string();
}

// ---- Stored login and owned goods ------------------------------------------------------------

namespace {

using Json = nlohmann::ordered_json;
using GameFramework::CLog;
using GameFramework::LoginUserData;

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// The deciphered text of an enciphered SDK file, or none (missing, or damaged and moved aside).
// `parse` checks the text and throws for one it cannot map; the file is then damaged too.
template <class Parse>
std::optional<std::string> ReadEnciphered(const std::string& path, const char* what, Parse parse) {
    // A missing file is normal, for example before the first save, so it returns without a warning
    // and nothing is moved.
    SdkFile::Result file = SdkFile::Read(path, Util::MaxFileBytes);
    if (file.state == SdkFile::State::Missing) return std::nullopt;
    // A Damaged result skips this block and keeps the reason SdkFile gave; an error from
    // deciphering or from parse puts its own text there. Both then reach the warning below.
    if (file.state == SdkFile::State::Read) {
        try {
            const std::vector<std::uint8_t> plain = GameFramework::XXTEAHelper::Decrypt(file.bytes, SdkDefine::FileKey);
            std::string text(plain.begin(), plain.end());
            // An empty plain text is not damage: it is returned unparsed, and the readers test for
            // it.
            if (!text.empty()) parse(text);
            return text;
        } catch (const std::exception& e) {
            file.reason = e.what();
        }
    }
    CLog::Warning(std::string(what) + "文件无法读取，已移为.bad：" + path + " " + file.reason);
    // With the file out of the way the next read finds it missing, so the same damage is not
    // reported again.
    SdkFile::KeepAside(path);
    return std::nullopt;
}

// A failure while enciphering or saving is logged and goes no further, so the caller carries on
// without learning of it.
void WriteEnciphered(const std::string& path, std::string_view json) {
    try {
        GameFramework::FileManager::Instance()->SaveBytes(path, GameFramework::XXTEAHelper::Encrypt(BytesOf(json), SdkDefine::FileKey));
    } catch (const std::exception& e) {
        CLog::Error("SDK文件写入失败：" + path + " " + e.what());
    }
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " a b " first is 1 and last is 3, so the length is 3 and the inner space stays.
    return std::string(text.substr(first, last - first + 1));
}

// A piece of the user text starts a new pair when the part before its first "=" is a bare key.
bool IsKey(std::string_view key) {
    if (key.empty()) return false;
    // Taking the characters as unsigned char matters: isalnum is undefined for the negative values
    // that bytes of non-ASCII text can have.
    return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

std::string Util::LoginFilePath() { return GameFramework::GamePath::Instance().UserDataPath() + std::string(LoginFileName); }

// The game's name is part of this path but not of the login path, so the goods are stored per game
// and the login once per user-data folder.
std::string Util::CommodityFilePath() {
    return GameFramework::GamePath::Instance().UserDataPath() + GameFramework::AppSetting::GetMineGameName() + std::string(CommodityFileName);
}

// The field list expands the macro into one statement per field, and #Name makes the field's own
// name the JSON member. Renaming a field therefore changes the file format. Fields marked Secret
// are left out of the text.
std::string Util::LoginUserToJson(const LoginUserData& user) {
    Json json = Json::object();
#define SDK_WRITE_USER(Name, Secret) \
    if (!(Secret)) json[#Name] = user.Name;
    GF_LOGIN_USER_FIELDS(SDK_WRITE_USER)
#undef SDK_WRITE_USER
    return json.dump();
}

// Unknown members are ignored, absent ones leave the field at its default, and Secret ones are
// skipped even if the text has them. A member of the wrong type throws, which makes ReadEnciphered
// treat the file as damaged.
LoginUserData Util::LoginUserFromJson(std::string_view text) {
    const Json json = SdkJson::ParseObject(text);
    LoginUserData user;
#define SDK_READ_USER(Name, Secret) \
    if (auto it = json.find(#Name); !(Secret) && it != json.end()) SdkJson::Read(*it, #Name, user.Name);
    GF_LOGIN_USER_FIELDS(SDK_READ_USER)
#undef SDK_READ_USER
    return user;
}

// The text is mapped twice: first inside ReadEnciphered, where a failure still moves the file
// aside, then below to build the result from text known to map. The first pass also notes secret
// members. No file, a damaged one and an empty text all give null.
std::unique_ptr<LoginUserData> Util::ReadLoginUserInfo() {
    bool heldSecret = false;
    const auto text = ReadEnciphered(LoginFilePath(), "登录用户", [&](const std::string& t) {
        LoginUserFromJson(t);
        // Parsed again as raw JSON because LoginUserFromJson skips secret members without
        // reporting them.
        const Json json = SdkJson::ParseObject(t);
#define SDK_HAS_SECRET(Name, Secret) \
    if ((Secret) && json.contains(#Name)) heldSecret = true;
        GF_LOGIN_USER_FIELDS(SDK_HAS_SECRET)
#undef SDK_HAS_SECRET
    });
    if (!text || text->empty()) return nullptr;
    auto user = std::make_unique<LoginUserData>(LoginUserFromJson(*text));
    // A file of an earlier version held secrets: it is written again without them.
    if (heldSecret) SaveLoginUserInfo(*user);
    return user;
}

void Util::SaveLoginUserInfo(const LoginUserData& user) { WriteEnciphered(LoginFilePath(), LoginUserToJson(user)); }

// The error-code overload of remove does not throw, and an absent file is no error.
void Util::DeleteLoginInfo() {
    std::error_code ignored;
    std::filesystem::remove(LoginFilePath(), ignored);
}

// The ordered JSON type keeps the members in the order assigned here. No goods gives "[]", which
// reads back as an empty list.
std::string Util::CommodityToJson(const std::vector<Commodity>& goods) {
    Json list = Json::array();
    for (const Commodity& good : goods) {
        Json row = Json::object();
        row["GameKey"] = good.GameKey;
        row["productType"] = good.productType;
        row["state"] = good.state;
        row["dataTime"] = good.dataTime;
        list.push_back(std::move(row));
    }
    return list.dump();
}

// One bad row throws for the whole list, so ReadCommodityInfo never returns part of a file. A row
// lacking a member keeps the default for it.
std::vector<Commodity> Util::CommodityFromJson(std::string_view text) {
    const Json json = SdkJson::ParseArray(text);
    std::vector<Commodity> goods;
    goods.reserve(json.size());
    for (const Json& row : json) {
        if (!row.is_object()) throw std::runtime_error("a commodity is not an object");
        Commodity good;
        if (auto it = row.find("GameKey"); it != row.end()) SdkJson::Read(*it, "GameKey", good.GameKey);
        if (auto it = row.find("productType"); it != row.end()) SdkJson::Read(*it, "productType", good.productType);
        if (auto it = row.find("state"); it != row.end()) SdkJson::Read(*it, "state", good.state);
        if (auto it = row.find("dataTime"); it != row.end()) SdkJson::Read(*it, "dataTime", good.dataTime);
        goods.push_back(std::move(good));
    }
    return goods;
}

std::vector<Commodity> Util::ReadCommodityInfo() {
    // This first mapping is only a check and its list is dropped; it has to run here so that a
    // failure moves the file aside.
    const auto text = ReadEnciphered(CommodityFilePath(), "已购商品", [](const std::string& t) { CommodityFromJson(t); });
    if (!text || text->empty()) return {};
    return CommodityFromJson(*text);
}

void Util::SaveCommodityInfo(const std::vector<Commodity>& goods) { WriteEnciphered(CommodityFilePath(), CommodityToJson(goods)); }

void Util::DeleteCommodityInfo() {
    std::error_code ignored;
    std::filesystem::remove(CommodityFilePath(), ignored);
}

// Neither step reports a failed removal, so trouble with the goods file does not keep the login
// file from being removed.
void Util::DeleteSDKCashInfo() {
    DeleteCommodityInfo();
    DeleteLoginInfo();
}

// ---- The platform's user text -----------------------------------------------------------------

std::optional<std::map<std::string, std::string>> Util::DataParseUserInfo(std::string_view text) {
    try {
        while (!text.empty() && text.front() == '{') text.remove_prefix(1);
        while (!text.empty() && text.back() == '{') text.remove_suffix(1);
        while (!text.empty() && text.front() == '}') text.remove_prefix(1);
        while (!text.empty() && text.back() == '}') text.remove_suffix(1);
        // Take "{nick=a,b, id=7}": without braces its pieces are "nick=a", "b" and " id=7". The
        // second has no key and joins the open value, giving nick "a,b" and id "7". A comma
        // followed by a bare word and "=" does start a new pair, even if it was meant as part of a
        // value.
        std::map<std::string, std::string> pairs;
        std::string key, value;
        bool open = false;
        auto close = [&] {
            // emplace does not overwrite, so of a repeated key the first value stays: "id=1,id=2"
            // gives "1".
            if (open) pairs.emplace(key, value);
            open = false;
        };
        std::size_t start = 0;
        // The "<=" lets an empty last piece through: in "a=1," start reaches 4, the text's size,
        // and the value becomes "1,". After the last piece start is size + 1, which ends the loop.
        while (start <= text.size()) {
            std::size_t comma = text.find(',', start);
            if (comma == std::string_view::npos) comma = text.size();
            const std::string_view piece = text.substr(start, comma - start);
            const std::size_t equals = piece.find('=');
            // Only the key is trimmed, which removes the space after a comma; the value keeps its
            // spaces. Only the first "=" splits, so "a=b=c" gives a the value "b=c".
            const std::string pieceKey = equals == std::string_view::npos ? std::string() : Trim(piece.substr(0, equals));
            if (equals != std::string_view::npos && IsKey(pieceKey)) {
                close();
                key = pieceKey;
                value = std::string(piece.substr(equals + 1));
                open = true;
            } else if (open) {
                // The value itself held a ",".
                value += ',';
                value += piece;
            }
            start = comma + 1;
        }
        // The loop stores a pair only when the next key begins, so the last one has to be stored
        // here.
        close();
        return pairs;
    } catch (const std::exception& e) {
        CLog::Error(std::string("解析登陆用户数据时发生错误") + "异常信息:" + e.what());
        return std::nullopt;
    }
}

// Null comes only from an empty text or an exception while splitting. A text without pairs gives a
// user with all fields at their defaults, so callers must check the fields they need.
std::unique_ptr<LoginUserData> Util::ResolveUserInfo(std::string_view text) {
    if (text.empty()) {
        CLog::SDKLog("Login:用户数据解析失败，用户数据为空");
        return nullptr;
    }
    const auto pairs = DataParseUserInfo(text);
    if (!pairs) {
        CLog::SDKLog("Login:用户数据解析失败，DataParseUserInfo返回的集合为空！");
        return nullptr;
    }
    auto user = std::make_unique<LoginUserData>();
// Secret is not consulted here, unlike in the file mapping: the user in memory carries the secret
// fields, and LoginUserToJson drops them on saving.
#define SDK_RESOLVE_USER(Name, Secret) \
    if (auto it = pairs->find(#Name); it != pairs->end()) user->Name = it->second;
    GF_LOGIN_USER_FIELDS(SDK_RESOLVE_USER)
#undef SDK_RESOLVE_USER
    return user;
}

} // namespace Sdk
