/*
 * Sets up the process-wide state that the server client works on, and takes it down again. A
 * Device's constructor registers the types, sets the game name, installs the SDK answers, hands
 * HttpManager its web-request service and address, and then starts the data model pool. Its
 * destructor resets those shared singletons, so one Device must be gone before the next is built.
 * Tests drive it by changing a model's text, saving and running frames, and read the messages
 * raised through a MessageLog.
 */
#pragma once

#include "engine/player/Player.h"
#include "framework/data/AccountType.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataManagerBase.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/GamePath.h"
#include "framework/data/GlobalData.h"
#include "framework/data/ILoginProcedure.h"
#include "framework/data/ModelRegister.h"
#include "framework/data/RegisterTypes.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SdkServices.h"
#include "framework/net/RegisterTypes.h"
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"
#include "framework/net/server/ServerReport.h"
#include "tests/framework/data/DataTestSupport.h"
#include "tests/framework/net/server/RecordingWebRequests.h"
#include "tests/support/IdleLoginProcedure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameFramework::servertest {

// Serves both as the models' ModelRegister attribute and as AppSetting::MineGameName, so the two
// match.
constexpr const char* kGame = "ServerClientGame";

/// A saved model whose data are its text; records what it was given.
class TextModel : public DataManagerBase {
public:
    std::string data;
    std::vector<std::string> received;
    void OnInit() override { UpdataData(false); }
    void OnSave() override { SaveLocalData(data); }
    void OnRelease() override {}
    // Keeps each text in order of arrival while data holds just the latest, so a test can tell a
    // model that was given empty text from one that was given nothing.
    void UpdateDataCallBack(const std::string& text) override {
        received.push_back(text);
        data = text;
    }
};
class GoldModel : public TextModel {
    ENGINE_TYPE("ServerClientTest.GoldModel")
};
class WinsModel : public TextModel {
    ENGINE_TYPE("ServerClientTest.WinsModel")
};
class SkinsModel : public TextModel {
    ENGINE_TYPE("ServerClientTest.SkinsModel")
};

// Runs in each Device constructor, so a test that starts several devices repeats the registration.
inline void RegisterClientTestTypes() {
    RegisterDataTypes();
    RegisterNetTypes();
    auto& r = engine::TypeRegistry::Instance();
    r.Register<GoldModel>().Base<DataManagerBase>().WithAttribute<ModelRegister>(kGame);
    r.Register<WinsModel>().Base<DataManagerBase>().WithAttribute<ModelRegister>(kGame);
    r.Register<SkinsModel>().Base<DataManagerBase>().WithAttribute<ModelRegister>(kGame);
}

/// The SDK layer's answers a server login needs: the server in use and a login procedure (the
/// test's own) that is not logging in.
class ClientSdk : public datatest::RecordingSdk {
public:
    testsupport::IdleLoginProcedure login;
    // Read anew at each IsUseServer call, so a test can switch between offline and online play in
    // the middle of a session.
    bool useServer = true;
    // The pointer is to a member of this object and stays valid only as long as the ClientSdk
    // does.
    ILoginProcedure* LoginProcedure() override { return &login; }
    bool IsUseServer() override { return useServer; }
};

/// One device: a player with its own data folder, the server client started on `baseUrl`
/// with `web` as its web-request service, and the data models of the test game.
class Device {
public:
    Device(const std::filesystem::path& folder, std::shared_ptr<IServerWebRequests> web, const std::string& baseUrl)
        : player(engine::PlayerSettings{.dataPath = folder / "data", .persistentDataPath = folder / "persistent"}) {
        RegisterClientTestTypes();
        AppSetting::MineGameName = kGame;
        ILoginProcedure::accountType = AccountType::Account;
        UserDataPrefs::OnInit();
        SdkServices::Install(sdk);
        HttpManager::SetWebRequests(std::move(web));
        HttpManager::Instance()->Init(baseUrl, nullptr);
        // Comes last, when the model types, game name, preferences, SDK services and HttpManager
        // from the steps above are in place.
        DataManagerPool::Instance()->OnInit();
    }
    // The body runs before the members are destroyed, so the player and the SDK object still exist
    // while the singletons are reset.
    ~Device() {
        DataManagerPool::Instance()->Reset();
        GameDataVersionMgr::Instance()->Reset();
        HttpManager::Reset();
        MsgDispatcher::ClearEvent();
        ServerReport::SetSink(nullptr);
        UserDataPrefs::Reset();
        GamePath::Reset();
        GlobalData::ResetFlags();
        SdkServices::Install(nullptr);
        ILoginProcedure::accountType = AccountType::None;
        AppSetting::Reset();
    }
    template <class T>
    T& Model() {
        // T has to be one of the models registered for kGame, because the result is dereferenced
        // directly.
        return *DataManagerPool::Instance()->GetModel<T>();
    }
    /// Runs `frames` frames (the transmitter's upload batching counts them).
    void Frames(int frames) { player.Run(frames); }

    engine::Player player;
    std::shared_ptr<ClientSdk> sdk = std::make_shared<ClientSdk>();
};

/// Records the messages of `names` as (name, argument texts).
class MessageLog {
public:
    // Each listener captures this, so the log must stay at the same address while messages can
    // still arrive.
    explicit MessageLog(std::vector<std::string> names) {
        for (const std::string& name : names)
            MsgDispatcher::AddEventListener(name, EventHandler{this, name, [this, name](const ObjectArray* args) {
                                                                  std::vector<std::string> texts;
                                                                  // A message raised without arguments is still
                                                                  // recorded, with an empty list of texts.
                                                                  if (args)
                                                                      for (const Any& a : *args) texts.push_back(a.ToString());
                                                                  seen.push_back({name, texts});
                                                              }});
    }
    int Count(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& [seenName, _] : seen) n += seenName == name;
        return n;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
};

} // namespace GameFramework::servertest
