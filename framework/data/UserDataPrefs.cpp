/*
 * Keeps keyed records in memory, fills them from a JSON file at initialisation and writes them
 * back whole on save. The state sits in one static State; its store does not exist before OnInit,
 * so until then reads give defaults and writes do nothing. Reads go through Record, and the
 * setters meet in SetVariable, which changes one part of a record. OnSave serialises the records
 * in stored order and compares a digest with that of the last successful write to decide whether
 * to touch the file.
 */
#include "framework/data/UserDataPrefs.h"

#include "framework/data/DataCipher.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/FileManager.h"
#include "framework/data/GamePath.h"
#include "framework/data/LoginUserFolder.h"
#include "framework/data/MD5Utils.h"
#include "framework/data/UserData.h"
#include "framework/data/UserDataKey.h"
#include "framework/data/Utf8.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SdkServices.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <span>

namespace GameFramework {

namespace {

/// The records by key, and the keys in the order in which they were first stored.
struct Store {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, UserVariable, std::less<>> records;
    // Holds each key of `records` exactly once. Code that adds or removes a record must update
    // both, since Records looks the listed keys up with at(), which throws on a missing one.
    std::vector<std::string> order;

    // The pointer stays valid while other records are added, as map nodes do not move; erasing the
    // record ends it.
    UserVariable* Find(std::string_view key) {
        auto it = records.find(key);
        return it == records.end() ? nullptr : &it->second;
    }
    /// Stores the record, replacing one of the same key in its place.
    void Put(UserVariable record) {
        auto it = records.find(record.Key);
        if (it != records.end()) {
            it->second = std::move(record);
            return;
        }
        order.push_back(record.Key);
        // The key needs its own copy because the record is moved away in the same call.
        std::string key = record.Key;
        records.emplace(std::move(key), std::move(record));
    }
};

// `store` is empty until OnInit, which is different from a store without records: the first
// ignores writes, the second accepts them.
struct State {
    std::optional<Store> store;
    bool initialised = false;
    std::string lastSavedDigest;  ///< of the last text written successfully in this process
};

State& S() {
    static State state;
    return state;
}

const UserVariable* Record(std::string_view key) {
    auto& store = S().store;
    return store ? store->Find(key) : nullptr;
}

void ReportReadError(std::string_view what) {
    SdkServices::Get().Reportclient_error(UserDataPrefs::UserDataReadError, std::string(what));
}

} // namespace

std::string UserDataPrefs::FilePath() { return GamePath::Instance().UserDataPath() + std::string(FileName); }

// ---- Lifecycle

void UserDataPrefs::OnInit() {
    State& s = S();
    if (s.initialised) {
        CLog::FrameworkLog("UserDataPrefs已经初始化");
        return;
    }
    // Set before loading, so a failed load is not repeated by a later call; the store is created
    // first because Load puts its records there.
    s.initialised = true;
    s.store.emplace();
    // The login user id lives here, so the folder layout takes the user's folder from here.
    GamePath::SetUserIdSource(&LoginUserFolder::Current);
    Load();
}

bool UserDataPrefs::IsInitialised() { return S().initialised; }

void UserDataPrefs::Load() {
    std::string path;
    try {
        path = FilePath();
    } catch (const std::exception& e) {
        CLog::Error(std::string("UserDataPrefs: no user-data folder: ") + e.what());
        ReportReadError("数据解析失败");
        return;
    }
    FileManager* files = FileManager::Instance();
    std::error_code ec;
    // This overload reports through `ec` instead of throwing. A missing file may set `ec` too, so
    // the not_found type is tested ahead of it.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        ReportReadError("文件不存在");
        return;
    }
    std::string error;
    std::optional<UserData> data;
    if (ec) {
        error = ec.message();
    } else if (!std::filesystem::is_regular_file(status)) {
        // A folder where the file belongs would fail every save.
        error = "a folder or other non-file stands where the file belongs";
    } else {
        // Read errors, invalid UTF-8 and rejected JSON all end as an empty `data` with a reason,
        // so the handling below exists once.
        try {
            const std::string text = files->ReadFileText(path, true);
            if (Utf8::IsValid(text)) data = UserData::FromJson(text, error);
            else error = "the text is not valid UTF-8";
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!data) {
        CLog::Error("UserDataPrefs: cannot read " + path + ": " + error);
        ReportReadError("数据解析失败");
        // The settings in it are not lost to the next save, which would replace the file.
        DataCipher::KeepAsideBadFile(path, "UserDataParseError");
        return;
    }
    // Goes through Put, so for a repeated key the later record wins but keeps the first one's
    // place. Records with an empty key are dropped, matching SetVariable, which refuses such keys.
    for (UserVariable& record : data->UserDataList)
        if (!record.Key.empty()) S().store->Put(std::move(record));
}

void UserDataPrefs::OnSave() {
    if (DataManagerPool::IsSaveDisabled()) {
        CLog::Warning("UserDataPrefs数据存储功能被禁用了");
        return;
    }
    State& s = S();
    if (!s.store) return;

    UserData data;
    // The stored order makes equal content give equal text. Deleting a key and setting it again
    // moves it to the end, which changes the text and so the digest.
    data.UserDataList = Records();
    const std::string text = data.ToJson();
    const std::string digest = MD5Utils::MD5(text);
    // The comparison is with this process's last write, not with the file: Load does not set the
    // digest.
    if (digest == s.lastSavedDigest) {
        CLog::Log("UserData数据没有发生变化，不存储");
        return;
    }
    std::string path;
    bool written = false;
    try {
        path = FilePath();
        // A view of the bytes of `text` without a copy, so `text` has to outlive the save call.
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        written = FileManager::Instance()->SaveBytesSafely(path, bytes);
    } catch (const std::exception& e) {
        CLog::Error("UserDataPrefs: cannot prepare the folder of " + std::string(FileName) + ": " + e.what());
    }
    if (!written) {
        // The digest stays as it was, so the next save tries again.
        FileManager::Instance()->ShowSaveErrorToast();
        return;
    }
    // Recorded once the write has succeeded; setting it earlier would make the next save skip text
    // that did not reach the disk.
    s.lastSavedDigest = digest;

    std::string info = "空";
    // The report tells apart three cases: no login record, a record whose text is unset or empty,
    // and a usable id.
    if (const UserVariable* login = s.store->Find(UserDataKey::LoginUserID))
        info = login->StrVar && !login->StrVar->empty() ? *login->StrVar : "userId空";
    SdkServices::Get().ReportSaveUserData(info);
}

// Clears the initialised flag as well, so OnInit can load again. The id source given to GamePath
// stays registered.
void UserDataPrefs::Reset() { S() = State{}; }

// ---- Reading

int UserDataPrefs::GetInt(std::string_view key, int defaultValue) {
    // The default stands in for a missing record, not for an unset part: a key stored just by
    // SetString yields the IntVar its record holds.
    const UserVariable* record = Record(key);
    return record ? record->IntVar : defaultValue;
}

float UserDataPrefs::GetFloat(std::string_view key, float defaultValue) {
    const UserVariable* record = Record(key);
    return record ? record->FloatVar : defaultValue;
}

std::string UserDataPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const UserVariable* record = Record(key);
    // Here an unset part does matter: a record created by SetInt has no text, so the default is
    // returned.
    return record && record->StrVar ? *record->StrVar : std::string(defaultValue);
}

bool UserDataPrefs::HasKey(std::string_view key) { return Record(key) != nullptr; }

// Returns copies, so changing them does not affect the store.
std::vector<UserVariable> UserDataPrefs::Records() {
    std::vector<UserVariable> out;
    const auto& store = S().store;
    if (!store) return out;
    out.reserve(store->order.size());
    for (const std::string& key : store->order) out.push_back(store->records.at(key));
    return out;
}

// ---- Writing

void UserDataPrefs::SetInt(std::string_view key, int value) { SetVariable(key, value); }

void UserDataPrefs::SetFloat(std::string_view key, float value) {
    // A non-finite float in the file would make RecordOf throw and the whole file be rejected at
    // the next load.
    if (!std::isfinite(value)) {
        CLog::Error("UserDataPrefs: refused a non-finite float for key [" + std::string(key) + "]");
        return;
    }
    SetVariable(key, value);
}

void UserDataPrefs::SetString(std::string_view key, std::optional<std::string> value) {
    if (!value) return;
    SetVariable(key, std::move(*value));
}

// One record carries an integer, a float and a text under the same key; setting one leaves the
// other two as they were.
void UserDataPrefs::SetVariable(std::string_view key, Value value) {
    auto& store = S().store;
    if (!store || key.empty()) return;
    UserVariable* record = store->Find(key);
    if (!record) {
        // Put returns nothing, so the new record is looked up again to get a pointer into the map.
        store->Put(UserVariable{.Key = std::string(key)});
        record = store->Find(key);
    }
    // The alternative held by `value` selects the field; the text is moved rather than copied.
    std::visit(
        [record](auto&& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) record->IntVar = v;
            else if constexpr (std::is_same_v<V, float>) record->FloatVar = v;
            else record->StrVar = std::move(v);
        },
        std::move(value));
}

void UserDataPrefs::DeleteKey(std::string_view key) {
    auto& store = S().store;
    if (!store) return;
    auto it = store->records.find(key);
    if (it == store->records.end()) return;
    store->records.erase(it);
    // Without this the stale key would make at() in Records throw at the next save.
    std::erase(store->order, key);
}

// Leaves the digest in place, so the next save compares the emptied list with the last written
// text and sees the change.
void UserDataPrefs::DeleteAll() {
    auto& store = S().store;
    if (!store) return;
    store->records.clear();
    store->order.clear();
}

} // namespace GameFramework
