// The server client against the real saveserver program on a loopback port: two devices of one
// account hand their progress to each other through it; a rejected token stops the uploads; a
// server that is not there raises the transport error; and the same over the framework's
// web-request manager.
#include "framework/data/DataCipher.h"
#include "framework/net/server/HttpErrorCode.h"
#include "framework/net/server/HttpRecords.h"
#include "tests/framework/net/server/LoopbackWebRequests.h"
#include "tests/framework/net/server/ServerClientTestSupport.h"
#include "framework/net/transfer/WebRequestManager.h"
#include "tests/server/ServerProgram.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

namespace GameFramework::servertest {
namespace {

namespace fs = std::filesystem;

class ServerClientLoopbackTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(temp.Path() / "server");
        server = std::make_unique<saveserver::test::Program>(
            temp.Path() / "server",
            std::vector<std::string>{"--listen", "127.0.0.1:0", "--store", "sqlite:" + (temp.Path() / "server" / "save.db").string()});
        const int port = server->Port();
        ASSERT_GT(port, 0) << server->Err();
        baseUrl = "http://127.0.0.1:" + std::to_string(port);
    }

    /// Starts device `name` (its data folder kept between starts) on the server, sending through
    /// the test's loopback service or through the framework's web-request manager.
    void StartDevice(const std::string& name, bool throughManager = false) {
        web.reset();
        device.reset();
        device = std::make_unique<Device>(temp.Path() / name, nullptr, baseUrl);
        if (!throughManager) {
            web = std::make_shared<LoopbackWebRequests>(device->player);
            HttpManager::SetWebRequests(web);
        }
        // What the account layer does with a rejected token: the login is invalid, saves stay local.
        MsgDispatcher::AddEventListener("GF_HttpServerErrorCode", EventHandler{this, "invalid", [this](const ObjectArray* args) {
            const int code = args && !args->empty() && args->at(0).Is<int>() ? args->at(0).Get<int>() : 0;
            if (code == HttpErrorCode::TOKEN_NO || code == HttpErrorCode::TOKEN_INVALID ||
                code == HttpErrorCode::TOKEN_Replaced)
                device->sdk->useServer = false;
        }});
    }
    /// Frames with a little real time each, until `done` (replies come from worker threads).
    bool Step(const std::function<bool()>& done) { return testsupport::StepUntil(device->player, done, 5000); }
    /// The device's own login procedure: logs in as `userId`, then runs the save-data sync to its end.
    ResponseLoginInfo::Data LoginAndSync(const std::string& userId) {
        std::optional<ResponseLoginInfo::Data> info;
        bool over = false;
        MsgDispatcher::AddEventListener("GF_ReceiveLogin", EventHandler{this, "login", [&](const ObjectArray* args) {
            info = *args->at(0).As<ResponseLoginInfo::Data>();
        }});
        MsgDispatcher::AddEventListener("GF_LoginSynDataOver", EventHandler{this, "over", [&](const ObjectArray*) { over = true; }});
        RequestLogin login;
        login.userId = userId;
        login.deviceID = "device";
        HttpManager::Instance()->GetLoginTransmitter()->Send(3, &login);
        EXPECT_TRUE(Step([&] { return info.has_value(); })) << server->Err();
        if (!info) return {};
        GameDataVersionMgr::Instance()->UserLogin(info->uid, false, info->isNewPlayer);
        EXPECT_TRUE(Step([&] { return over; })) << "the sync ends";
        MsgDispatcher::RemoveEventListener("GF_ReceiveLogin", EventHandler{this, "login", nullptr});
        MsgDispatcher::RemoveEventListener("GF_LoginSynDataOver", EventHandler{this, "over", nullptr});
        return *info;
    }
    /// Saves the models and runs frames until the upload is confirmed at a version.
    void SaveAndUpload(const std::string& key) {
        const int before = GameDataVersionMgr::Instance()->GetGameVer(key);
        DataManagerPool::Instance()->SaveData();
        EXPECT_TRUE(Step([&] { return GameDataVersionMgr::Instance()->GetGameVer(key) > before; }));
    }

    datatest::TempFolder temp;
    datatest::ConsoleCapture console;
    std::unique_ptr<saveserver::test::Program> server;
    std::string baseUrl;
    std::unique_ptr<Device> device;
    std::shared_ptr<LoopbackWebRequests> web;
};

TEST_F(ServerClientLoopbackTest, TwoDevicesOfOneAccountHandTheirProgressOnThroughTheServer) {
    // Device A plays offline, then logs in as a new player: its data bind the account.
    StartDevice("deviceA");
    device->Model<GoldModel>().data = R"({"gold":500})";
    device->Model<WinsModel>().data = R"({"wins":7})";
    device->Model<SkinsModel>().data = R"({"skins":["red"]})";
    device->sdk->useServer = false;
    DataManagerPool::Instance()->SaveData();
    device->sdk->useServer = true;
    const auto first = LoginAndSync("player-1");
    EXPECT_TRUE(first.isNewPlayer);
    EXPECT_EQ(GlobalData::IsSynLocalData(), 1);
    EXPECT_EQ(DataCipher::ReadDataFile("GoldModel", true), R"({"gold":500})") << "the offline record is the account's";
    EXPECT_FALSE(console.Has(first.token)) << "the token is never logged";

    // Device B logs in as the same account and downloads A's record.
    StartDevice("deviceB");
    const auto second = LoginAndSync("player-1");
    EXPECT_FALSE(second.isNewPlayer);
    EXPECT_EQ(second.uid, first.uid);
    EXPECT_EQ(device->Model<GoldModel>().data, R"({"gold":500})");
    EXPECT_EQ(device->Model<WinsModel>().data, R"({"wins":7})");
    EXPECT_EQ(device->Model<SkinsModel>().data, R"({"skins":["red"]})");
    EXPECT_EQ(DataCipher::ReadDataFile("GoldModel", true), R"({"gold":500})") << "written into B's record";

    // B plays: its changes go up as they are saved.
    device->Model<GoldModel>().data = R"({"gold":900})";
    SaveAndUpload("GoldModel");
    device->Model<WinsModel>().data = R"({"wins":8})";
    SaveAndUpload("WinsModel");

    // A starts again with its older copy, saves it a few times offline, and logs in.
    StartDevice("deviceA");
    EXPECT_EQ(device->Model<GoldModel>().data, R"({"gold":500})");
    device->sdk->useServer = false;
    for (int i = 0; i < 3; ++i) {
        device->Model<SkinsModel>().data = R"({"skins":["red","blue"]})" + std::string(i, ' ');
        DataManagerPool::Instance()->SaveData();
    }
    device->sdk->useServer = true;
    LoginAndSync("player-1");
    EXPECT_EQ(device->Model<GoldModel>().data, R"({"gold":900})") << "B's progress, not A's older copy";
    EXPECT_EQ(device->Model<WinsModel>().data, R"({"wins":8})");
    EXPECT_EQ(DataCipher::ReadDataFile("WinsModel", true), R"({"wins":8})");
}

TEST_F(ServerClientLoopbackTest, ARejectedTokenRaisesTheServerCodeAndUploadsStop) {
    StartDevice("deviceA");
    LoginAndSync("player-2");
    MessageLog messages({"GF_HttpServerErrorCode"});
    HttpManager::SetLoginToken("forged-token");
    device->Model<GoldModel>().data = R"({"gold":1})";
    DataManagerPool::Instance()->SaveData();
    ASSERT_TRUE(Step([&] { return messages.Count("GF_HttpServerErrorCode") > 0; }));
    EXPECT_EQ(messages.seen[0].second, (std::vector<std::string>{"1006", "token invalid"}));
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "UpLoadPlayerDataNetAction错误1006"));

    const int sent = web->sent;
    device->Model<GoldModel>().data = R"({"gold":2})";
    DataManagerPool::Instance()->SaveData();
    device->Frames(10);
    EXPECT_EQ(web->sent, sent) << "no upload after the login became invalid";
    EXPECT_EQ(DataCipher::ReadDataFile("GoldModel", true), R"({"gold":2})") << "the save stays local";
}

TEST_F(ServerClientLoopbackTest, AServerThatIsNotThereRaisesTheTransportError) {
    server->Signal(SIGTERM);
    ASSERT_EQ(server->Wait(), 0);
    StartDevice("deviceA");
    MessageLog messages({"GF_HttpWebRequestError", "GF_ReceiveServerTime"});
    HttpManager::Instance()->RequestServerTime();
    Step([&] { return messages.Count("GF_HttpWebRequestError") > 0; });
    ASSERT_EQ(messages.Count("GF_HttpWebRequestError"), 1);
    EXPECT_EQ(messages.seen[0].second.at(1), baseUrl + "/sys/nowTime");
    EXPECT_EQ(messages.Count("GF_ReceiveServerTime"), 0);
}

TEST_F(ServerClientLoopbackTest, TheClientRunsOnTheFrameworksWebRequestManager) {
    StartDevice("deviceA", true);
    device->sdk->useServer = false;
    device->Model<GoldModel>().data = R"({"gold":42})";
    DataManagerPool::Instance()->SaveData();
    device->sdk->useServer = true;
    const auto first = LoginAndSync("player-3");
    EXPECT_TRUE(first.isNewPlayer);
    const WebRequestHeaders* headers = WebRequestManager::Instance()->RequestHeaders();
    ASSERT_NE(headers, nullptr);
    EXPECT_NE(std::find(headers->begin(), headers->end(), std::pair<std::string, std::string>{"token", first.token}),
              headers->end())
        << "the login's token is a header of the manager";

    StartDevice("deviceB", true);
    LoginAndSync("player-3");
    EXPECT_EQ(device->Model<GoldModel>().data, R"({"gold":42})");

    MessageLog messages({"GF_ReceiveLoginOut"});
    HttpManager::Instance()->GetLoginTransmitter()->RequestLoginOut(1, "player-3");
    ASSERT_TRUE(Step([&] { return messages.Count("GF_ReceiveLoginOut") > 0; }));
    headers = WebRequestManager::Instance()->RequestHeaders();
    const bool hasToken = headers && std::any_of(headers->begin(), headers->end(), [](const auto& h) { return h.first == "token"; });
    EXPECT_FALSE(hasToken) << "a log-out takes the token off";
    EXPECT_FALSE(console.Has(first.token));
}

} // namespace
} // namespace GameFramework::servertest
