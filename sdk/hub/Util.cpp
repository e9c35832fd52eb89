#include "sdk/hub/Util.h"

#include "engine/log/Debug.h"
#include "framework/data/JsonReader.h"
#include "framework/kernel/CLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>

namespace Sdk {

using GameFramework::JsonDataPtr;

namespace {

// Account data the answers may carry; their values never reach a log.
constexpr std::array kAccountWords{"user", "name", "pass", "pwd", "token", "account", "openid", "unionid", "phone", "mail",
                                   "nick", "secret", "session"};

bool IsAccountKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(kAccountWords.begin(), kAccountWords.end(), [&](const char* word) { return key.find(word) != std::string::npos; });
}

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
constexpr int kMaxLoggedDepth = 64;
} // namespace

std::string Util::LogSafe(std::string_view data) {
    // Redaction and writing recurse: a text nested deeper than any answer is not shown.
    if (NestingDepth(data) > kMaxLoggedDepth) return "(" + std::to_string(data.size()) + " bytes not shown)";
    nlohmann::json parsed = nlohmann::json::parse(data, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_structured()) {
        Redact(parsed);
        return parsed.dump();
    }
    // Unreadable here: shown only when no account key name appears in it.
    return IsAccountKey(std::string(data)) ? "(" + std::to_string(data.size()) + " bytes not shown)" : std::string(data);
}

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
    for (const JsonDataPtr& element : root->GetList().value_or(std::vector<JsonDataPtr>{}))
        list.push_back(element && element->Type() == "object" ? element : nullptr);
    return list;
}

std::string Util::GetText(const JsonDataPtr& map, std::string_view key) {
    if (!map) return {};
    JsonDataPtr value = map->Get(std::string(key));
    return value ? value->ToString() : std::string();
}

namespace {
std::vector<Commodity> g_ownedGoods;
}

std::vector<Commodity> Util::ReadCommodityInfo() { return g_ownedGoods; }
void Util::SaveCommodityInfo(const std::vector<Commodity>& goods) { g_ownedGoods = goods; }
void Util::DeleteCommodityInfo() { g_ownedGoods.clear(); }

} // namespace Sdk
