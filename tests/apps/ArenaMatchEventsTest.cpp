// The analytics of one whole match as the phone receives them: the booted arena plays a match
// with its bot, stays in the hall until the first 30 s play-time step, and every event that
// reached the phone is compared, in order and field by field, with what a match sends.
#include "apps/arena/ArenaMatchRunner.h"
#include "engine/time/Time.h"
#include "framework/kernel/SdkServices.h"
#include "game/core/RoleCtrl.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRGameDataManage.h"
#include "platform/android/AndroidApp.h"
#include "sdk/hub/CashDataUtility.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/FrameworkBridge.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Arena {
namespace {

using platform::android::AndroidApp;
using platform::android::ReceivedEvent;

/// One expected event: the platform method, the id, then a label or the JSON properties (compared
/// field by field), and a count or duration when the call carries one.
struct Expected {
    std::string method;
    std::string id;
    std::string text;
    std::optional<int> number;
    bool json = false;
};

Expected Old(std::string method, std::string id, std::string label, std::optional<int> number = std::nullopt) {
    return {std::move(method), std::move(id), std::move(label), number, false};
}
Expected New(std::string id, nlohmann::json fields) { return {"onNewEvent", std::move(id), fields.dump(), std::nullopt, true}; }

/// "" when `got` is `want`, else what differs.
std::string Compare(const Expected& want, const ReceivedEvent& got) {
    if (got.method != want.method || got.id != want.id) return "is " + got.method + " " + got.id;
    if (want.json) {
        const auto fields = nlohmann::json::parse(got.text, nullptr, false);
        if (fields.is_discarded()) return "has properties that are not JSON: " + got.text;
        const auto wanted = nlohmann::json::parse(want.text);
        std::string out;
        for (const auto& [key, value] : wanted.items())
            if (!fields.contains(key)) out += " missing " + key;
            else if (fields[key] != value) out += " " + key + "=" + fields[key].dump() + " (want " + value.dump() + ")";
        for (const auto& [key, value] : fields.items())
            if (!wanted.contains(key)) out += " extra " + key + "=" + value.dump();
        return out;
    }
    if (got.text != want.text) return "label " + got.text + " (want " + want.text + ")";
    if (want.number && got.number != want.number) return "number " + std::to_string(got.number.value_or(-1));
    return {};
}

class ArenaMatchEventsTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Sdk::CashDataUtility::Reset();  // a first start: no game played before on this phone
        AndroidApp& app = AndroidApp::Instance();
        app.Reset();
        std::string error;
        ASSERT_TRUE(app.LoadProfile(std::string(GF_ARENA_DATA_DIR) + "/DeviceProfile.json", error)) << error;
        // As the program does before the app's load: the SDK layer's types and forwarders first.
        Sdk::InstallFrameworkBridge();
        Sdk::ROZOVAZadezev::InitSDK();
    }
    void TearDown() override {
        Sdk::ROZOVAZadezev::Shutdown();
        GameFramework::SdkServices::Install(nullptr);
        AndroidApp::Instance().Reset();
        ArenaTest::TearDown();
    }
};

TEST_F(ArenaMatchEventsTest, OneMatchSendsItsEventsInOrderFieldByField) {
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    AndroidApp& app = AndroidApp::Instance();
    // The start is reported once the map scene has loaded; the level mode starts then.
    ASSERT_TRUE(StepUntil([&app] {
        for (const ReceivedEvent& e : app.Events())
            if (e.id == "mode_start" && e.text.find("putong_LevelModel") != std::string::npos) return true;
        return false;
    }));
    std::vector<std::string> boot;
    for (const ReceivedEvent& e : app.Events())
        if (e.id.rfind("vexa_", 0) != 0 && e.id != "ui_open" && e.id != "ui_close") boot.push_back(e.method + " " + e.id + " " + e.text);
    // The boot's own events: the game's start, once; the start procedure leaves any mode, then the
    // game-state manager starts the level mode, which the hall keeps.
    EXPECT_EQ(boot, (std::vector<std::string>{"onEventOnlyOnce playpeople Arena", "onNewEventOnlyOnce start_first {\"game_total\":1,\"game_name\":\"Arena\"}",
                                              "onNewEvent start {\"game_name\":\"Arena\"}", "onEventOnlyOnce playpeople_Arena None",
                                              "onNewEvent mode_start {\"mode_name\":\"None\",\"game_name\":\"Arena\"}",
                                              "onEventOnlyOnce playpeople_Arena putong_LevelModel",
                                              "onNewEvent mode_start {\"mode_name\":\"putong_LevelModel\",\"game_name\":\"Arena\"}"}));
    const int startFrame = engine::Time::FrameCount();
    app.ClearEvents();

    const int level = Proj_ylm::MVRModule::GameData()->LevelID();  // the match's level, before its end moves it on
    ArenaMatchRunner::Seed(3);
    MatchRunOptions once;
    once.acceptRevive = false;
    ASSERT_EQ(ArenaMatchRunner::Run(*player, once), 0);
    // What the match was played with, as its start record names it.
    Proj_ylm::ChangeSkinCtr* skins = Proj_ylm::ChangeSkinCtr::I();
    const std::string role = std::to_string(skins->GetNowUseId(Proj_ylm::ChangeSkinEnum::Exterio));
    const std::string skill = std::to_string(skins->GetNowUseId(Proj_ylm::ChangeSkinEnum::Skill));
    const std::string weapon = std::to_string(skins->GetNowUseId(Proj_ylm::ChangeSkinEnum::Arms));
    const std::string ball = std::to_string(skins->GetNowUseId(Proj_ylm::ChangeSkinEnum::BallEffects));
    // The map the match drew (the hall shows its own afterwards), as the match's end record holds it.
    const Proj_ylm::LevelStruct record = Proj_ylm::MVRADHelper::lastEndRecord.value_or(Proj_ylm::LevelStruct{});
    const std::string mapId = std::to_string(record.mapId);
    const std::string lineUp = std::to_string(Proj_ylm::RoleCtrl::I()->GameAIid);
    // The hall until 30 s of play since the game started (60 frames a second).
    player->Run(std::max(0, startFrame + 30 * 60 + 60 - engine::Time::FrameCount()));

    const std::string mode = "putong_LevelModel";
    const std::string lv = std::to_string(level);
    auto activity = [&mode](const char* record, const char* name, const std::string& mode1) {
        return New(record, {{"mode_name", mode}, {"activity_name", name}, {"activity_mode1", mode1}, {"game_name", "Arena"}});
    };
    const nlohmann::json played = {{"mode_level", level},       {"mode_name", mode},        {"mode_level_skin", role},
                                   {"activity_mode1", skill},   {"activity_param1", weapon}, {"activity_param2", ball},
                                   {"activity_param3", mapId},  {"mode_level_answer", lineUp}, {"game_name", "Arena"}};
    nlohmann::json won = played;
    // The match's facts the report helper adds to the win: a first try of a 7 s match with one
    // guard and one kill (the teaching match hides the skill button, so no skill is used).
    won.update({{"mode_level_error", 0}, {"activity_step_old", 0}, {"activity_step_old2", 0}, {"activity_step_old3", 0},
                {"mode_level_progress", 1}, {"activity_mode2", "1"}, {"activity_mode3", "1"}, {"mode_startnum", 0},
                {"mode_currentnum", 0}, {"mode_maxnum", 0}, {"_duration", 7}});
    auto guide = [&mode](const char* record, const char* name, const char* mode1, const char* mode2) {
        return New(record, {{"mode_name", mode}, {"activity_name", name}, {"activity_mode1", mode1}, {"activity_mode2", mode2},
                            {"game_name", "Arena"}});
    };
    const std::vector<Expected> expected = {
        // The first start's solo guide: shown, closed, then the teaching level's battle screen.
        guide("activity_start", "Guide", "1", "101"), guide("activity_complete", "Guide", "1", "101"),
        activity("activity_start", "GuideLevel", lv),
        // The match starts: the old counters, then the level start.
        Old("onEvent", "starttimes", "Arena"), Old("onEvent", "starttimes_Arena", mode), Old("onEvent", "levelstarttimes_Arena", lv),
        Old("onEventOnlyOnce", "levelFirststarttimes_Arena", lv), New("game_start", played),
        // The teaching prompt for the guard, answered.
        guide("activity_start", "Guide", "1", "102"), guide("activity_complete", "Guide", "1", "102"),
        // The match is won: the old counters of a success, the level's play time, then the win.
        Old("onEvent", "overtimes", "Arena"), Old("onEvent", "overtimes_Arena", mode), Old("onEvent", "levelovertimes_Arena", lv),
        Old("onEventOnlyOnce", "levelFirstovertimes_Arena", lv),
        New("level_gaming", {{"mode_level", level}, {"mode_name", mode}, {"_duration", 7}, {"game_name", "Arena"}}),
        New("game_complete", won),
        // The result screen: its buttons as they show, the kill-gold video, the kills, then the
        // player's close.
        activity("activity_unlock", "BtnClick", "OverRemoveAds"),
        New("video_show", {{"mode_level", level}, {"mode_name", mode}, {"video_name", "PropVideo"}, {"video_param1", "prop"},
                           {"video_param2", "gold"}, {"game_name", "Arena"}}),
        activity("activity_complete", "KillNumber", std::to_string(record.killNum)),
        // The kill's gold, granted as the result screen saves the match.
        New("item_get", {{"mode_name", mode}, {"item_number", 10}, {"item_count", 10}, {"item_id", 1001}, {"economy_type", "Game"},
                         {"activity_mode2", "gold1"}, {"game_name", "Arena"}}),
        activity("activity_unlock", "BtnClick", "OverSkin"), activity("activity_unlock", "BtnClick", "OverClose"),
        activity("activity_unlock", "BtnClick", "OverNext"), activity("activity_start", "BtnClick", "OverClose"),
        // The hall: the remove-ads button as it shows, then the buttons it always shows.
        activity("activity_unlock", "BtnClick", "MainRemoveAds"), activity("activity_unlock", "BtnClick", "MainSKin"),
        activity("activity_unlock", "BtnClick", "MainShop"), activity("activity_unlock", "BtnClick", "MainStart"),
        activity("activity_unlock", "BtnClick", "MainDevilAngel"),
        // The whole game's and the mode's first play-time steps, old and new style.
        Old("onEventDuration", "playtime", "Arena", 30000), New("gaming", {{"_duration", 30}, {"game_name", "Arena"}}),
        New("mode_gaming", {{"mode_name", mode}, {"_duration", 30}, {"game_name", "Arena"}}),
        Old("onEventDuration", "playtime_Arena", mode, 30000)};

    // The language and online-parameter errors of the device are not the match's, nor are the
    // screens' open and close reports.
    std::vector<ReceivedEvent> got;
    for (const ReceivedEvent& e : app.Events())
        if (e.id.rfind("vexa_", 0) != 0 && e.id != "ui_open" && e.id != "ui_close") got.push_back(e);
    for (std::size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
        if (i >= got.size()) {
            ADD_FAILURE() << "event " << i << " missing: " << expected[i].method << " " << expected[i].id << " " << expected[i].text;
        } else if (i >= expected.size()) {
            ADD_FAILURE() << "event " << i << " not expected: " << got[i].method << " " << got[i].id << " " << got[i].text;
        } else {
            const std::string difference = Compare(expected[i], got[i]);
            EXPECT_TRUE(difference.empty()) << "event " << i << " (" << expected[i].id << ") " << difference;
        }
    }
}

TEST_F(ArenaMatchEventsTest, TheBattleScreenShowsTheBannerForTheMatchAndHidesItAfter) {
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    Proj_ylm::OnlineDataConfig::I()->showBanner = -1;  // banners from the first match on
    AndroidApp& app = AndroidApp::Instance();
    ArenaMatchRunner::Seed(3);
    MatchRunOptions once;
    once.acceptRevive = false;
    ASSERT_EQ(ArenaMatchRunner::Run(*player, once), 0);
    ASSERT_EQ(app.CallsOf("showBannerStatic").size(), 1u);
    EXPECT_EQ(app.CallsOf("showBannerStatic")[0].args, (std::vector<platform::android::JavaValue>{std::int32_t{1}, true}));
    EXPECT_EQ(app.CallsOf("hideBannerStatic").size(), 1u) << "hidden when the battle screen closes";
}

// Every screen reports its opening (with the screen opened before it) and its closing: the
// guide, the match's battle and score screens, the result screen, then the hall.
TEST_F(ArenaMatchEventsTest, EveryScreenReportsItsOpeningAndItsClosing) {
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    AndroidApp& app = AndroidApp::Instance();
    ArenaMatchRunner::Seed(3);
    MatchRunOptions once;
    once.acceptRevive = false;
    ASSERT_EQ(ArenaMatchRunner::Run(*player, once), 0);

    std::vector<std::string> opened, closed;
    for (const ReceivedEvent& e : app.Events()) {
        if (e.id != "ui_open" && e.id != "ui_close") continue;
        const auto fields = nlohmann::json::parse(e.text, nullptr, false);
        ASSERT_TRUE(fields.is_object()) << e.text;
        const std::string name = fields.value("ui_name", "");
        ASSERT_FALSE(name.empty()) << e.text;
        if (e.id == "ui_open") {
            if (!opened.empty()) {
                EXPECT_EQ(fields.value("ui_name_last", ""), opened.back()) << e.text;
            }
            opened.push_back(name);
        } else {
            // The loading screen opens before the game's start hooks begin the reports.
            if (name != "LoadingUI") {
                EXPECT_NE(std::find(opened.begin(), opened.end(), name), opened.end()) << name << " closed before it opened";
            }
            closed.push_back(name);
        }
    }
    for (const char* screen : {"GuideSoloUI", "JpyStickUI", "MatchUI", "GameOverUI", "HallUI"})
        EXPECT_NE(std::find(opened.begin(), opened.end(), screen), opened.end()) << screen << " reported no opening";
    for (const char* screen : {"GuideSoloUI", "JpyStickUI", "MatchUI", "GameOverUI"})
        EXPECT_NE(std::find(closed.begin(), closed.end(), screen), closed.end()) << screen << " reported no closing";
}

} // namespace
} // namespace Arena
