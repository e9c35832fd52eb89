/*
 * Drives the report manager through its public calls and compares the lines that reach the
 * receiving side. Legacy calls show up as "onEvent..." lines and event objects as a key followed
 * by JSON; the static report type decides which of the two go out. Much of the state is static or
 * kept on disk, such as report type, mode name and cached SDK data, so tests set it before acting
 * and some restore it afterwards. Received() returns the lines since its last call, and Logged()
 * looks for a text in the log.
 */
#include "tests/sdk/report/ReportTestSupport.h"
#include "sdk/report/events/ReportEvents.h"
#include "framework/kernel/SdkServices.h"
#include "framework/net/server/ServerReport.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/start/FrameworkBridge.h"

namespace sdktest {
namespace {

using Sdk::UseReportType;
using ReportManagerTest = ReportTest;
using Lines = std::vector<std::string>;

// Each style lets through its own calls: ReportEvent is legacy only and the video report is JSON
// only, while a level start has a form in both. Under ALL the start sends its legacy line before
// the JSON one.
TEST_F(ReportManagerTest, StylesGateTheirOperations) {
    struct Case {
        UseReportType type;
        Lines expected;
    };
    const Case cases[] = {
        {UseReportType::OldReport, {"onEvent pingjia g1 1", "onEvent starttimes g1"}},
        {UseReportType::NewReport,
         {R"(video_show {"mode_level":0,"mode_name":"None","video_name":"v","video_param1":"p1","video_param2":"p2","game_name":"g1"})",
          R"(game_start {"mode_level":3,"mode_name":"None","game_name":"g1"})"}},
        {UseReportType::ALL,
         {"onEvent pingjia g1 1",
          R"(video_show {"mode_level":0,"mode_name":"None","video_name":"v","video_param1":"p1","video_param2":"p2","game_name":"g1"})",
          "onEvent starttimes g1", R"(game_start {"mode_level":3,"mode_name":"None","game_name":"g1"})"}},
    };
    for (const Case& c : cases) {
        Sdk::ReportManager::useReportType = c.type;
        // This level is static and outlives a case; video_show is expected to write 0 each time,
        // even after a start of level 3.
        Sdk::ReportManager::mode_Level = 0;
        report->ReportEvent("pingjia", "g1", 1);
        report->NewReportVideoShow("v", "p1", "p2");
        auto start = report->GetNewReportJsonData<Sdk::game_start>(true, false);
        start->mode_level = 3;
        report->NewReportGameStart(*start, 3);
        report->NewReportGameQuit();
        // Puts the tracker back to not started, so the start in the next case does not meet a
        // level left over from this one.
        report->LevelReport().Stop();
        Lines received = Received();
        // The quit's automatic pause is not part of this case.
        std::erase_if(received, [](const std::string& l) { return l.rfind("game_pause", 0) == 0; });
        EXPECT_EQ(received, c.expected) << static_cast<int>(c.type);
    }
}

// The server client knows only names and text pairs. The bridge turns them into event objects, so
// "-9999" comes out as a bare integer, and the keys follow the order of the class, not of the
// call: login_isnewplayer is sent last but written before login_isfocusupdate.
TEST_F(ReportManagerTest, TheServerClientsEventsGoOutOnTheirEventObjects) {
    Sdk::ReportManager::useReportType = UseReportType::NewReport;
    Sdk::InstallFrameworkBridge();
    using GameFramework::ServerReport;
    ServerReport::Send("login_nethttperror", {{"login_errorcode", "-9999"}, {"login_uid", "Timeout"}});
    ServerReport::Send("login_startsyndata", {{"login_uid", "42"}, {"login_isfocusupdate", "0"}, {"login_isnewplayer", "1"}});
    ServerReport::Send("login_syndata_needuploaddata", {{"login_uid", "42"}, {"login_keys", "a*b*"}});
    ServerReport::Send("login_syndata_actionsuccess", {{"login_uid", "42"}});
    ServerReport::Send("login_nethttperror", {{"login_errorcode", "1006"}, {"login_uid", "Login"}});
    // Both hooks are set through static calls and would outlast this test, so they are cleared
    // before the next one runs.
    GameFramework::SdkServices::Install(nullptr);
    ServerReport::SetSink(nullptr);
    EXPECT_EQ(Received(), (Lines{R"(login_nethttperror {"login_uid":"Timeout","login_errorcode":-9999,"game_name":"g1"})",
                                 R"(login_startsyndata {"login_uid":"42","login_isnewplayer":1,"login_isfocusupdate":0,"game_name":"g1"})",
                                 R"(login_syndata_needuploaddata {"login_uid":"42","login_keys":"a*b*","game_name":"g1"})",
                                 R"(login_syndata_actionsuccess {"login_uid":"42","game_name":"g1"})",
                                 R"(login_nethttperror {"login_uid":"Login","login_errorcode":1006,"game_name":"g1"})"}));
}

TEST_F(ReportManagerTest, LevelCountersFollowTheModeName) {
    GameFramework::AppSetting::mineGameModelName = "putong_LevelModel";
    Sdk::ReportManager::useReportType = UseReportType::OldReport;
    report->StartLevel(4);
    report->OverLevel(4, false);
    report->OverLevel(4, true);
    // StartLevel gives the first four lines, OverLevel with false the next two and with true the
    // last four. Only true adds the lines that count the level itself.
    EXPECT_EQ(Received(), (Lines{"onEvent starttimes g1", "onEvent starttimes_g1 putong_LevelModel",
                                 "onEvent levelstarttimes_g1 4", "onEventOnlyOnce levelFirststarttimes_g1 4 1",
                                 "onEvent overtimes g1", "onEvent overtimes_g1 putong_LevelModel", "onEvent overtimes g1",
                                 "onEvent overtimes_g1 putong_LevelModel", "onEvent levelovertimes_g1 4",
                                 "onEventOnlyOnce levelFirstovertimes_g1 4 1"}));
    GameFramework::AppSetting::mineGameModelName = "None";
    // With the mode name "None" a single line goes out, naming the game but no mode.
    report->ReportVideo("Flag2");
    EXPECT_EQ(Received(), (Lines{"onEvent videoalive g1"}));
}

TEST_F(ReportManagerTest, LoginUserIdChanges) {
    struct Case {
        const char* previous;
        const char* next;
        Lines expected;
    };
    // An empty id is written as "空". Two equal ids send nothing, except that two empty ones are
    // still reported.
    const Case cases[] = {
        {"", "", {R"(login_userid_change {"login_uid":"空","login_lastuid":"空","game_name":"g1"})"}},
        {"7", "7", {}},
        {"", "7", {R"(login_userid_change {"login_uid":"7","login_lastuid":"空","game_name":"g1"})"}},
        {"7", "", {R"(login_userid_change {"login_uid":"空","login_lastuid":"7","game_name":"g1"})"}},
    };
    for (const Case& c : cases) {
        report->ReportLoginUserIDChange(c.previous, c.next);
        EXPECT_EQ(Received(), c.expected) << c.previous << "->" << c.next;
    }
}

TEST_F(ReportManagerTest, NetworkReportsAreSpacedAndFiltered) {
    // A file URL and an empty one are refused, and neither touches the spacing clock, so the valid
    // report that follows goes out at once.
    report->ReportGameNetInfo(0, "file:///a", "0", 0, "Timeout", 10);
    report->ReportGameNetInfo(0, "", "0", 0, "Timeout", 10);
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(Logged("上报URL地址不合法：file:///a"));
    EXPECT_FLOAT_EQ(report->netReportWeekTime, 0.0f);
    report->ReportGameNetInfo(0, "http://x", "0", 0, "Timeout", 10);
    ASSERT_EQ(Received().size(), 1u);
    player.Run(3 * 60);  // three seconds
    report->ReportGameNetInfo(0, "http://x", "0", 0, "Timeout", 10);
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(Logged("网络上报时间间隔不满足要求"));
    // Together with the three seconds before, this makes ten seconds and two frames since the
    // accepted report, by which time the next one is let through.
    player.Run(7 * 60 + 2);
    report->ReportGameNetInfo(1, "http://y", "1", 5, "e", 20);
    EXPECT_EQ(Received(), (Lines{R"(login_ReportGameNetInfo {"result":"1","login_errormsg":"e","login_errorcode":5,"login_time":20,"login_nettype":1,"login_url":"http://y","game_name":"g1"})"}));
}

TEST_F(ReportManagerTest, ModeSwitchesStoreTheModeAndTimeIt) {
    // A name outside the known modes is accepted: the mode becomes Customize and the name is
    // stored as given.
    report->StartGameModel("Foo");
    EXPECT_EQ(GameFramework::AppSetting::mineGameModel, GameFramework::MineGameModel::Customize);
    EXPECT_EQ(GameFramework::AppSetting::mineGameModelName, "Foo");
    EXPECT_TRUE(Logged("不属于正常模式：[Foo]"));
    EXPECT_EQ(Received(), (Lines{"onEventOnlyOnce playpeople_g1 Foo 1", R"(mode_start {"mode_name":"Foo","game_name":"g1"})"}));
    ASSERT_TRUE(report->ModeTimer());
    EXPECT_TRUE(report->ModeTimer()->IsStart());
    // Ten half-second ticks make 5 s, short of a 30 s step, so the time is sent only when the mode
    // changes. The JSON line gives it in seconds, the legacy line in milliseconds: 5 and 5000.
    for (int i = 0; i < 10; ++i) report->Tick(0.5f);
    report->StartGameModel(GameFramework::MineGameModel::None);
    EXPECT_EQ(Received(), (Lines{R"(mode_gaming {"mode_name":"Foo","_duration":5,"game_name":"g1"})",
                                 "onEventDuration playtime_g1 Foo 5000", "onEventOnlyOnce playpeople_g1 None 1",
                                 R"(mode_start {"mode_name":"None","game_name":"g1"})"}));
    // Switching to None is still announced with a mode_start line, but no time is counted for it.
    EXPECT_FALSE(report->ModeTimer()->IsStart());
    report->StartGameModel("");
    EXPECT_TRUE(Logged("切换模式失败，模式名称为空字符串"));
}

TEST_F(ReportManagerTest, StartOfTheGameCountsGamesPlayedOnTheDevice) {
    auto& global = Sdk::CashDataUtility::SDKGlobalCashData();
    // Two games are already on the list and g1 is not among them, so the total becomes 3; the last
    // game name is read for game_name_last before g1 replaces it.
    global.GameIsplayed = {"a", "b"};
    global.lastGameName = "b";
    report->StartMineGame();
    EXPECT_EQ(Received(), (Lines{"onEventOnlyOnce playpeople g1 1", R"(once start_first {"game_total":3,"game_name":"g1"})",
                                 R"(start {"game_name_last":"b","game_name":"g1"})"}));
    EXPECT_EQ(global.lastGameName, "g1");
    // A first game ever leaves game_name_last out.
    Sdk::CashDataUtility::Reset();
    // Resetting clears what is in memory; the file has to go too, or the earlier games could be
    // loaded again and the total would not be 1.
    std::filesystem::remove(Sdk::CashDataUtility::GlobalCashDataPath());
    Sdk::ReportManager::useReportType = UseReportType::NewReport;
    report->StartMineGame();
    EXPECT_EQ(Received(), (Lines{R"(once start_first {"game_total":1,"game_name":"g1"})", R"(start {"game_name":"g1"})"}));
    ASSERT_TRUE(report->GameTimer());
    // Sixty ticks of 0.5 s reach exactly 30 s, the point at which the game timer hands out its
    // first step.
    for (int i = 0; i < 60; ++i) report->Tick(0.5f);
    EXPECT_EQ(Received(), (Lines{R"(gaming {"_duration":30,"game_name":"g1"})"}));
}

// The switch stops a legacy event, a JSON event and a video track alike, whatever the report type.
TEST_F(ReportManagerTest, SwitchedOffSdkSendsNothing) {
    GameFramework::AppSetting::IsIgnoreSDK = true;
    report->ReportEvent("pingjia", "g1", 1);
    report->NewReportVideoShow("v", "", "");
    report->TrackVideo(1);
    EXPECT_TRUE(Received().empty());
}

} // namespace
} // namespace sdktest

namespace sdktest {
namespace {

// A level event without the level id its styles read is logged and skipped; the next one goes.
TEST_F(ReportManagerTest, ALevelEventWithoutItsLevelIdIsSkipped) {
    for (UseReportType type : {UseReportType::OldReport, UseReportType::NewReport, UseReportType::ALL}) {
        SCOPED_TRACE(static_cast<int>(type));
        Sdk::ReportManager::useReportType = type;
        // Empties the log so that the message looked for below must come from this report type,
        // not from the previous pass.
        lines.clear();
        auto start = report->GetNewReportJsonData<Sdk::game_start>(true, false);
        report->NewReportGameStart(*start, std::nullopt);
        EXPECT_TRUE(Logged("上报关卡事件缺少关卡ID，已跳过：game_start"));
        EXPECT_TRUE(Received().empty());
        // The completion without an id is tried only where the legacy style takes part.
        if (type != UseReportType::NewReport) {
            auto complete = report->GetNewReportJsonData<Sdk::game_complete>(true, false);
            report->NewReportGameComplete(*complete, std::nullopt);
            EXPECT_TRUE(Logged("上报关卡事件缺少关卡ID，已跳过：game_complete"));
            EXPECT_TRUE(Received().empty());
        }
        // The level is set on the event and also passed as the argument, so each style finds its
        // id.
        start->mode_level = 4;
        report->NewReportGameStart(*start, 4);
        EXPECT_FALSE(Received().empty());
        report->LevelReport().Stop();
        Received();
    }
}

} // namespace
namespace {

TEST_F(ReportManagerTest, AnEventIdGoesOutOnceWhereThePlatformKeepsNoOnceList) {
    Sdk::CashDataUtility::Reset();
    // Before the cached data is loaded the answer is no, and the id is not marked as sent: the
    // same "e1" passes once loading is done.
    EXPECT_FALSE(report->CheckWebGLEventOnce("e1"));
    EXPECT_TRUE(Logged("SDK未初始化完成"));
    Sdk::CashDataUtility::LoadCashData();
    EXPECT_TRUE(report->CheckWebGLEventOnce("e1"));
    EXPECT_FALSE(report->CheckWebGLEventOnce("e1"));
    EXPECT_TRUE(Logged("WX：单次上报事件[e1]已经上报过"));
    EXPECT_TRUE(report->CheckWebGLEventOnce("e2"));
    // Kept in the SDK cache file: a new start still knows both.
    Sdk::CashDataUtility::Reset();
    Sdk::CashDataUtility::LoadCashData();
    EXPECT_FALSE(report->CheckWebGLEventOnce("e1"));
    EXPECT_FALSE(report->CheckWebGLEventOnce("e2"));
}

/// An attribution event of the game's own.
struct af_purchase : Sdk::AFReportBaseData {
    std::string sku;
    std::string GetEventKey() const override { return "af_purchase"; }
    // Builds the JSON by hand without escaping, so sku has to be plain text such as "s1".
    std::string ToAttJson() const override {
        return std::string(R"({"att":)") + (att ? "true" : "false") + R"(,"sku":")" + sku + R"("})";
    }
};

TEST_F(ReportManagerTest, AnAttributionEventGoesOutWholeWhateverTheReportType) {
    for (UseReportType type : {UseReportType::OldReport, UseReportType::NewReport}) {
        Sdk::ReportManager::useReportType = type;
        lines.clear();
        af_purchase event;
        event.sku = "s1";
        report->ReportAttEvent(event);
        // The manager sets att on the caller's own object and logs that it was wrong. The second
        // send of the same event therefore finds it right and logs nothing.
        EXPECT_TRUE(event.att);
        EXPECT_TRUE(Logged("AF归因上报[af_purchase],att属性设置错误"));
        EXPECT_TRUE(Logged(R"(AF归因上报：key[af_purchase]--JsonProperties[{"att":true,"sku":"s1"}])"));
        EXPECT_EQ(Received(), Lines{R"(af_purchase {"att":true,"sku":"s1"})"});
        lines.clear();
        report->ReportAttEvent(event);
        EXPECT_FALSE(Logged("att属性设置错误"));
        Received();
    }
}

} // namespace
} // namespace sdktest

namespace sdktest {
namespace {

// The ads manager, above the reports, hears each mode start and names its requests' game with it.
TEST_F(ReportManagerTest, AModeStartNamesTheAdsManagersGame) {
    // The ads manager has to be in place before the mode starts, since it takes the name from that
    // moment's notice.
    ASSERT_TRUE(Sdk::ROZOVAZadezev::Instance()->AddManager("Sdk.AdsManager"));
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    report->StartGameModel("putong_LevelModel");
    EXPECT_EQ(ads->GameName, "g1,putong_LevelModel");
    // None is passed on like any other mode name and replaces the previous one after the comma.
    report->StartGameModel(GameFramework::MineGameModel::None);
    EXPECT_EQ(ads->GameName, "g1,None");
}

} // namespace
} // namespace sdktest
