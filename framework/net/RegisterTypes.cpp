#include "framework/net/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/SaveDataSync.h"
#include "framework/net/GameDataVersionMgr.h"
#include "framework/net/HttpManager.h"
#include "framework/net/shared/AIMgr.h"
#include "framework/net/shared/AIRespondData.h"
#include "framework/net/transfer/DownloadManager.h"
#include "framework/net/transfer/RegisterTransferTypes.h"
#include "framework/resources/BundleDownloads.h"

namespace GameFramework {

namespace {
/// The data models' sync through the version manager and the HTTP client.
class NetSaveDataSync : public SaveDataSync {
public:
    void AddGameVer(std::string_view key) override { GameDataVersionMgr::Instance()->AddGameVer(key); }
    void RequestGameData(const std::vector<std::string>& keys) override {
        GameDataVersionMgr::Instance()->RequestGameData(keys);
    }
    void QueueDataUpload(std::string_view key, std::string_view text) override {
        HttpManager::Instance()->QueueDataUpload(key, text);
    }
};
/// The resource module's bundle downloads through the download manager.
class NetBundleDownloads : public BundleDownloads {
public:
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, Any userData) override {
        return DownloadManager::Instance()->AddDownload(downloadPath, downloadUri, priority, std::move(userData));
    }
    int HaveDownTask(const std::string& downloadUri) override { return DownloadManager::Instance()->HaveDownTask(downloadUri); }
    bool HaveDownTask(int serialId) override { return DownloadManager::Instance()->HaveDownTask(serialId); }
    void ChangeDownTaskPriority(int serialId, int priority) override {
        DownloadManager::Instance()->ChangeDownTaskPriority(serialId, priority);
    }
};
} // namespace

void RegisterNetTypes() {
    RegisterTransferTypes();
    // Chat-completion model
    engine::TypeRegistry::Instance().Register<AIMgr>().Base<engine::Behaviour>();
    AIRespondData::RegisterTypes();
    BundleDownloads::Install(std::make_shared<NetBundleDownloads>());
    SaveDataSync::Install(std::make_shared<NetSaveDataSync>());
}

} // namespace GameFramework
