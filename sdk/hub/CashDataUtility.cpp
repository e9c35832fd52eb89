/*
 * Keeps two records in memory, one for the current game and one shared by all games, and moves
 * them to and from JSON files in the user-data folder. LoadCashData fills both through LoadOne,
 * which also deals with damaged files; callers then edit the records in place through the
 * references that SDKCashData and SDKGlobalCashData return. An edit reaches the disk only when the
 * matching save method runs. The field lists in the headers drive both writing and reading, so a
 * member added there is handled in both directions.
 */
#include "sdk/hub/CashDataUtility.h"

#include "framework/data/AppSetting.h"
#include "framework/data/FileManager.h"
#include "framework/data/GamePath.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/LocalClock.h"
#include "framework/kernel/TimeHelper.h"
#include "sdk/hub/SdkFile.h"
#include "sdk/hub/SdkJson.h"

#include <sys/random.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace Sdk {

using GameFramework::CLog;
using Json = nlohmann::ordered_json;

namespace {

CashData g_cash;
GlobalCashData g_global;
bool g_loaded = false;

// Read fields of one record: a missing member keeps its initial value, a member of the wrong
// type rejects the whole text.
template <class Record>
void ReadMember(const Json& object, const char* name, Record& field) {
    auto it = object.find(name);
    if (it == object.end()) return;
    SdkJson::Read(*it, name, field);
}

std::string RandomHex32() {
    std::array<unsigned char, 16> bytes{};
    // The kernel's generator: the source OpenSSL seeds from, without starting OpenSSL's own at boot.
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("no random bytes");
    // A version-4 GUID, as the platform's GUIDs are.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // Forces the top two bits to 10, the variant mark of a standard GUID: 0xFF becomes 0xBF and
    // 0x00 becomes 0x80.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string hex;
    // Two hex digits and the terminating zero that snprintf writes.
    char part[3];
    for (unsigned char b : bytes) {
        std::snprintf(part, sizeof part, "%02x", b);
        hex += part;
    }
    return hex;
}

// Reads one cache file into `record`: missing leaves it, damaged resets it and keeps the file aside.
template <class Record, class Parse>
void LoadOne(const std::string& path, Record& record, const char* badLog, const char* readLog, Parse parse) {
    SdkFile::Result file = SdkFile::Read(path, CashDataUtility::MaxFileBytes);
    if (file.state == SdkFile::State::Missing) return;
    std::string text(file.bytes.begin(), file.bytes.end());
    if (file.state == SdkFile::State::Read) {
        try {
            // An empty file counts as a fresh record, not as damage, so it is neither logged as
            // bad nor moved aside. A throwing parse leaves `record` unassigned and continues below
            // with its reason.
            record = text.empty() ? Record{} : parse(text);
            CLog::SDKLog(readLog + text);
            return;
        } catch (const std::exception& e) {
            file.reason = e.what();
        }
    }
    // Reached both when the file could not be read and when its text could not be mapped;
    // `file.reason` tells the two apart in the warning.
    CLog::SDKLog(badLog + SdkJson::Shortened(text));
    CLog::Warning("SDK缓存文件无法读取，已移为.bad：" + path + " " + file.reason);
    record = Record{};
    SdkFile::KeepAside(path);
}

void SaveText(const std::string& path, const std::string& json) {
    try {
        GameFramework::FileManager::Instance()->SaveFile(path, json);
    } catch (const std::exception& e) {
        // The record stays in memory; the next save tries again.
        CLog::Error("SDK缓存文件写入失败：" + path + " " + e.what());
    }
}

} // namespace

// Searches linearly and returns a pointer into the vector, so the caller can raise `count`
// directly. For id 7 in an empty list it appends {7, 0} and returns that entry. A later append may
// reallocate the vector, so the pointer must not be kept across calls.
GuideCashData* CashData::GetGuideCashData(int guideId, std::vector<GuideCashData>* list) {
    if (!list) return nullptr;
    for (GuideCashData& entry : *list)
        if (entry.guideId == guideId) return &entry;
    list->push_back({guideId, 0});
    return &list->back();
}

CashData& CashDataUtility::SDKCashData() { return g_cash; }
GlobalCashData& CashDataUtility::SDKGlobalCashData() { return g_global; }

// The path is rebuilt from the current game name on each call, so a load and a save reach the same
// file only while that name stays the same.
std::string CashDataUtility::CashDataPath() {
    return GameFramework::GamePath::Instance().UserDataPath() + GameFramework::AppSetting::GetMineGameName() + std::string(CashDataFileName);
}

std::string CashDataUtility::GlobalCashDataPath() {
    return GameFramework::GamePath::Instance().UserDataPath() + std::string(GlobalCashDataFileName);
}

std::string CashDataUtility::ToJson(const CashData& data) {
    Json json = Json::object();
#define SDK_WRITE_MEMBER(Type, Name) json[#Name] = SdkJson::Write(data.Name);
    SDK_CASH_DATA_FIELDS(SDK_WRITE_MEMBER)
    return json.dump();
}

std::string CashDataUtility::ToJson(const GlobalCashData& data) {
    Json json = Json::object();
    SDK_GLOBAL_CASH_DATA_FIELDS(SDK_WRITE_MEMBER)
#undef SDK_WRITE_MEMBER
    return json.dump();
}

CashData CashDataUtility::CashDataFromJson(std::string_view text) {
    const Json json = SdkJson::ParseObject(text);
    CashData data;
#define SDK_READ_MEMBER(Type, Name) ReadMember(json, #Name, data.Name);
    SDK_CASH_DATA_FIELDS(SDK_READ_MEMBER)
    return data;
}

GlobalCashData CashDataUtility::GlobalCashDataFromJson(std::string_view text) {
    const Json json = SdkJson::ParseObject(text);
    GlobalCashData data;
    SDK_GLOBAL_CASH_DATA_FIELDS(SDK_READ_MEMBER)
#undef SDK_READ_MEMBER
    return data;
}

bool CashDataUtility::IsLoaded() { return g_loaded; }

void CashDataUtility::LoadCashData() {
    // Set before the files are read: it records that a load was started, even if both files turn
    // out missing or damaged.
    g_loaded = true;
    LoadOne(CashDataPath(), g_cash, "CashData数据异常：", "读取SDK数据:", [](const std::string& t) { return CashDataFromJson(t); });
    LoadOne(GlobalCashDataPath(), g_global, "GlobalCashData数据异常：", "读取SDK全局数据:",
            [](const std::string& t) { return GlobalCashDataFromJson(t); });
    // Runs after the shared file was loaded, so a stored id wins. A new id lives only in memory
    // until SaveGlobalCashData writes it.
    if (!g_global.dev_id || g_global.dev_id->empty()) {
        const auto now = GameFramework::TimeHelper::ToTimestampLong(GameFramework::LocalClock::Now());
        g_global.dev_id = RandomHex32() + std::to_string(now);
    }
}

void CashDataUtility::SaveCashData() {
    const std::string json = ToJson(g_cash);
    CLog::SDKLog("缓存SDK数据:" + json);
    SaveText(CashDataPath(), json);
}

void CashDataUtility::SaveGlobalCashData() {
    const std::string json = ToJson(g_global);
    CLog::SDKLog("缓存SDK全局数据:" + json);
    SaveText(GlobalCashDataPath(), json);
}

// Clears memory only; the files stay, and the next LoadCashData reads them again.
void CashDataUtility::Reset() {
    g_cash = {};
    g_global = {};
    g_loaded = false;
}

} // namespace Sdk
