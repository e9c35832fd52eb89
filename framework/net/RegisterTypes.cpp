/*
 * Wires the network code into the rest of the framework: registers its reflected types and
 * installs two adapters through which the save-data and resource code reach the version sync, the
 * HTTP client and the download manager. The adapters hold no state; each call looks up the manager
 * it needs and forwards to it.
 */
#include "framework/net/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/SaveDataSync.h"
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"
#include "framework/net/shared/AIMgr.h"
#include "framework/net/shared/AIRespondData.h"
#include "framework/net/transfer/DownloadManager.h"
#include "framework/net/transfer/RegisterTransferTypes.h"
#include "framework/resources/BundleDownloads.h"

namespace GameFramework {

namespace {
/// The data models' sync through the version sync and the server client.
class NetSaveDataSync : public SaveDataSync {
public:
    void AddGameVer(std::string_view key) override { GameDataVersionMgr::Instance()->AddGameVersion(std::string(key)); }
    void RequestGameData(const std::vector<std::string>& keys) override {
        GameDataVersionMgr::Instance()->RequestDownload(keys);
    }
    void QueueDataUpload(std::string_view key, std::string_view text) override {
        // The version sync hears of the upload even when no HttpManager exists; the text is then
        // not queued by this call.
        GameDataVersionMgr::Instance()->OnQueuedUpload(std::string(key));
        if (HttpManager* http = HttpManager::Existing()) http->QueueUpload(std::string(key), std::string(text));
    }
};
/// The resource module's bundle downloads through the download manager.
class NetBundleDownloads : public BundleDownloads {
public:
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, Any userData) override {
        return DownloadManager::Instance()->AddDownload(downloadPath, downloadUri, priority, std::move(userData));
    }
    // The two overloads differ in their answer: by address the manager's int is passed through, by
    // serial id a yes or no.
    int HaveDownTask(const std::string& downloadUri) override { return DownloadManager::Instance()->HaveDownTask(downloadUri); }
    bool HaveDownTask(int serialId) override { return DownloadManager::Instance()->HaveDownTask(serialId); }
    void ChangeDownTaskPriority(int serialId, int priority) override {
        DownloadManager::Instance()->ChangeDownTaskPriority(serialId, priority);
    }
};
} // namespace

void RegisterNetTypes() {
    RegisterTransferTypes();
    auto& r = engine::TypeRegistry::Instance();
    // Chat-completion model
    r.Register<AIMgr>().Base<engine::Behaviour>();
    AIRespondData::RegisterTypes();
    // The account and save-data server's client
    r.Register<HttpManager>().Base<engine::Behaviour>();
    // The adapters reach the managers only when one of their methods is called, so constructing
    // them here touches no manager.
    BundleDownloads::Install(std::make_shared<NetBundleDownloads>());
    SaveDataSync::Install(std::make_shared<NetSaveDataSync>());
}

} // namespace GameFramework
