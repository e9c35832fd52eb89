#include "framework/net/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/SaveDataSync.h"
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"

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
        GameDataVersionMgr::Instance()->OnQueuedUpload(std::string(key));
        if (HttpManager* http = HttpManager::Existing()) http->QueueUpload(std::string(key), std::string(text));
    }
};
} // namespace

void RegisterNetTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // The account and save-data server's client
    r.Register<HttpManager>().Base<engine::Behaviour>();
    SaveDataSync::Install(std::make_shared<NetSaveDataSync>());
}

} // namespace GameFramework
