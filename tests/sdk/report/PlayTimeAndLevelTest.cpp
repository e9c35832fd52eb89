/*
 * Checks how play time is counted and how the story of a level turns into report lines. The first
 * test drives a bare timer by hand and collects the steps its callback hands out. The others go
 * through the fixture's report manager: small helpers fetch a cached event, fill it and pass it
 * on, ticks supply the time, and broadcast messages bring focus loss, the general pause and the
 * exit. Received() hands back the lines since its previous call, so some calls only throw away
 * what came before.
 */
#include "tests/sdk/report/ReportTestSupport.h"
#include "sdk/report/Timer.h"
#include "sdk/report/events/ReportEvents.h"

#include <functional>
#include <utility>

namespace sdktest {
namespace {

using Lines = std::vector<std::string>;
using Steps = std::vector<std::pair<int, int>>;
using Sdk::LevelReportState;

// Steps are whole seconds, handed out at every 30 s and at a pause or stop; each pair is the step
// and the running total. In the first case 130 updates of 0.5 s make 65 s: two steps of 30 during
// the run and the last 5 at the pause.
TEST_F(ReportTest, TimerStepsFlushesAndHitches) {
    struct Case {
        const char* name;
        std::function<void(Sdk::Timer&)> drive;
        Steps expected;
    };
    // A fraction of a second is lost at a pause. In the continue case 0.5 s and 0.75 s lie on
    // either side of one; together they would make 1.25 s, but neither part reaches a second, so
    // no step is expected. An update of 1.0 s still counts, while one of 2.0 s is dropped whole.
    const Case cases[] = {
        {"65 s in half seconds, then a pause",
         [](Sdk::Timer& t) { for (int i = 0; i < 130; ++i) t.Update(0.5f); t.Pause(); }, {{30, 30}, {30, 60}, {5, 65}}},
        {"a 2 s hitch counts nothing", [](Sdk::Timer& t) { t.Update(2.0f); t.Stop(); }, {}},
        {"a frame of exactly 1 s counts",
         [](Sdk::Timer& t) { for (int i = 0; i < 30; ++i) t.Update(1.0f); }, {{30, 30}}},
        {"29.9 s then a pause", [](Sdk::Timer& t) { for (int i = 0; i < 299; ++i) t.Update(0.1f); t.Pause(); }, {{29, 29}}},
        {"a second pause reports nothing",
         [](Sdk::Timer& t) { for (int i = 0; i < 8; ++i) t.Update(0.5f); t.Pause(); t.Pause(); t.Update(0.5f); }, {{4, 4}}},
        {"continue resumes the count",
         [](Sdk::Timer& t) { t.Update(0.5f); t.Pause(); t.Continue(); t.Update(0.75f); t.Stop(); t.Update(0.5f); }, {}},
        {"stop flushes, then counts nothing",
         [](Sdk::Timer& t) { for (int i = 0; i < 6; ++i) t.Update(1.0f); t.Stop(); t.Update(1.0f); t.Stop(); }, {{6, 6}}},
    };
    for (const Case& c : cases) {
        Steps steps;
        // The callback keeps a reference to the list, so the list is declared first and outlives
        // the timer.
        Sdk::Timer timer([&](int s, int total) { steps.emplace_back(s, total); });
        timer.Start();
        c.drive(timer);
        EXPECT_EQ(steps, c.expected) << c.name;
    }
    // A pause or stop with less than one second counted logs this line instead of calling back;
    // several cases above end that way.
    EXPECT_TRUE(Logged("上报：计时器步长为0，不触发回调"));
}

class LevelTrackerTest : public ReportTest {
public:
    void SetUp() override {
        ReportTest::SetUp();
        // With the new style alone, the expected lists below hold no "onEvent" lines.
        Sdk::ReportManager::useReportType = Sdk::UseReportType::NewReport;
        GameFramework::AppSetting::mineGameModelName = "putong_LevelModel";
    }
    void Start(int level) {
        auto e = report->GetNewReportJsonData<Sdk::game_start>(true, false);
        e->mode_level = level;
        report->NewReportGameStart(*e, level);
    }
    // Sets no mode_level, so the game_pause line from here lacks it, while a pause caused by a
    // quit or the general pause carries the level.
    void Pause() { report->NewReportGamePause(*report->GetNewReportJsonData<Sdk::game_pause>(true, false)); }
    void Continue() { report->NewReportGameContinue(*report->GetNewReportJsonData<Sdk::game_continue>(true, false)); }
    // Reports level 1 whatever level was started. After Start(2) the level_gaming line therefore
    // says 2 and the game_fail line says 1.
    void Fail() {
        auto e = report->GetNewReportJsonData<Sdk::game_fail>(true, false);
        e->mode_level = 1;
        report->NewReportGameFail(*e, 1);
    }
    void Complete() {
        auto e = report->GetNewReportJsonData<Sdk::game_complete>(true, false);
        e->mode_level = 1;
        report->NewReportGameComplete(*e, 1);
    }
    void Quit() { report->NewReportGameQuit(); }
    void Revive() { report->NewReportGameRevive(*report->GetNewReportJsonData<Sdk::game_revive>(true, false)); }
    void Skip() { report->NewReportGameSkip(*report->GetNewReportJsonData<Sdk::game_skip>(true, false)); }
    // Time goes in as half-second ticks because a timer ignores one long update. Play(4) makes
    // eight ticks; a length between two ticks is rounded up, so 0.7 would play 1 s.
    void Play(float seconds) {
        for (float t = 0; t < seconds - 0.001f; t += 0.5f) report->Tick(0.5f);
    }
    static void Send(std::string_view message, bool value) {
        GameFramework::MsgDispatcher::SendMessage(message, GameFramework::ObjectArray{value, 0});
    }
};

TEST_F(LevelTrackerTest, LevelStoriesAndMisuse) {
    const std::string M = R"("mode_name":"putong_LevelModel")";
    struct Case {
        const char* name;
        std::function<void(LevelTrackerTest&)> drive;
        Lines expected;
        LevelReportState state;
    };
    // A level_gaming line carries the seconds since the previous one, the other lines the total of
    // the level. In the first case 4 s, a pause and 2 s more give level_gaming 4 and 2, but
    // game_complete 6. A pause with no whole second played sends no level_gaming, and focus loss
    // sends game_background without flushing or leaving LvRunning.
    const Case cases[] = {
        {"pause, continue, complete",
         [](LevelTrackerTest& t) { t.Start(1); t.Play(4); t.Pause(); t.Continue(); t.Play(2); t.Complete(); },
         {R"(game_start {"mode_level":1,)" + M + R"(,"game_name":"g1"})",
          R"(level_gaming {"mode_level":1,)" + M + R"(,"_duration":4,"game_name":"g1"})",
          R"(game_pause {)" + M + R"(,"_duration":4,"game_name":"g1"})",
          R"(game_continue {)" + M + R"(,"_duration":4,"game_name":"g1"})",
          R"(level_gaming {"mode_level":1,)" + M + R"(,"_duration":2,"game_name":"g1"})",
          R"(game_complete {"mode_level":1,)" + M + R"(,"_duration":6,"game_name":"g1"})"},
         LevelReportState::LvNoStart},
        {"a second start flushes the first level",
         [](LevelTrackerTest& t) { t.Start(1); t.Play(3); t.Start(2); t.Play(1); t.Fail(); },
         {R"(game_start {"mode_level":1,)" + M + R"(,"game_name":"g1"})",
          R"(level_gaming {"mode_level":1,)" + M + R"(,"_duration":3,"game_name":"g1"})",
          R"(game_start {"mode_level":2,)" + M + R"(,"game_name":"g1"})",
          R"(level_gaming {"mode_level":2,)" + M + R"(,"_duration":1,"game_name":"g1"})",
          R"(game_fail {"mode_level":1,)" + M + R"(,"_duration":1,"game_name":"g1"})"},
         LevelReportState::LvCanRevive},
        {"revive without a fail is a misuse",
         [](LevelTrackerTest& t) { t.Start(1); t.Revive(); },
         {R"(game_start {"mode_level":1,)" + M + R"(,"game_name":"g1"})",
          R"(login_nethttperror {"login_uid":"上报不合规：复活必须在失败上报后面","game_name":"g1"})"},
         LevelReportState::LvRunning},
        {"pause before any start is a misuse",
         [](LevelTrackerTest& t) { t.Pause(); },
         {R"(login_nethttperror {"login_uid":"上报不合规：关卡未开始LvNoStart","game_name":"g1"})"},
         LevelReportState::LvNoStart},
        {"quit while running pauses; continue resumes",
         [](LevelTrackerTest& t) { t.Start(1); t.Play(1); t.Quit(); t.Continue(); },
         {R"(game_start {"mode_level":1,)" + M + R"(,"game_name":"g1"})",
          R"(level_gaming {"mode_level":1,)" + M + R"(,"_duration":1,"game_name":"g1"})",
          R"(game_pause {"mode_level":1,)" + M + R"(,"_duration":1,"game_name":"g1"})",
          R"(game_continue {)" + M + R"(,"_duration":1,"game_name":"g1"})"},
         LevelReportState::LvRunning},
        {"skip without a level", [](LevelTrackerTest& t) { t.Skip(); },
         {R"(game_skip {"_duration":0,"game_name":"g1"})"}, LevelReportState::LvNoStart},
        {"focus loss while running",
         [](LevelTrackerTest& t) { t.Start(1); t.Play(2); Send("GF_GameFocus", false); },
         {R"(game_start {"mode_level":1,)" + M + R"(,"game_name":"g1"})",
          R"(game_background {"mode_level":1,)" + M + R"(,"_duration":2,"game_name":"g1"})"},
         LevelReportState::LvRunning},
        {"the general pause waits while the game paused the level",
         [](LevelTrackerTest& t) { t.Start(1); t.Pause(); Send("GF_NewGamePause", true); Send("GF_NewGamePause", false); },
         {R"(game_start {"mode_level":1,)" + M + R"(,"game_name":"g1"})",
          R"(game_pause {)" + M + R"(,"_duration":0,"game_name":"g1"})"},
         LevelReportState::LvPause},
        {"the general pause pauses and continues a running level",
         [](LevelTrackerTest& t) { t.Start(1); t.Play(1); Send("GF_NewGamePause", true); Send("GF_NewGamePause", false); },
         {R"(game_start {"mode_level":1,)" + M + R"(,"game_name":"g1"})",
          R"(level_gaming {"mode_level":1,)" + M + R"(,"_duration":1,"game_name":"g1"})",
          R"(game_pause {"mode_level":1,)" + M + R"(,"_duration":1,"game_name":"g1"})",
          R"(game_continue {"mode_level":1,)" + M + R"(,"_duration":1,"game_name":"g1"})"},
         LevelReportState::LvRunning},
    };
    for (const Case& c : cases) {
        // All cases share one report manager, so the tracker, the game's own pause flag and the
        // pending lines are cleared first; otherwise a case ending in LvPause would shape the next
        // one.
        report->LevelReport().Stop();
        report->LevelReport().m_IsGamePause = false;
        Received();
        c.drive(*this);
        EXPECT_EQ(Received(), c.expected) << c.name;
        EXPECT_EQ(report->LevelReport().State(), c.state) << c.name;
    }
    // Comes from the case where the level was already paused by the game: both general pause
    // messages are ignored and the state stays LvPause.
    EXPECT_TRUE(Logged("游戏主动暂停了关卡，暂时屏蔽通用暂停功能"));
}

// Game, mode and level are all started first, so the exit message has something to stop at each of
// the three.
TEST_F(LevelTrackerTest, ExitStopsTimersAndTracker) {
    report->StartMineGame();
    report->StartGameModel("putong_LevelModel");
    Start(1);
    Play(2);
    Received();
    GameFramework::MsgDispatcher::SendMessage("MineGameExitLogic");
    EXPECT_EQ(report->LevelReport().State(), LevelReportState::LvNoStart);
    EXPECT_FALSE(report->GameTimer()->IsStart());
    EXPECT_FALSE(report->ModeTimer()->IsStart());
    Received();
    // 40 s is longer than the 30 s step, so a timer still running would have sent a line by the
    // end.
    Play(40);
    EXPECT_TRUE(Received().empty());
}

} // namespace
} // namespace sdktest
