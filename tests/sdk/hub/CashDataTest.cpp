// The SDK's own files: the two caches and the two enciphered files, their round trips, the
// damaged forms they may come in, and the platform's user text.
#include "framework/data/GamePath.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/report/ReportManager.h"
#include "framework/data/XXTEAHelper.h"
#include "sdk/hub/CashDataUtility.h"
#include "sdk/hub/SdkDefine.h"
#include "sdk/hub/Util.h"
#include "tests/sdk/SdkTestSupport.h"

#include <fstream>
#include <regex>

namespace {

using GameFramework::LoginUserData;
using Sdk::CashDataUtility;
using Sdk::Util;
namespace fs = std::filesystem;

// Reads in binary so that enciphered bytes arrive unchanged. A file that cannot be opened gives
// empty text, so a check that something is not in the file needs a check that the file exists.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content. The folder must already exist, which SetUp takes care of.
void WriteAll(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Takes the key as a parameter, so a test can write a file under a key other than the current
// setting.
std::string Enciphered(std::string_view json, std::string_view key) {
    const std::vector<std::uint8_t> plain(json.begin(), json.end());
    const auto bytes = GameFramework::XXTEAHelper::Encrypt(plain, key);
    return {bytes.begin(), bytes.end()};
}

// Uses the key that is set at the time of the call, so it follows a test that changes FileKey.
std::string Deciphered(const std::string& path) {
    const std::string bytes = ReadAll(path);
    const auto plain = GameFramework::XXTEAHelper::Decrypt(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), Sdk::SdkDefine::FileKey);
    return {plain.begin(), plain.end()};
}

class CashDataTest : public sdktest::SdkTest {
protected:
    // The game name has to be set before a path is asked for, since the per-game files start with
    // it (ArenaCashData.txt). The caches are reset so that nothing from another test is still in
    // memory, and the folder is created last, from the fresh path.
    void SetUp() override {
        SdkTest::SetUp();
        GameFramework::GamePath::Reset();
        GameFramework::AppSetting::MineGameName = "Arena";
        CashDataUtility::Reset();
        fs::create_directories(GameFramework::GamePath::Instance().UserDataPath());
    }
    void TearDown() override {
        CashDataUtility::Reset();
        // The key is a static setting that one test changes, so the default is put back here, even
        // if that test stops early.
        Sdk::SdkDefine::FileKey = std::string(Sdk::SdkDefine::DefaultFileKey);
        GameFramework::AppSetting::MineGameName.clear();
        SdkTest::TearDown();
        GameFramework::GamePath::Reset();
    }
    // Gives all members of both caches a value other than their initial one. A member that is not
    // written or not read back then shows up when the caches are compared.
    static void FillCaches() {
        auto& cash = CashDataUtility::SDKCashData();
        cash.StartguideCount = {{1, 2}, {7, 1}};
        cash.CompleteguideCount = {{1, 1}};
        cash.OnceReportKeys = {"start_first"};
        cash.RemoveAdsState = 1;
        cash.OnceReportEvent = {"e"};
        cash.EventReportQueue = {"q"};
        cash.EventReportFailQueue = {"f"};
        auto& global = CashDataUtility::SDKGlobalCashData();
        global.GameIsplayed = {"Arena", "Other"};
        global.lastGameName = "Arena";
        // Has the form of a generated id, 32 hex digits followed by decimal digits. With an id
        // present, loading has no reason to make a new one.
        global.dev_id = "0123456789abcdef0123456789abcdef1700000000000";
    }
    // The password is there to show that it does not reach the disk, and the comma in the nickname
    // that it survives being stored.
    static LoginUserData User() {
        LoginUserData user;
        user.userId = "42";
        user.userName = "ann";
        user.password = "hunter2";
        user.nickName = "A, the first";
        user.deviceId = "dev";
        return user;
    }
};

TEST_F(CashDataTest, BothCachesRoundTripThroughTheirFilesWithMembersInOrder) {
    FillCaches();
    // Copies, not references: the accessors return the live caches, which the Reset below empties.
    const Sdk::CashData cash = CashDataUtility::SDKCashData();
    const Sdk::GlobalCashData global = CashDataUtility::SDKGlobalCashData();
    CashDataUtility::SaveCashData();
    CashDataUtility::SaveGlobalCashData();
    const std::string userData = GameFramework::GamePath::Instance().UserDataPath();
    EXPECT_EQ(CashDataUtility::CashDataPath(), userData + "ArenaCashData.txt");
    // Compares the exact text, which fixes the member names, their order and the absence of
    // spaces. A guide count is stored as a list of objects, not as a map.
    EXPECT_EQ(ReadAll(CashDataUtility::CashDataPath()),
              R"({"StartguideCount":[{"guideId":1,"count":2},{"guideId":7,"count":1}],"CompleteguideCount":[{"guideId":1,"count":1}],)"
              R"("OnceReportKeys":["start_first"],"RemoveAdsState":1,"OnceReportEvent":["e"],"EventReportQueue":["q"],"EventReportFailQueue":["f"]})");
    // The global file has no game name in front, so games that share the data folder share this
    // file.
    EXPECT_EQ(ReadAll(userData + "GlobalCashData.txt"),
              R"({"GameIsplayed":["Arena","Other"],"lastGameName":"Arena","dev_id":"0123456789abcdef0123456789abcdef1700000000000"})");

    // Without this the comparison would look at the values still in memory and prove nothing about
    // the files.
    CashDataUtility::Reset();
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKCashData(), cash);
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData(), global);
    EXPECT_TRUE(Logged("读取SDK数据:"));
    EXPECT_TRUE(Logged("读取SDK全局数据:"));
}

// Loading makes an id when the file has none, but keeps it in memory. If nothing is saved before
// the process ends, the next start has no file to read it from.
TEST_F(CashDataTest, TheDeviceIdIsMadeOnceAndKeptWithoutBeingWrittenUntilASave) {
    CashDataUtility::LoadCashData();
    const auto id = CashDataUtility::SDKGlobalCashData().dev_id;
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(std::regex_match(*id, std::regex("[0-9a-f]{32}[0-9]+"))) << *id;
    EXPECT_FALSE(fs::exists(CashDataUtility::GlobalCashDataPath()));
    CashDataUtility::SaveGlobalCashData();
    // The id held by the test is a copy, so it can be compared after the reset has dropped the
    // cache and the file has been read again.
    CashDataUtility::Reset();
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().dev_id, id);
}

// Covers three cases: a member not in the file keeps its initial value, an unknown member is
// ignored, and dev_id given as null counts as missing, so a new id is made.
TEST_F(CashDataTest, AMemberMissingInTheFileKeepsItsInitialValue) {
    WriteAll(CashDataUtility::CashDataPath(), R"({"RemoveAdsState":1,"Unknown":[1,2]})");
    WriteAll(CashDataUtility::GlobalCashDataPath(), R"({"lastGameName":"Arena","dev_id":null})");
    CashDataUtility::LoadCashData();
    Sdk::CashData expected;
    expected.RemoveAdsState = 1;
    EXPECT_EQ(CashDataUtility::SDKCashData(), expected);
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().lastGameName, "Arena");
    EXPECT_TRUE(CashDataUtility::SDKGlobalCashData().GameIsplayed.empty());
    EXPECT_FALSE(CashDataUtility::SDKGlobalCashData().dev_id->empty());
}

// A file that cannot be used is renamed with .bad behind it, the cache starts from its initial
// values, and the path is free for the next save. One wrong member rejects the whole file, so
// nothing is half loaded.
TEST_F(CashDataTest, ADamagedCacheIsLoggedKeptAsideAndReplacedByTheNextSave) {
    // Well-formed JSON with the right member type, so it is the size that gets it rejected.
    const std::string tenMegabytes = "{\"OnceReportKeys\":[\"" + std::string(10 * 1024 * 1024, 'x') + "\"]}";
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"truncated", R"({"StartguideCount":[{"guideId":1,"cou)"},
        {"not JSON", "RemoveAdsState=1"},
        {"an array", "[1,2]"},
        {"wrong type of a member", R"({"RemoveAdsState":"1"})"},
        {"wrong type inside a list", R"({"OnceReportKeys":[1]})"},
        {"wrong type of a guide", R"({"StartguideCount":[{"guideId":"a"}]})"},
        {"integer out of range", R"({"RemoveAdsState":99999999999})"},
        {"10 MB", tenMegabytes},
        {"a folder", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        CashDataUtility::Reset();
        // Fills the memory first, so the check for an empty CashData shows that a failed load
        // drops the old values and does not leave them standing.
        FillCaches();
        CashDataUtility::SaveGlobalCashData();
        const std::string path = CashDataUtility::CashDataPath();
        // Removes what the previous case left: its good file and its .bad copy. An old .bad would
        // let the check below pass without a rename. remove_all is used since either may be a
        // folder.
        fs::remove_all(path);
        fs::remove_all(path + ".bad");
        // A folder with something in it stands where the file should be, so it can neither be read
        // nor removed like an empty one. It too has to be moved aside.
        if (std::string(c.name) == "a folder") fs::create_directories(path + "/inside");
        else WriteAll(path, c.content);

        CashDataUtility::LoadCashData();
        EXPECT_TRUE(Logged("CashData数据异常："));
        EXPECT_EQ(CashDataUtility::SDKCashData(), Sdk::CashData{});
        EXPECT_TRUE(fs::exists(path + ".bad"));
        EXPECT_FALSE(fs::exists(path));
        // The other file is not touched.
        EXPECT_EQ(CashDataUtility::SDKGlobalCashData().lastGameName, "Arena");

        // Shows the recovery: a save after the damage writes a file that loads again.
        CashDataUtility::SDKCashData().RemoveAdsState = 1;
        CashDataUtility::SaveCashData();
        CashDataUtility::Reset();
        CashDataUtility::LoadCashData();
        EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 1);
    }
}

// The reverse of the previous test: the global file is damaged by text where a list belongs, and
// the per-game values still load. The two files succeed or fail on their own.
TEST_F(CashDataTest, ADamagedGlobalCacheKeepsThePerGameCache) {
    FillCaches();
    CashDataUtility::SaveCashData();
    WriteAll(CashDataUtility::GlobalCashDataPath(), R"({"GameIsplayed":"Arena"})");
    CashDataUtility::Reset();
    CashDataUtility::LoadCashData();
    EXPECT_TRUE(Logged("GlobalCashData数据异常："));
    EXPECT_TRUE(CashDataUtility::SDKGlobalCashData().GameIsplayed.empty());
    EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 1);
    EXPECT_TRUE(fs::exists(CashDataUtility::GlobalCashDataPath() + ".bad"));
}

// Returns a pointer to the entry in the list, adding the entry if the guide is not there yet. A
// change made through it is seen by the next lookup. As it points into a vector, it must not be
// kept while further guides are added. A null list gives null.
TEST_F(CashDataTest, GuideEntriesAreFoundOrAddedOnce) {
    std::vector<Sdk::GuideCashData> list;
    Sdk::GuideCashData* first = Sdk::CashData::GetGuideCashData(3, &list);
    ASSERT_NE(first, nullptr);
    first->count = 5;
    EXPECT_EQ(Sdk::CashData::GetGuideCashData(3, &list)->count, 5);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(Sdk::CashData::GetGuideCashData(3, nullptr), nullptr);
}

// ---- Enciphered files -------------------------------------------------------------------------

TEST_F(CashDataTest, TheLoginRecordRoundTripsWithoutItsPassword) {
    Util::SaveLoginUserInfo(User());
    // Has to come first, because a missing file reads as empty text and the searches below would
    // then pass.
    ASSERT_TRUE(fs::exists(Util::LoginFilePath()));
    const std::string json = Deciphered(Util::LoginFilePath());
    // Both the member name and its value must be gone, so the password is left out and not written
    // as an empty member.
    EXPECT_EQ(json.find("password"), std::string::npos) << json;
    EXPECT_EQ(json.find("hunter2"), std::string::npos) << json;
    // Searches the raw bytes, to show that the record on disk is not readable as plain text.
    EXPECT_EQ(ReadAll(Util::LoginFilePath()).find("ann"), std::string::npos);
    auto read = Util::ReadLoginUserInfo();
    ASSERT_TRUE(read);
    LoginUserData expected = User();
    // What comes back equals the saved user except for the password, which is empty.
    expected.password.clear();
    EXPECT_EQ(*read, expected);
}

// Reading has a side effect here: a file that contains a password is written again without it. No
// save is called between the read and the check of the file.
TEST_F(CashDataTest, ALoginFileWrittenWithThePasswordStillLoadsAndIsRewrittenWithoutIt) {
    // An earlier version stored every field, the password too, under the default key.
    WriteAll(Util::LoginFilePath(), Enciphered(R"({"userId":"42","userName":"ann","password":"hunter2","nickName":"n"})", "KarnLowe"));
    auto read = Util::ReadLoginUserInfo();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->userId, "42");
    EXPECT_EQ(read->userName, "ann");
    EXPECT_EQ(read->password, "");
    EXPECT_EQ(Deciphered(Util::LoginFilePath()).find("hunter2"), std::string::npos);
    // The second read works on the rewritten file and shows that the other fields were carried
    // over.
    EXPECT_EQ(Util::ReadLoginUserInfo()->nickName, "n");
}

TEST_F(CashDataTest, OwnedGoodsRoundTripAndSurviveAReload) {
    std::vector<Sdk::Commodity> goods{{"NoAds", "0", 2, ""}, {"Skin", "0", 2, "t"}};
    Util::SaveCommodityInfo(goods);
    EXPECT_EQ(Util::CommodityFilePath(), GameFramework::GamePath::Instance().UserDataPath() + "ArenaIapCommodity.txt");
    // Fixes the member order and shows that an empty dataTime is written as empty text and not
    // left out.
    EXPECT_EQ(Deciphered(Util::CommodityFilePath()),
              R"([{"GameKey":"NoAds","productType":"0","state":2,"dataTime":""},{"GameKey":"Skin","productType":"0","state":2,"dataTime":"t"}])");
    const auto read = Util::ReadCommodityInfo();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].GameKey, "Skin");
    EXPECT_EQ(read[1].dataTime, "t");
}

TEST_F(CashDataTest, DamagedEncipheredFilesReadAsAbsentAndAreKeptAside) {
    // The base for the truncated case, which cuts four bytes from the end: one 32-bit word, the
    // unit XXTEA works in.
    const std::string good = Enciphered(R"({"userId":"1"})", "KarnLowe");
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"truncated", good.substr(0, good.size() - 4)},
        {"wrong key", Enciphered(R"({"userId":"1"})", "OtherKey")},
        {"not JSON", Enciphered("userId=1", "KarnLowe")},
        {"wrong types", Enciphered(R"({"userId":1})", "KarnLowe")},
        {"plain text", R"({"userId":"1"})"},
        {"10 MB", std::string(10 * 1024 * 1024, 'x')},
        {"a folder", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& path : {Util::LoginFilePath(), Util::CommodityFilePath()}) {
            fs::remove_all(path);
            fs::remove_all(path + ".bad");
            if (std::string(c.name) == "a folder") fs::create_directories(path + "/inside");
            else WriteAll(path, c.content);
        }
        lines.clear();
        // Absence is told in two ways: the login reader returns null, the goods reader an empty
        // list.
        EXPECT_EQ(Util::ReadLoginUserInfo(), nullptr);
        EXPECT_TRUE(Util::ReadCommodityInfo().empty());
        EXPECT_TRUE(Logged("文件无法读取"));
        EXPECT_TRUE(fs::exists(Util::LoginFilePath() + ".bad"));
        EXPECT_TRUE(fs::exists(Util::CommodityFilePath() + ".bad"));
        // The next save writes a good file.
        Util::SaveLoginUserInfo(User());
        Util::SaveCommodityInfo({{"NoAds", "0", 2, ""}});
        ASSERT_TRUE(Util::ReadLoginUserInfo());
        EXPECT_EQ(Util::ReadCommodityInfo().size(), 1u);
    }
}

TEST_F(CashDataTest, TheFileKeyIsASettingWhoseDefaultReadsEarlierFiles) {
    EXPECT_EQ(Sdk::SdkDefine::FileKey, "KarnLowe");
    // Written under the default key directly, as a stand-alone check that the default setting
    // opens such a file.
    WriteAll(Util::CommodityFilePath(), Enciphered(R"([{"GameKey":"NoAds","productType":"0","state":2,"dataTime":""}])", "KarnLowe"));
    EXPECT_EQ(Util::ReadCommodityInfo().size(), 1u);
    // The key is read at each save and load, so the change works without a restart. It also means
    // that files written under one key cannot be opened under another: after the switch back, the
    // goods list reads as empty.
    Sdk::SdkDefine::FileKey = "Elsewise";
    Util::SaveCommodityInfo({{"Skin", "0", 2, ""}});
    EXPECT_EQ(Util::ReadCommodityInfo().at(0).GameKey, "Skin");
    Sdk::SdkDefine::FileKey = "KarnLowe";
    EXPECT_TRUE(Util::ReadCommodityInfo().empty());
}

TEST_F(CashDataTest, DeletingWithoutFilesDoesNothingAndWithFilesRemovesBoth) {
    // With neither file there, the call must pass without an error, and a read afterwards still
    // answers null.
    Util::DeleteSDKCashInfo();
    EXPECT_EQ(Util::ReadLoginUserInfo(), nullptr);
    Util::SaveLoginUserInfo(User());
    Util::SaveCommodityInfo({{"NoAds", "0", 2, ""}});
    Util::DeleteSDKCashInfo();
    EXPECT_FALSE(fs::exists(Util::LoginFilePath()));
    EXPECT_FALSE(fs::exists(Util::CommodityFilePath()));
}

// ---- The platform's user text -----------------------------------------------------------------

TEST_F(CashDataTest, UserTextKeepsWholeValuesIncludingCommasAndEquals) {
    using Map = std::map<std::string, std::string>;
    // A pair is split at its first equals sign, so userName=a=b gives a=b. A comma ends a value
    // where another name and equals sign follow: in "Ann, the first, city=Rome" the first comma
    // belongs to the nickname and the second ends it. When a name comes twice, the first value
    // stays. Spaces after the equals sign are kept.
    const struct {
        const char* text;
        Map expected;
    } cases[] = {
        {"{userId=7, userName=a=b}", {{"userId", "7"}, {"userName", "a=b"}}},
        {"{userId=}", {{"userId", ""}}},
        {"{userId=7, nickName=Ann, the first, city=Rome}", {{"userId", "7"}, {"nickName", "Ann, the first"}, {"city", "Rome"}}},
        {"{ext={\"a\":1,\"b\":2}, type=3}", {{"ext", "{\"a\":1,\"b\":2}"}, {"type", "3"}}},
        {"{userId=1, userId=2}", {{"userId", "1"}}},
        {"{x= y}", {{"x", " y"}}},
        {"{nothing here}", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Util::DataParseUserInfo(c.text);
        // Text without pairs, even empty text, gives an empty map and not null.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.expected);
    }
}

TEST_F(CashDataTest, ResolvedUsersTakeEveryFieldByNameAndEmptyTextForTheRest) {
    // Empty text is refused here with null and a log line, unlike in DataParseUserInfo, so callers
    // have to check the result.
    EXPECT_EQ(Util::ResolveUserInfo(""), nullptr);
    EXPECT_TRUE(Logged("Login:用户数据解析失败，用户数据为空"));
    // The comma in a,b stays in the nickname since no equals sign follows before the next pair.
    // The unknown name is skipped, and email, which the text lacks, is empty.
    auto user = Util::ResolveUserInfo("{userId=9, nickName=a,b, deviceId=d, unknown=u}");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, "9");
    EXPECT_EQ(user->nickName, "a,b");
    EXPECT_EQ(user->deviceId, "d");
    EXPECT_EQ(user->email, "");
}

} // namespace

namespace {

// What the SDK saved holds across a restart of the whole layer: the games played on the device,
// the last game's name and the remove-ads state.
TEST_F(CashDataTest, ARestartRemembersTheGamesPlayedTheLastGameAndRemoveAds) {
    // Installed by the test itself, because this fixture does not do it. It goes before StartSdk,
    // as in the feed ad tests.
    Sdk::InstallFrameworkBridge();
    StartSdk();
    Sdk::ReportManager::Instance()->StartMineGame();
    Sdk::AdsManager::Instance()->SetRemoveAds_M();
    // Ends the first run. Together with the cache reset below it leaves the files as the only
    // memory of that run, apart from what the platform keeps.
    Sdk::ROZOVAZadezev::Shutdown();
    player.Step();
    CashDataUtility::Reset();
    // Drops the events of the first run, so the start event found below must come from the second.
    app.ClearEvents();

    StartSdk();
    Sdk::ReportManager::Instance()->StartMineGame();
    std::vector<std::string> events;
    for (const auto& e : app.Events()) events.push_back(e.id + " " + e.text);
    // game_name_last is filled from the saved global cache, so Arena there shows that the first
    // run was remembered.
    EXPECT_NE(std::find(events.begin(), events.end(), R"(start {"game_name_last":"Arena","game_name":"Arena"})"), events.end())
        << ::testing::PrintToString(events);
    // Arena was started twice but is listed once.
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().GameIsplayed, std::vector<std::string>{"Arena"});
    // Even a phone that forgot its own remove-ads state keeps it through the SDK's cache.
    app.Profile().SetFact("getRemoveAdsState", 0);
    // The platform answers 0 and the cache holds 1. The cached state wins, so a purchase to remove
    // ads is not lost.
    EXPECT_EQ(Sdk::AdsManager::Instance()->GetRemoveAdsState_Override(), 1);
    EXPECT_TRUE(Logged("框架去广告值为1"));
    // TearDown of this fixture does not take the services out, so the test does it.
    GameFramework::SdkServices::Install(nullptr);
}

} // namespace
