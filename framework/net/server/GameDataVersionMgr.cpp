/*
 * Brings the device's save data and the server's to the same versions after a login. UserLogin
 * loads the version file and asks for the server's versions; OnServerVersions stores them, Decide
 * fills m_downloads and m_uploads, and Run sends both out. The replies take keys off those lists,
 * and CheckCompletion ends the sync once both are empty. The changed marks are kept in the version
 * file, so they survive a restart. After CloseSynData replies are dropped until the next UserLogin
 * or Reset.
 */
#include "framework/net/server/GameDataVersionMgr.h"

#include "framework/data/DataCipher.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/GamePath.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/net/server/GameDataSyncReport.h"
#include "framework/net/server/HttpManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace GameFramework {

namespace {
constexpr const char* kVersionFile = "GameDataVer";

// Gives an empty list when the pool has no registry, so callers can loop over the result without a
// check.
std::vector<DataManagerBase*> SyncedModels() {
    std::vector<DataManagerBase*> models;
    DataManagerPool* pool = DataManagerPool::Instance();
    if (!pool->HasRegistry()) return models;
    for (DataManagerBase* model : pool->Models())
        if (model->AutoSyn()) models.push_back(model);
    return models;
}

DataManagerBase* SyncedModel(const std::string& key) {
    for (DataManagerBase* model : SyncedModels())
        if (model->DataKey() == key) return model;
    return nullptr;
}

void SendToServer(const std::function<void(HttpManager&)>& send) {
    // Only a manager that a caller started sends; the game never starts one.
    if (HttpManager* manager = HttpManager::Existing()) send(*manager);
}
} // namespace

GameDataVersionMgr* GameDataVersionMgr::Instance() {
    static GameDataVersionMgr instance;
    return &instance;
}

void GameDataVersionMgr::Reset() {
    m_local.clear();
    m_server.clear();
    m_changed.clear();
    m_syncing = m_closed = m_forceDownload = m_forceUpload = false;
    m_downloads.clear();
    m_uploads.clear();
    m_saveList.clear();
    m_queueWatch = nullptr;
    IsUseOldDataUpload = true;
}

int GameDataVersionMgr::GetGameVer(const std::string& key) const {
    auto found = m_local.find(key);
    return found == m_local.end() ? -1 : found->second.versionNumber;
}

// Leaves the number of a known key alone: a key at 5 stays at 5 and only gets the mark, because 5
// is still the server version the edit started from. An unknown key starts at -1. The file is
// written at once, so the mark is not lost if the game ends before the next sync.
void GameDataVersionMgr::AddGameVersion(const std::string& dataKey) {
    if (dataKey.empty()) {
        CLog::Error("GameData:AddGameVer时，DataKey为空");
        return;
    }
    if (!m_local.count(dataKey)) m_local[dataKey] = {dataKey, -1};
    m_changed.insert(dataKey);
    SaveVersionFile();
}

// Records something only while StartUploads runs UploadKeys; at other times the watch pointer is
// null and the call has no effect.
void GameDataVersionMgr::OnQueuedUpload(const std::string& dataKey) {
    if (m_queueWatch) m_queueWatch->insert(dataKey);
}

void GameDataVersionMgr::SaveVersionFile() {
    m_saveList.clear();
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, version] : m_local) {
        m_saveList.push_back(version);
        nlohmann::json entry = {{"dataKey", version.dataKey}, {"versionNumber", version.versionNumber}};
        // Written only when set; LoadVersionFile reads a missing field as unchanged.
        if (m_changed.count(key)) entry["changed"] = true;
        list.push_back(std::move(entry));
    }
    DataCipher::SaveDataFile(kVersionFile, list.dump(), true);
}

void GameDataVersionMgr::LoadVersionFile(const std::string& uid) {
    GamePath::CreateUserFolder(uid);
    const std::string text = DataCipher::ReadDataFile(kVersionFile, true);
    m_local.clear();
    m_changed.clear();
    if (text.empty()) {
        CLog::Warning("Login:用户[" + uid + "] 本地为拥有版本文件");
    } else {
        // The last argument turns parse exceptions off: broken text gives a discarded value, which
        // is not an array, so it ends in the error branch and m_local stays empty.
        const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
        if (!list.is_array()) CLog::Error("GameData:版本文件不是版本列表，已忽略");
        else
            for (const nlohmann::json& entry : list) {
                if (!entry.is_object() || !entry.contains("dataKey") || !entry["dataKey"].is_string()) continue;
                // A missing or non-integer version leaves the key at -1, which makes it older than
                // a server version of 0 or more.
                GameDataVersion version{entry["dataKey"].get<std::string>(), -1};
                if (entry.contains("versionNumber") && entry["versionNumber"].is_number_integer())
                    version.versionNumber = entry["versionNumber"].get<int>();
                if (entry.value("changed", false)) m_changed.insert(version.dataKey);
                m_local[version.dataKey] = version;
            }
    }
    // Fits the loaded entries to the models that sync now: a model without an entry gets -1, and
    // an entry without a model is dropped, so Decide does not upload a key that no model here
    // stands for.
    std::set<std::string> synced;
    for (DataManagerBase* model : SyncedModels()) {
        const std::string key = model->DataKey();
        synced.insert(key);
        if (!m_local.count(key)) m_local[key] = {key, -1};
    }
    for (auto it = m_local.begin(); it != m_local.end();) {
        if (synced.count(it->first)) {
            ++it;
        } else {
            // The mark goes first, because the key is read through the iterator that the next line
            // invalidates.
            m_changed.erase(it->first);
            it = m_local.erase(it);
        }
    }
    SaveVersionFile();
}

void GameDataVersionMgr::UserLogin(std::int64_t uid, bool isFocusUpdate, bool isNewPlayer) {
    m_closed = false;
    GameDataSyncReport::ReportLoginStartSynData(uid, isFocusUpdate, isNewPlayer);
    CLog::Log("GameData:开始数据同步：Uid=" + std::to_string(uid) + " IsNewPlayer=" + (isNewPlayer ? "True" : "False") +
              " IsFocusUpdate=" + (isFocusUpdate ? "True" : "False"));
    m_forceDownload = isFocusUpdate;
    const std::string id = std::to_string(uid);
    // Read before LoginUserID(id) below overwrites it; the comparison decides whether the models
    // must be refreshed.
    const std::string previous = GlobalData::LoginUserID();
    bool refresh = false;
    if (previous == id) {
        CLog::Log("GameData:和上次登陆ID一样 不用刷新内存数据");
    } else {
        GameDataSyncReport::ReportLoginSynDataChangeUser(previous);
        CLog::Log("GameData:上次登陆的UserID:" + previous);
        refresh = true;
    }
    GlobalData::LoginUserID(id);
    if (isFocusUpdate) {
        GameDataSyncReport::ReportLoginFocusUpdate();
        CLog::Warning("GameData:强制下载数据");
        refresh = true;
    }
    GamePath::ReshMineGameDataPath();
    m_forceUpload = false;
    CLog::Log("GameData:IsSynLocalData：" + std::to_string(GlobalData::IsSynLocalData()));
    // Offline data are bound to a new account once: CheckCompletion sets the flag to 1 after a
    // forced upload. This branch skips the refresh even when the user changed, so the models are
    // not reloaded before their data go up.
    if (GlobalData::IsSynLocalData() == 0 && isNewPlayer) {
        GameDataSyncReport::ReportLoginFocusUpload();
        m_forceUpload = true;
        CLog::Warning("GameData:强制上传数据");
    } else if (refresh) {
        CLog::Log("GameData:刷新一下内存数据");
        for (DataManagerBase* model : SyncedModels()) model->UpdataData(false);
    }
    LoadVersionFile(id);
    m_server.clear();
    // Comes last because the reply leads to Decide, which needs the force flags and the local
    // versions set above. When no HttpManager exists, no request goes out.
    SendToServer([](HttpManager& http) { http.RequestDataVersions(); });
}

// Drops the work lists but keeps versions and changed marks, so edits made while closed are still
// marked and the next login can compare them.
void GameDataVersionMgr::CloseSynData() {
    m_closed = true;
    m_syncing = false;
    m_downloads.clear();
    m_uploads.clear();
    m_forceDownload = m_forceUpload = false;
}

void GameDataVersionMgr::RequestDownload(const std::vector<std::string>& keys) {
    SendToServer([&](HttpManager& http) { http.RequestPlayerData(keys); });
}

void GameDataVersionMgr::OnServerVersions(const std::map<std::string, int>& versions) {
    if (m_closed) {
        CLog::GameModelLog("数据同步模块被关闭");
        return;
    }
    // A second reply within one sync replaces the versions of its keys.
    for (const auto& [key, version] : versions) m_server[key] = {key, version};
    Decide();
}

void GameDataVersionMgr::Decide() {
    m_downloads.clear();
    m_uploads.clear();
    // A forced download wins over a forced upload and lists only the keys the server named; a key
    // known only here is moved in neither direction.
    if (m_forceDownload) {
        for (const auto& [key, _] : m_server) m_downloads.push_back(key);
    } else if (m_forceUpload) {
        for (const auto& [key, _] : m_local) {
            m_uploads.push_back(key);
            CLog::Warning("GameData:触发老用户数据绑定,强制上传本地数据");
        }
    } else {
        // With local 3 and server 5 the key is downloaded, even if it is marked changed. With
        // local 5 and server 3 it is uploaded. With 5 on both sides it is uploaded only if marked.
        // The two conditions exclude each other, so a key lands in at most one list.
        for (const auto& [key, server] : m_server) {
            auto local = m_local.find(key);
            if (local == m_local.end() || local->second.versionNumber < server.versionNumber) m_downloads.push_back(key);
        }
        for (const auto& [key, local] : m_local) {
            auto server = m_server.find(key);
            // A key the server did not name is uploaded whatever its local version, -1 included.
            if (server == m_server.end() || server->second.versionNumber < local.versionNumber ||
                (server->second.versionNumber == local.versionNumber && m_changed.count(key)))
                m_uploads.push_back(key);
        }
    }
    Run();
}

void GameDataVersionMgr::Run() {
    // Set before the check, which clears it again when both lists are empty; such a sync is over
    // at once and the return below skips the requests.
    m_syncing = true;
    CheckCompletion();
    if (!m_syncing) return;
    if (!m_downloads.empty()) {
        for (const std::string& key : m_downloads) CLog::Log(LogTAG::GameTAG1, "需要下载的数据：" + key);
        GameDataSyncReport::ReportLoginSynDataNeedUpdateData(m_downloads);
        RequestDownload(m_downloads);
    }
    if (!m_uploads.empty()) {
        GameDataSyncReport::ReportLoginSynDataNeedUploadData(m_uploads);
        StartUploads();
    }
}

void GameDataVersionMgr::StartUploads() {
    // A copy, because RemoveFrom shortens m_uploads while the loops below walk the keys.
    const std::vector<std::string> keys = m_uploads;
    if (IsUseOldDataUpload) {
        std::set<std::string> queued;
        // Points at a local set, so it must be null again before this method returns;
        // OnQueuedUpload would otherwise write to a dead object.
        m_queueWatch = &queued;
        DataManagerPool::Instance()->UploadKeys(keys);
        m_queueWatch = nullptr;
        // A model unchanged since its last save skips the re-save and queues nothing: its saved
        // text goes up instead (offline data being bound are still in the device's folder), and
        // a key with nothing to send counts as uploaded as it stands.
        for (const std::string& key : keys) {
            if (queued.count(key)) continue;
            DataManagerBase* model = SyncedModel(key);
            std::string text;
            if (model) text = m_forceUpload ? DataCipher::ReadDataFile(key, false) : model->ReadLocalData();
            if (!text.empty()) {
                SendToServer([&](HttpManager& http) { http.QueueUpload(key, text); });
            } else {
                RemoveFrom(m_uploads, key);
                m_changed.erase(key);
            }
        }
        // If every key was taken off the list above, no upload reply is due that could end the
        // sync, so it is checked here.
        CheckCompletion();
        return;
    }
    for (const std::string& key : keys) {
        DataManagerBase* model = SyncedModel(key);
        if (!model) {
            RemoveFrom(m_uploads, key);
            continue;
        }
        CLog::GameModelLog("Login:需要上传数据[" + key + "]");
        const std::string text = model->ReadLocalData();
        SendToServer([&](HttpManager& http) { http.QueueUpload(key, text); });
    }
    CheckCompletion();
}

void GameDataVersionMgr::OnUploadResult(const std::map<std::string, int>& versions) {
    if (m_closed) {
        CLog::GameModelLog("数据同步模块被关闭");
        return;
    }
    // Outside a sync too: the device now holds the server's version of what it sent.
    for (const auto& [key, version] : versions) {
        auto local = m_local.find(key);
        // Only a key already in m_local takes the new number; an unknown one is not added.
        if (local != m_local.end()) local->second.versionNumber = version;
        m_changed.erase(key);
        if (!m_syncing) continue;
        CLog::GameModelLog("GameData:数据上传成功" + key);
        RemoveFrom(m_uploads, key);
        CLog::GameModelLog("GameData:剩余同步数据个数" + std::to_string(m_uploads.size()));
        if (m_forceUpload) {
            try {
                const std::filesystem::path from = DataCipher::DataFilePath(key, false);
                const std::filesystem::path to = DataCipher::DataFilePath(key, true);
                // In a forced upload the device's file replaces the account's copy, so both hold
                // the bound data. Equal paths are skipped because copying a file onto itself
                // fails. An error is only logged, and the key still counts as uploaded.
                if (from != to)
                    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
            } catch (const std::exception& e) {
                CLog::Error(std::string("离线数据覆盖账号数据发生错误：") + e.what());
            }
        }
    }
    if (!m_syncing) {
        // CheckCompletion, which saves during a sync, is not reached here, so the new versions are
        // written now. With an empty m_local nothing is written, which keeps a stored list from
        // being replaced by an empty one.
        if (!m_local.empty()) SaveVersionFile();
        return;
    }
    CheckCompletion();
}

void GameDataVersionMgr::OnDownloadedData(const std::vector<ServerGameData>& list) {
    if (m_closed) {
        CLog::GameModelLog("数据同步模块被关闭");
        return;
    }
    for (const ServerGameData& record : list) {
        // The data reach the pool outside a sync too; the lists and versions below change only
        // during one.
        DataManagerPool::Instance()->OnServerData(record.dataKey, record.JsonData);
        if (!m_syncing) continue;
        auto at = std::find(m_downloads.begin(), m_downloads.end(), record.dataKey);
        if (at != m_downloads.end()) {
            m_downloads.erase(at);
            CLog::Log(LogTAG::GameTAG1, "收到游戏数据：,还剩" + std::to_string(m_downloads.size()));
        }
        // A record at -1 still leaves the download list, so it cannot hold up the sync, but the
        // local version and mark stay as they were. A record at 5 sets the key to 5 and clears its
        // mark; if the server is still at 5 next time, nothing is moved.
        if (record.versionNumber == -1) {
            CLog::Warning("GameData:数据[" + record.dataKey + "]版本号异常[-1]");
        } else {
            m_local[record.dataKey] = {record.dataKey, record.versionNumber};
            m_changed.erase(record.dataKey);
        }
    }
    if (m_syncing) CheckCompletion();
}

void GameDataVersionMgr::CheckCompletion() {
    if (!m_downloads.empty() || !m_uploads.empty()) return;
    if (m_forceUpload) {
        CLog::Log("Login:账号数据同步 强制上传数据完成，把本地数据标识成无法再次绑定");
        // Makes the test in UserLogin fail from now on, so a later new account does not get the
        // same offline data.
        GlobalData::IsSynLocalData(1);
    }
    GameDataSyncReport::ReportLoginSynDataActionSucess();
    // The flag is cleared and the file saved before the message goes out, so its receivers find
    // the sync finished.
    m_syncing = false;
    SaveVersionFile();
    CLog::Log("Login:同步数据完成");
    MsgDispatcher::SendMessage("GF_LoginSynDataOver");
}

void GameDataVersionMgr::RemoveFrom(std::vector<std::string>& list, const std::string& key) {
    list.erase(std::remove(list.begin(), list.end(), key), list.end());
}

} // namespace GameFramework
