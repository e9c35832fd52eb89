// The save-data version sync with a recording web-request service: the decision table, the
// binding of offline data to a new account, completion, and the version rule that keeps a
// device's older copy from overwriting another device's confirmed progress.
#include "framework/data/DataCipher.h"
#include "tests/framework/net/server/ServerClientTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace GameFramework::servertest {
namespace {

using nlohmann::json;

// Plays the server for the save-data sync and checks what the client decides to fetch and send. A
// test usually writes the device's last confirmed versions with SeedVersions, logs in as uid 42,
// and answers the version request with the server's versions. The reply is handled at once, so the
// download and upload lists can be read straight after it, while uploads leave only after some
// device frames. Results are read from shared recorders: requests in web, console lines, report
// events and the sync-over message. Replies go to the newest request, so a test must answer one
// before it causes the next.
class GameDataVersionMgrTest : public testing::Test {
protected:
    void SetUp() override {
        device = std::make_unique<Device>(temp.Path(), web, "http://save.test");
        ServerReport::SetSink([this](const std::string& event, const ServerReport::Properties& properties) {
            events.push_back({event, properties});
        });
    }
    // Destroys the device while the recorders still exist. Left to member destruction, events and
    // messages would go first, as they are declared after it.
    void TearDown() override { device.reset(); }

    GameDataVersionMgr& Sync() { return *GameDataVersionMgr::Instance(); }
    const RecordingWebRequests::Request& Last() { return web->requests.back(); }
    // Wraps data in the success envelope, where code 0 marks success.
    void ReplyLast(const json& data) { web->Reply(web->requests.size() - 1, json{{"code", 0}, {"msg", ""}, {"data", data}}.dump()); }
    /// The device last logged in as `uid` and confirmed these versions.
    void SeedVersions(const std::string& uid, const json& list) {
        // The uid must be set before the path is refreshed, because the data folder follows the
        // uid. Only then does the version file land in the folder of this user.
        GlobalData::LoginUserID(uid);
        // Marks offline data as already bound, so the login compares versions instead of binding.
        GlobalData::IsSynLocalData(1);
        GamePath::ReshMineGameDataPath();
        GamePath::CreateUserFolder(uid);
        DataCipher::SaveDataFile("GameDataVer", list.dump(), true);
    }
    /// Logs in as uid 42 and answers the version request with `server`.
    void LoginWithServerVersions(const json& server, bool isFocusUpdate = false, bool isNewPlayer = false) {
        Sync().UserLogin(42, isFocusUpdate, isNewPlayer);
        ASSERT_EQ(Last().url, "http://save.test/data/private/version");
        // Compared as exact text, so both the key set and its order matter. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_EQ(*Last().body, R"({"keys":["GoldModel","WinsModel","SkinsModel"]})") << "every synced model, registry order";
        ReplyLast(json{{"version", server}});
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, _] : events) names.push_back(name);
        return names;
    }

    datatest::TempFolder temp;
    datatest::ConsoleCapture console;
    std::shared_ptr<RecordingWebRequests> web = std::make_shared<RecordingWebRequests>();
    std::unique_ptr<Device> device;
    std::vector<std::pair<std::string, ServerReport::Properties>> events;
    MessageLog messages{{"GF_LoginSynDataOver"}};
};

// The higher version wins, equal versions need nothing, and the changed mark breaks a tie in
// favour of an upload. Both lists are compared in order.
TEST_F(GameDataVersionMgrTest, TheVersionsDecideWhatIsDownloadedAndWhatIsUploaded) {
    struct Case {
        const char* name;
        json local;
        bool isFocusUpdate;
        json server;
        std::vector<std::string> downloads;
        std::vector<std::string> uploads;
    };
    // Builds one record of the local version file. The changed field is written only when true, so
    // the other records also cover reading a record without it.
    auto entry = [](const char* key, int version, bool changed = false) {
        json e = {{"dataKey", key}, {"versionNumber", version}};
        if (changed) e["changed"] = true;
        return e;
    };
    // In the first case Gold 3 against 4 downloads, Wins 5 against 5 does nothing and Skins 2
    // against 1 uploads. A key without a local record downloads at server version 0 but not at -1,
    // while a synced model absent on both sides uploads. OtherModel shows that a key known only to
    // the server is fetched too. With a focus update, Gold is downloaded although 9 is above 4,
    // and nothing goes up.
    const std::vector<Case> cases = {
        {"newer on either side", {entry("GoldModel", 3), entry("WinsModel", 5), entry("SkinsModel", 2)}, false,
         {{"GoldModel", 4}, {"WinsModel", 5}, {"SkinsModel", 1}}, {"GoldModel"}, {"SkinsModel"}},
        {"missing on either side", {entry("GoldModel", 1)}, false, {{"WinsModel", 0}, {"OtherModel", 3}},
         {"OtherModel", "WinsModel"}, {"GoldModel", "SkinsModel"}},
        {"force download", {entry("GoldModel", 9)}, true, {{"GoldModel", 4}, {"WinsModel", 1}}, {"GoldModel", "WinsModel"},
         {}},
        {"changed here at the confirmed version", {entry("GoldModel", 4, true)}, false,
         {{"GoldModel", 4}, {"WinsModel", -1}, {"SkinsModel", -1}}, {}, {"GoldModel"}},
        {"changed here but newer there", {entry("GoldModel", 4, true)}, false,
         {{"GoldModel", 5}, {"WinsModel", -1}, {"SkinsModel", -1}}, {"GoldModel"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedVersions("42", c.local);
        LoginWithServerVersions(c.server, c.isFocusUpdate);
        EXPECT_EQ(Sync().DownloadList(), c.downloads);
        EXPECT_EQ(Sync().UploadList(), c.uploads);
        if (!c.downloads.empty()) {
            // The recorder is shared by all cases, so the search runs from the newest request back
            // to find this case's download and not an earlier one.
            const auto& download = *std::find_if(web->requests.rbegin(), web->requests.rend(), [](const auto& r) {
                return r.url == "http://save.test/data/private/get";
            });
            EXPECT_EQ(json::parse(*download.body)["keys"], json(c.downloads));
        }
        EXPECT_TRUE(Sync().IsSyncing());
        // No download or upload was confirmed, so the sync is still open and must be closed by
        // hand. Five frames outlast the upload countdown, which keeps this case's queue out of the
        // next one.
        Sync().CloseSynData();
        device->Frames(5);
    }
}

// SeedVersions is not called here, so no earlier login or binding is recorded when uid 42 arrives
// as a new player.
TEST_F(GameDataVersionMgrTest, OfflineDataBindANewAccountByUploadingEverything) {
    // Played offline: saved into the device's folder, so the re-save for upload skips it as unchanged.
    device->sdk->useServer = false;
    device->Model<GoldModel>().data = "{\"gold\":100}";
    DataManagerPool::Instance()->SaveData();
    device->sdk->useServer = true;
    LoginWithServerVersions(json::object(), false, true);
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "GameData:强制上传数据"));
    EXPECT_EQ(Sync().UploadList(), std::vector<std::string>{"GoldModel"})
        << "every local key was listed; the two saved empty had nothing to send";

    // Queued uploads go out on the fourth frame.
    device->Frames(4);
    ASSERT_EQ(Last().url, "http://save.test/data/private/update");
    // A model travels as a JSON string holding its saved text, not as a nested object, so it is
    // compared with the raw text.
    EXPECT_EQ(json::parse(*Last().body)["Datas"]["GoldModel"], "{\"gold\":100}");
    EXPECT_EQ(json::parse(*Last().body)["Datas"].size(), 1u);
    EXPECT_EQ(messages.Count("GF_LoginSynDataOver"), 0) << "not before the upload is confirmed";

    // Version 0 is what the server gives a first upload here, and it counts as a confirmation.
    ReplyLast(json{{"version", {{"GoldModel", 0}}}});
    EXPECT_EQ(messages.Count("GF_LoginSynDataOver"), 1);
    EXPECT_EQ(GlobalData::IsSynLocalData(), 1) << "this device's offline data never bind again";
    EXPECT_EQ(DataCipher::ReadDataFile("GoldModel", true), "{\"gold\":100}") << "copied into the account's folder";
    EXPECT_EQ(Sync().GetGameVer("GoldModel"), 0);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"login_startsyndata", "login_SynDatachangeuser", "login_focusupload",
                                                      "login_syndata_needuploaddata", "login_syndata_actionsuccess"}));
    EXPECT_EQ(events[0].second.at("login_isnewplayer"), "1");
    // The event names all three local keys, each followed by a star, although only GoldModel had
    // text to upload.
    EXPECT_EQ(events[3].second.at("login_keys"), "GoldModel*SkinsModel*WinsModel*");
    for (const auto& [name, properties] : events) EXPECT_EQ(properties.at("login_uid"), "42") << name;
    EXPECT_TRUE(console.Has("Login:同步数据完成"));
}

TEST_F(GameDataVersionMgrTest, AModelUnchangedSinceItsLastSaveIsStillUploadedAndTheSyncCompletes) {
    SeedVersions("42", json::array());
    device->Model<GoldModel>().data = "g1";
    // This save stores g1, so the save made during the sync finds the same text and skips it.
    // Without the fallback to the saved text the upload would lack GoldModel.
    DataManagerPool::Instance()->SaveData();
    LoginWithServerVersions(json::object());
    EXPECT_TRUE(console.Has("[GoldModel]数据没有发生变化，不存储")) << "the re-save skipped it";
    device->Frames(4);
    ASSERT_EQ(Last().url, "http://save.test/data/private/update");
    EXPECT_EQ(json::parse(*Last().body)["Datas"]["GoldModel"], "g1") << "its saved text goes up instead";
    ReplyLast(json{{"version", {{"GoldModel", 0}, {"WinsModel", 0}, {"SkinsModel", 0}}}});
    EXPECT_EQ(messages.Count("GF_LoginSynDataOver"), 1);
}

TEST_F(GameDataVersionMgrTest, TheSameVersionsOnBothSidesFinishAtOnce) {
    SeedVersions("42", json::array({{{"dataKey", "GoldModel"}, {"versionNumber", 2}},
                                    {{"dataKey", "WinsModel"}, {"versionNumber", 1}},
                                    {{"dataKey", "SkinsModel"}, {"versionNumber", 0}}}));
    LoginWithServerVersions({{"GoldModel", 2}, {"WinsModel", 1}, {"SkinsModel", 0}});
    EXPECT_TRUE(console.Has("GameData:和上次登陆ID一样 不用刷新内存数据"));
    // Checked before any frame runs: the version reply alone completes the sync.
    EXPECT_EQ(messages.Count("GF_LoginSynDataOver"), 1);
    EXPECT_FALSE(Sync().IsSyncing());
    device->Frames(5);
    EXPECT_EQ(web->requests.size(), 1u) << "only the version request";
}

TEST_F(GameDataVersionMgrTest, LocalSavesKeepTheConfirmedVersionSoANewerServerCopyWins) {
    SeedVersions("42", json::array({{{"dataKey", "GoldModel"}, {"versionNumber", 4}}}));
    LoginWithServerVersions({{"GoldModel", 4}, {"WinsModel", -1}, {"SkinsModel", -1}});
    ASSERT_EQ(messages.Count("GF_LoginSynDataOver"), 1);

    // Each round writes a different text, because an unchanged one would be skipped. No frames
    // run, so none of these saves reaches the server. If saves raised the version, it would stand
    // at 14 here, beat the server's 5 and push the older copy up.
    for (int i = 0; i < 10; ++i) {
        device->Model<GoldModel>().data = "gold " + std::to_string(i);
        DataManagerPool::Instance()->SaveData();
    }
    EXPECT_EQ(Sync().GetGameVer("GoldModel"), 4) << "ten local saves";
    EXPECT_TRUE(Sync().IsChangedLocally("GoldModel"));

    // Another device's upload went in first: the server stands at 5 with its text.
    LoginWithServerVersions({{"GoldModel", 5}, {"WinsModel", -1}, {"SkinsModel", -1}});
    EXPECT_EQ(Sync().DownloadList(), std::vector<std::string>{"GoldModel"});
    EXPECT_TRUE(Sync().UploadList().empty()) << "the older copy does not go up";
    // The newest request is now the download. Its reply must replace the model in memory, take
    // over version 5 and clear the changed mark.
    ReplyLast(json{{"data", {{"GoldModel", "gold of the other device"}}}, {"version", {{"GoldModel", 5}}}});
    EXPECT_EQ(device->Model<GoldModel>().data, "gold of the other device");
    EXPECT_EQ(Sync().GetGameVer("GoldModel"), 5);
    EXPECT_FALSE(Sync().IsChangedLocally("GoldModel"));
    EXPECT_EQ(messages.Count("GF_LoginSynDataOver"), 2);
}

TEST_F(GameDataVersionMgrTest, AnUploadConfirmedOutsideASyncSetsTheVersionAndItIsKept) {
    SeedVersions("42", json::array({{{"dataKey", "GoldModel"}, {"versionNumber", 4}}}));
    LoginWithServerVersions({{"GoldModel", 4}, {"WinsModel", -1}, {"SkinsModel", -1}});
    device->Model<GoldModel>().data = "gold 9";
    DataManagerPool::Instance()->SaveData();
    // No sync is open, so this is the ordinary upload of a save, and its reply alone moves the
    // version from 4 to 5.
    device->Frames(4);
    ASSERT_EQ(Last().url, "http://save.test/data/private/update");
    ReplyLast(json{{"version", {{"GoldModel", 5}}}});
    EXPECT_EQ(Sync().GetGameVer("GoldModel"), 5);
    EXPECT_FALSE(Sync().IsChangedLocally("GoldModel"));

    // The next login finds 5 on both sides and nothing to do.
    LoginWithServerVersions({{"GoldModel", 5}, {"WinsModel", -1}, {"SkinsModel", -1}});
    // A version left at 4 would cause a download here, and a changed mark left set would cause an
    // upload.
    EXPECT_TRUE(Sync().DownloadList().empty());
    EXPECT_TRUE(Sync().UploadList().empty());
}

TEST_F(GameDataVersionMgrTest, RepliesAfterTheSyncIsClosedAreDropped) {
    Sync().UserLogin(42, false, false);
    Sync().CloseSynData();
    // The late reply offers version 3, yet it must cause neither a completion message nor a
    // further request.
    ReplyLast(json{{"version", {{"GoldModel", 3}}}});
    EXPECT_TRUE(console.Has("数据同步模块被关闭"));
    EXPECT_EQ(messages.Count("GF_LoginSynDataOver"), 0);
    EXPECT_EQ(web->requests.size(), 1u);
}

TEST_F(GameDataVersionMgrTest, AnotherUserReloadsTheModelsFromItsOwnFolder) {
    SeedVersions("7", json::array());
    DataCipher::SaveDataFile("WinsModel", "wins of 7", true);
    GlobalData::LoginUserID("42");
    GamePath::ReshMineGameDataPath();
    GamePath::CreateUserFolder("42");
    DataCipher::SaveDataFile("WinsModel", "wins of 42", true);
    // Switches back to user 7 after writing 42's file, so the login sees a different last user and
    // has to reload.
    GlobalData::LoginUserID("7");
    GamePath::ReshMineGameDataPath();

    Sync().UserLogin(42, false, false);
    EXPECT_TRUE(console.Has("GameData:上次登陆的UserID:7"));
    // No reply has been given yet: the reload from the new user's folder happens inside UserLogin.
    EXPECT_EQ(device->Model<WinsModel>().data, "wins of 42");
    EXPECT_EQ(GlobalData::LoginUserID(), "42");
}

} // namespace
} // namespace GameFramework::servertest
