/*
 * Answers which server domains a game, an SDK service or the publisher's privacy page uses, from a
 * JSON table bundled with the app. LoadDomainCongfig must run first: it sets the in-use flag from
 * the platform mode, parses the text into a new table and swaps it in on success. The lookups then
 * read that shared table. The SDK and privacy lookups check the flag before the table, while the
 * game lookup needs only the table. Failures are logged and come back as empty text or null
 * instead of an exception.
 */
#include "sdk/hub/DomainIsolationMgr.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "sdk/hub/SdkJson.h"

#include <array>
#include <stdexcept>

namespace Sdk {

using GameFramework::CLog;
using Json = SdkJson::Json;

namespace {

template <class T>
void Member(const Json& object, const char* name, T& field) {
    if (auto it = object.find(name); it != object.end()) SdkJson::Read(*it, name, field);
}

// Treats an absent member and a JSON null alike, as null, so an optional section can be skipped; a
// member of the wrong kind throws. The returned pointer refers into `object` and is valid only
// while that document lives.
const Json* ObjectMember(const Json& object, const char* name, const char* wanted) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    if ((std::string(wanted) == "object" && !it->is_object()) || (std::string(wanted) == "array" && !it->is_array()))
        throw std::runtime_error(std::string("member ") + name + " is not an " + wanted);
    return &*it;
}

// The enum value is the index into this array, so both must keep the same order: remotecfg is 2
// and names[2] is "remotecfg". A value past the end gives empty text, and a negative one becomes a
// huge index and does the same.
const char* BizName(XYXSDKBiz biz) {
    static constexpr std::array names{"adscfg",    "Event", "remotecfg",    "pay",   "rn",     "feedback", "codeman",
                                      "bestword",  "bvcfg", "datatrack",    "announcement", "utils", "utils4", "adsreport"};
    const auto i = static_cast<std::size_t>(biz);
    return i < names.size() ? names[i] : "";
}

std::string Text(const std::optional<std::string>& value) { return value.value_or(std::string()); }

} // namespace

// Fills a local record and returns it only when the whole text was mapped. One malformed row
// throws and rejects the complete file, so callers never see a half-filled table.
GameDonmainInfo DomainIsolationMgr::Parse(const std::string& text) {
    const Json json = SdkJson::ParseObject(text);
    GameDonmainInfo info;
    Member(json, "group", info.group);
    if (const Json* publish = ObjectMember(json, "publish", "object")) {
        Member(*publish, "keyword", info.publish.keyword);
        Member(*publish, "name", info.publish.name);
        Member(*publish, "domain", info.publish.domain);
    }
    if (const Json* games = ObjectMember(json, "game", "array")) {
        for (const Json& row : *games) {
            if (!row.is_object()) throw std::runtime_error("a game entry is not an object");
            GameDonmainInfo::Game game;
            Member(row, "game_key", game.game_key);
            if (const Json* domains = ObjectMember(row, "domains", "array")) {
                for (const Json& d : *domains) {
                    if (!d.is_object()) throw std::runtime_error("a game domain is not an object");
                    GameDonmainInfo::Game::Domains entry;
                    Member(d, "biz", entry.biz);
                    Member(d, "domain", entry.domain);
                    Member(d, "port", entry.port);
                    Member(d, "protocol", entry.protocol);
                    game.domains.push_back(std::move(entry));
                }
            }
            info.game.push_back(std::move(game));
        }
    }
    if (const Json* sdk = ObjectMember(json, "sdk", "object")) {
        // The table is keyed by the member name in the file, which is what GetSDKDomain searches;
        // the `biz` inside the entry is only data.
        for (const auto& [key, value] : sdk->items()) {
            if (!value.is_object()) throw std::runtime_error("an SDK domain is not an object");
            GameDonmainInfo::SdkDomain entry;
            Member(value, "biz", entry.biz);
            Member(value, "domain", entry.domain);
            Member(value, "accelerate", entry.accelerate);
            Member(value, "ip", entry.ip);
            info.sdk[key] = std::move(entry);
        }
    }
    if (const Json* cdn = ObjectMember(json, "cdn", "object")) {
        for (const auto& [key, value] : cdn->items()) {
            if (!value.is_object()) throw std::runtime_error("a CDN domain is not an object");
            GameDonmainInfo::CDNDomain entry;
            Member(value, "cdn_key", entry.cdn_key);
            Member(value, "domain", entry.domain);
            info.cdn[key] = std::move(entry);
        }
    }
    return info;
}

void GameDonmainInfo::Log(int logLv) const {
    engine::Debug::Log("==========================当前游戏的域名信息=================================");
    engine::Debug::Log("当前域名组：" + group);
    engine::Debug::Log("隐私协议信息: 主体key[" + publish.keyword + "] 主体名称[" + publish.name + "] 域名[" + publish.domain + "]");
    for (const Game& g : game) {
        engine::Debug::Log("游戏[" + g.game_key + "]使用到如下[" + std::to_string(g.domains.size()) + "]个域名:");
        for (const Game::Domains& d : g.domains)
            engine::Debug::Log("游戏名称[" + g.game_key + "] 业务名称[" + d.biz + "] 域名[" + d.domain + "] 端口[" + std::to_string(d.port) +
                               "] 协议类型[" + d.protocol + "]");
    }
    // LoadDomainCongfig passes 1, so its log ends after the games; 0 or less adds the SDK services
    // and CDNs.
    if (logLv <= 0) {
        engine::Debug::Log("游戏使用到如下[" + std::to_string(sdk.size()) + "]个公共SDK域名:");
        for (const auto& [key, s] : sdk)
            engine::Debug::Log("SDK业务名[" + Text(s.biz) + "] 域名[" + Text(s.domain) + "] 加速[" + Text(s.accelerate) + "] Ip[" + Text(s.ip) + "]");
        engine::Debug::Log("游戏使用到如下[" + std::to_string(cdn.size()) + "]个云存储CDN:");
        for (const auto& [key, c] : cdn) engine::Debug::Log("CDNKey[" + c.cdn_key + "] 域名[" + c.domain + "]");
    }
    engine::Debug::Log("=============================================================================");
}

void DomainIsolationMgr::LoadDomainCongfig() {
    m_IsUse = false;
    if (!GameFramework::AppSetting::IsXYXNativeMode()) return;
    // The flag follows the platform mode, not the outcome of the load. After a failed first load
    // it is true with no table, and the lookups log an error and return nothing.
    m_IsUse = true;
    CLog::SDKLog("加载域名隔离文件");
    try {
        auto* asset = engine::Resources::Load<engine::TextAsset>(DomainFileName);
        if (!asset) throw std::runtime_error("resource Domain not found");
        CLog::SDKLog("完成加载域名隔离文件：" + asset->GetText());
        // Parsing finishes before the member is assigned, so an exception here leaves the earlier
        // table in place.
        auto info = std::make_shared<GameDonmainInfo>(Parse(asset->GetText()));
        m_DonmainInfo = info;
        info->Log(1);
    } catch (const std::exception& e) {
        CLog::Error("域名文件加载异常:" + std::string(e.what()));
    }
}

// Entries are tried in file order and the first match wins. If a matching game lacks the business,
// the search goes on to later entries with the same key, and there is no fallback from a named
// business to the default one.
std::string DomainIsolationMgr::GetGameDonmain(const std::string& gameKey, const std::string& bizKey) {
    const std::string biz = bizKey.empty() ? DefaultBiz : bizKey;
    if (!m_DonmainInfo) {
        CLog::Error("获取域名失败：域名信为空");
        return {};
    }
    for (const auto& game : m_DonmainInfo->game) {
        if (game.game_key != gameKey) continue;
        for (const auto& d : game.domains)
            if (d.biz == biz) return d.domain;
    }
    CLog::Error("未找到[" + gameKey + "]游戏对应[" + biz + "]业务的游戏域名");
    return {};
}

// The result has one element per requested key, in the same order, so callers can match them by
// position. An unlisted key yields empty text, while a listed service without a `domain` member
// yields a null element. A null result as a whole means that no lookup took place.
std::optional<std::vector<std::optional<std::string>>> DomainIsolationMgr::GetSDKDomain(const std::vector<std::string>& sdkBiz) {
    if (!m_IsUse) {
        CLog::SDKLog("当前渠道不支持框架控制域名隔离");
        return std::nullopt;
    }
    if (!m_DonmainInfo) {
        CLog::Error("获取SDK公共域名失败：域名信为空");
        return std::nullopt;
    }
    std::vector<std::optional<std::string>> domains;
    for (const std::string& key : sdkBiz) {
        auto it = m_DonmainInfo->sdk.find(key);
        if (it != m_DonmainInfo->sdk.end()) {
            domains.push_back(it->second.domain);
        } else {
            CLog::Error("未找到[" + key + "]公共SDK对应域名");
            domains.emplace_back(std::string());
        }
    }
    return domains;
}

// Turns the enum values into the file's keys and leaves the lookup to the text overload, so order
// and missing entries behave the same there.
std::optional<std::vector<std::optional<std::string>>> DomainIsolationMgr::GetSDKDomain(const std::vector<XYXSDKBiz>& sdkBizes) {
    if (!m_IsUse) {
        CLog::SDKLog("当前渠道不支持框架控制域名隔离");
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (XYXSDKBiz biz : sdkBizes) keys.emplace_back(BizName(biz));
    return GetSDKDomain(keys);
}

// Null means outside native mode or no table; a table whose file names no privacy domain gives
// empty text instead.
std::optional<std::string> DomainIsolationMgr::GetPubliish() {
    if (!m_IsUse) {
        CLog::SDKLog("当前渠道不支持框架控制域名隔离");
        return std::nullopt;
    }
    if (!m_DonmainInfo) {
        CLog::Error("获取主体隐私域名失败：域名信为空");
        return std::nullopt;
    }
    CLog::SDKLog("获取[" + m_DonmainInfo->publish.keyword + "]主体隐私域名[" + m_DonmainInfo->publish.domain + "]");
    return m_DonmainInfo->publish.domain;
}

// Releases the table, so a pointer obtained from DonmainInfo() must not be used afterwards.
void DomainIsolationMgr::Reset() {
    m_IsUse = false;
    m_DonmainInfo.reset();
}

} // namespace Sdk
