#pragma once

#include "framework/net/server/GameDataVersion.h"
#include "framework/net/server/ServerGameData.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace GameFramework {

/// The save-data version sync: one version per server-synced data model on the device,
/// compared after a server login with the server's to download what is newer there and upload
/// what is newer here (or everything when offline data bind a new account); then
/// "GF_LoginSynDataOver". Main thread.
///
/// A local version is the server version of the text this device last had confirmed (by an
/// upload reply, inside a sync or not, or by a download); a local save does not raise it but
/// marks the key as changed here. At the next sync a changed key is uploaded only while the
/// server still stands at that version; a higher server version is downloaded, so another
/// device's confirmed progress is never overwritten by an older copy.
class GameDataVersionMgr {
public:
    static GameDataVersionMgr* Instance();

    /// Chooses the upload path: re-save the models (default) or read their files.
    static inline bool IsUseOldDataUpload = true;

    // Sync
    void UserLogin(std::int64_t uid, bool isFocusUpdate, bool isNewPlayer);
    void CloseSynData();
    /// A data model's save wrote its file: the key changed on this device.
    void AddGameVersion(const std::string& dataKey);
    void RequestDownload(const std::vector<std::string>& keys);
    /// A save queued its text for upload (the sync learns which listed keys a re-save queued).
    void OnQueuedUpload(const std::string& dataKey);

    // Replies
    void OnServerVersions(const std::map<std::string, int>& versions);
    void OnUploadResult(const std::map<std::string, int>& versions);
    void OnDownloadedData(const std::vector<ServerGameData>& list);

    // State, for tests and tools
    /// The local version of `key`; -1 when it has none.
    int GetGameVer(const std::string& key) const;
    /// Whether `key` changed here since its last confirmed version.
    bool IsChangedLocally(const std::string& key) const { return m_changed.count(key) > 0; }
    bool IsSyncing() const { return m_syncing; }
    bool IsClosed() const { return m_closed; }
    const std::vector<std::string>& DownloadList() const { return m_downloads; }
    const std::vector<std::string>& UploadList() const { return m_uploads; }
    /// Forgets everything (tests, a new boot).
    void Reset();

private:
    GameDataVersionMgr() = default;

    void LoadVersionFile(const std::string& uid);
    void SaveVersionFile();
    void Decide();
    void Run();
    void StartUploads();
    void CheckCompletion();
    void RemoveFrom(std::vector<std::string>& list, const std::string& key);

    std::map<std::string, GameDataVersion> m_local;
    std::map<std::string, GameDataVersion> m_server;
    std::set<std::string> m_changed;
    bool m_syncing = false;
    bool m_closed = false;
    bool m_forceDownload = false;
    bool m_forceUpload = false;
    std::vector<std::string> m_downloads;
    std::vector<std::string> m_uploads;
    std::vector<GameDataVersion> m_saveList;
    std::set<std::string>* m_queueWatch = nullptr; ///< keys queued while re-saving for upload
};

} // namespace GameFramework
