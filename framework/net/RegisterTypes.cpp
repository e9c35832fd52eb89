#include "framework/net/RegisterTypes.h"

#include "framework/data/SaveDataSync.h"
#include "framework/net/GameDataVersionMgr.h"
#include "framework/net/HttpManager.h"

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
} // namespace

void RegisterNetTypes() {
    // No types of its own yet.
    SaveDataSync::Install(std::make_shared<NetSaveDataSync>());
}

} // namespace GameFramework
