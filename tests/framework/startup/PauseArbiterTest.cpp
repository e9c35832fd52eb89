// The focus and pause arbiter: pauses ranked by source, the focus and pause messages with their
// arguments, GameFrameEntry::PauseGame and the time scale, the time module hearing the
// messages, and the domain table downloaded from a loopback server.

#include "framework/startup/GameFrameWorkMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "framework/startup/RegisterTypes.h"

#include "tests/framework/data/DataTestSupport.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace GameFramework {
namespace {

using Journal = std::vector<std::string>;

/// Text of a focus or pause message: "focus:<bool>" or "pause:<bool>:<source>"; a payload of
/// the wrong shape shows as "bad".
std::string Describe(std::string_view message, const ObjectArray* args) {
    // The tests run from pointer to size to type because each needs the one before it. As<bool>()
    // is checked for having found a bool and only then dereferenced, so a payload holding false
    // gives "focus:false" and not "focus:bad".
    if (message == GlobalEventType::GameFocus) {
        if (!args || args->size() != 1 || !(*args)[0].As<bool>()) return "focus:bad";
        return std::string("focus:") + (*(*args)[0].As<bool>() ? "true" : "false");
    }
    // Any name other than GameFocus is read as a pause message. That holds because the fixture
    // subscribes this function to just two names; a third subscription would need its own branch.
    if (!args || args->size() != 2 || !(*args)[0].As<bool>() || !(*args)[1].As<PauseSource>()) return "pause:bad";
    return std::string("pause:") + (*(*args)[0].As<bool>() ? "true" : "false") + ":" +
           std::string(PauseSourceName(*(*args)[1].As<PauseSource>()));
}

// Gives each test an emptied dispatcher, a player and a journal of the focus and pause messages in
// arrival order. Set-up starts no arbiter, so a test can also look at the state before Init; tests
// that want a running one call StartArbiter().
class PauseArbiterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dispatcher is static, so listeners left behind by an earlier test would otherwise
        // still be called here.
        MsgDispatcher::ClearEvent();
        CLog::ActiveLogTag(CLog::DefaultActiveTags);
        // Several tests count log lines, and the switch is shared by the whole process, so a test
        // that turned it off must not silence the next.
        if (!CLog::isShowLog()) CLog::SetIsShowLog(true);
        for (std::string_view name : {GlobalEventType::GameFocus, GlobalEventType::NewGamePause}) {
            // The handler keeps its own copy of the name, since the loop variable is gone by the
            // time a message arrives. It also holds this, which is why TearDown clears the
            // listeners before the fixture is destroyed.
            MsgDispatcher::AddEventListener(name, EventHandler::From(this, std::string(name), [this, name](const ObjectArray* args) {
                                                messages.push_back(Describe(name, args));
                                            }));
        }
    }
    void TearDown() override {
        // The player is destroyed while the listeners, the journal and the console capture all
        // still exist, so anything it sends or logs on the way out has somewhere to go.
        player.reset();
        MsgDispatcher::ClearEvent();
        // A default-constructed thread id stands for no thread, so this test's id is not carried
        // into the next one.
        CLog::SetMainThreadId({});
    }

    /// The arbiter, started as the app-information start-up does.
    GameFrameWorkMono* StartArbiter() {
        // Instance() alone yields an arbiter that is not active and ignores requests, so Init has
        // to run first.
        GameFrameWorkMono::Init();
        return GameFrameWorkMono::Instance();
    }

    // Declared before the player, so it is constructed earlier and destroyed later.
    datatest::ConsoleCapture console;
    // Optional so that TearDown can end the player at a chosen point; in_place builds it with the
    // fixture, before SetUp runs.
    std::optional<engine::Player> player{std::in_place};
    Journal messages;
};

// ---- Start-up ------------------------------------------------------------------------------

TEST_F(PauseArbiterTest, UsageFocusLossPausesAndFocusBackResumes) {
    GameFrameWorkMono* arbiter = StartArbiter();
    EXPECT_EQ(console.Count(engine::LogType::Log, "初始化GameFrameWorkMono"), 1);
    ASSERT_NE(arbiter, nullptr);
    EXPECT_TRUE(arbiter->IsActive());
    EXPECT_EQ(arbiter->GetGameObject()->GetName(), "GameFrameWorkMono");
    EXPECT_EQ(arbiter->GetGameObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(GameFrameWorkMono::MainThreadId(), std::this_thread::get_id());
    EXPECT_EQ(GameFrameWorkMono::Instance(), arbiter);

    player->SetFocus(false);
    // One loss of focus gives two messages, and their order is part of the check: the focus change
    // is announced before the pause that follows from it.
    EXPECT_EQ(messages, (Journal{"focus:false", "pause:true:AppFocus"}));
    EXPECT_TRUE(GameFrameEntry::IsPauseGame());

    player->SetFocus(true);
    EXPECT_EQ(messages, (Journal{"focus:false", "pause:true:AppFocus", "focus:true", "pause:false:AppFocus"}));
    EXPECT_FALSE(GameFrameEntry::IsPauseGame());
    EXPECT_EQ(console.Count(engine::LogType::Log, "GamePause：游戏继续  来源[AppFocus]"), 1);
}

TEST_F(PauseArbiterTest, BeforeInitEveryNotificationAndRequestIsIgnored) {
    // Instance() supplies an object although Init has not run, so this test covers an arbiter that
    // exists but is inactive. The next test covers the case where there is none.
    GameFrameWorkMono* arbiter = GameFrameWorkMono::Instance();
    ASSERT_FALSE(arbiter->IsActive());

    player->SetFocus(false);
    player->SetPause(true);
    arbiter->SetPause(true, PauseSource::ActiveTriggerPause);
    GameFrameEntry::PauseGame(true, true);

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(arbiter->GetPauseState(), PauseState::Normal);
    EXPECT_TRUE(arbiter->IsFocus());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "the time scale still follows PauseGame";
}

TEST_F(PauseArbiterTest, WithoutAnArbiterPauseGameOnlyChangesTheTimeScale) {
    GameFrameEntry::PauseGame(true, true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(GameFrameEntry::IsPauseGame());
    // FindInstance() is needed for this check, because Instance() would supply an arbiter itself
    // and hide whether PauseGame had created one.
    EXPECT_EQ(GameFrameWorkMono::FindInstance(), nullptr) << "a request creates no arbiter";
    EXPECT_TRUE(messages.empty());
}

// ---- Ranking -------------------------------------------------------------------------------

struct Step {
    bool pause;
    PauseSource source;
};

// One row of the ranking table: the steps are fed in order to a newly started arbiter, and the
// other fields are what must be seen after the last step.
struct RankCase {
    const char* name;
    std::vector<Step> steps;
    Journal messages;
    PauseState state;
    // The source the arbiter reports at the end. It survives a resume, so with a Normal state it
    // names the last holder and does not mean that a pause is in force.
    PauseSource holder;
    const char* log;  ///< a resume line that must have been written, or ""
};
// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// place of its raw bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class PauseRanking : public PauseArbiterTest, public ::testing::WithParamInterface<RankCase> {};

// Takes a row such as focus pause, trigger pause, focus resume. The first step pauses and sends a
// message; the second is stronger and becomes the holder, silently because the game is already
// paused; the third is weaker than the holder and changes nothing. The result is one message,
// state Pause and holder ActiveTriggerPause.
TEST_P(PauseRanking, OnlyAnEqualOrStrongerSourceLiftsAPause) {
    const RankCase& c = GetParam();
    GameFrameWorkMono* arbiter = StartArbiter();
    for (const Step& s : c.steps) arbiter->SetPause(s.pause, s.source);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(arbiter->GetPauseState(), c.state);
    EXPECT_EQ(arbiter->GetPauseSource(), c.holder);
    // An empty string starts with its terminator, so rows that expect no particular line skip the
    // count.
    if (*c.log) {
        EXPECT_EQ(console.Count(engine::LogType::Log, c.log), 1) << c.log;
    }
}

constexpr PauseSource kFocus = PauseSource::AppFocus;
constexpr PauseSource kAppPause = PauseSource::AppPause;
constexpr PauseSource kTrigger = PauseSource::ActiveTriggerPause;

// The rows place AppFocus below both AppPause and ActiveTriggerPause. When a stronger source lifts
// a weaker pause, the message names the holder, AppFocus, and not the source that asked; the log
// line names both. The row that resumes while running shows AppFocus as the holder an arbiter
// starts with. Row names become test names, so they must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    GameFrameWorkMono, PauseRanking,
    ::testing::Values(
        RankCase{"StrongerPauseTakesOverWithoutAMessage",
                 {{true, kFocus}, {true, kTrigger}, {false, kFocus}},
                 {"pause:true:AppFocus"}, PauseState::Pause, kTrigger, ""},
        RankCase{"HolderResumes",
                 {{true, kFocus}, {true, kTrigger}, {false, kFocus}, {false, kTrigger}},
                 {"pause:true:AppFocus", "pause:false:ActiveTriggerPause"}, PauseState::Normal, kTrigger,
                 "GamePause：游戏继续  来源[ActiveTriggerPause]"},
        RankCase{"StrongerResumeLiftsAWeakerPauseAndNamesTheHolder",
                 {{true, kFocus}, {false, kTrigger}},
                 {"pause:true:AppFocus", "pause:false:AppFocus"}, PauseState::Normal, kFocus,
                 "GamePause：被更高优先级来源解除暂停  来源[ActiveTriggerPause]  当前状态来源[AppFocus]"},
        RankCase{"WeakerPauseKeepsTheHolder",
                 {{true, kAppPause}, {true, kFocus}, {false, kFocus}},
                 {"pause:true:AppPause"}, PauseState::Pause, kAppPause, ""},
        RankCase{"ResumeWhileRunningDoesNothing", {{false, kTrigger}}, {}, PauseState::Normal, kFocus, ""},
        RankCase{"HolderIsNotResetOnResumeAndTheNextPauseTakesItsOwnSource",
                 {{true, kTrigger}, {false, kTrigger}, {true, kFocus}},
                 {"pause:true:ActiveTriggerPause", "pause:false:ActiveTriggerPause", "pause:true:AppFocus"},
                 PauseState::Pause, kFocus, ""},
        RankCase{"RepeatedPauseBySameSourceSendsOnce", {{true, kAppPause}, {true, kAppPause}}, {"pause:true:AppPause"},
                 PauseState::Pause, kAppPause, ""}),
    [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

// ---- Notifications and PauseGame -----------------------------------------------------------

TEST_F(PauseArbiterTest, TriggerPauseDuringFocusLossOutlastsTheFocusComingBack) {
    GameFrameWorkMono* arbiter = StartArbiter();
    player->SetFocus(false);
    // The trigger becomes the holder here without a message, as the game is already paused. When
    // focus comes back, its resume request is too weak, so only "focus:true" is added and the
    // pause lasts until PauseGame(false) comes from the trigger.
    GameFrameEntry::PauseGame(true, false);
    EXPECT_EQ(messages, (Journal{"focus:false", "pause:true:AppFocus"}));
    EXPECT_EQ(arbiter->GetPauseSource(), kTrigger);

    player->SetFocus(true);
    EXPECT_EQ(messages, (Journal{"focus:false", "pause:true:AppFocus", "focus:true"}));
    EXPECT_TRUE(GameFrameEntry::IsPauseGame());

    GameFrameEntry::PauseGame(false, false);
    EXPECT_FALSE(GameFrameEntry::IsPauseGame());
    EXPECT_EQ(messages.back(), "pause:false:ActiveTriggerPause");
}

TEST_F(PauseArbiterTest, UnchangedFocusSendsNoFocusMessageButStillRequestsThePauseChange) {
    GameFrameWorkMono* arbiter = StartArbiter();
    // Pausing through the arbiter directly leaves its focus flag at true. The later SetFocus(true)
    // is therefore no change of focus, yet it still asks for a resume as AppFocus, which is the
    // holder and so succeeds.
    arbiter->SetPause(true, kFocus);
    messages.clear();

    player->SetFocus(true);

    EXPECT_EQ(messages, (Journal{"pause:false:AppFocus"}));
    EXPECT_FALSE(GameFrameEntry::IsPauseGame());
}

TEST_F(PauseArbiterTest, AppPauseNotificationsPauseAndResumeByTheirSource) {
    StartArbiter();
    player->SetPause(true);
    player->SetPause(false);
    EXPECT_EQ(messages, (Journal{"pause:true:AppPause", "pause:false:AppPause"}));
}

TEST_F(PauseArbiterTest, PauseGameChangesTheTimeScaleOnlyWhenAsked) {
    StartArbiter();
    struct Case {
        bool pause;
        bool changeTimeScale;
        float scaleBefore;
        float scaleAfter;
        bool paused;
    };
    // The rows share one arbiter, so each pause is followed by the resume that undoes it. The
    // scale 0.5 is a value that neither a pause (0) nor a resume (1) writes, so an unwanted change
    // would show in the last two rows.
    const Case cases[] = {
        {true, true, 1.0f, 0.0f, true},
        {false, true, 0.0f, 1.0f, false},
        {true, false, 0.5f, 0.5f, true},
        {false, false, 0.5f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pause " << c.pause << " changeTimeScale " << c.changeTimeScale);
        engine::Time::SetTimeScale(c.scaleBefore);
        GameFrameEntry::PauseGame(c.pause, c.changeTimeScale);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scaleAfter);
        EXPECT_EQ(GameFrameEntry::IsPauseGame(), c.paused);
    }
}

TEST_F(PauseArbiterTest, TheTimeModuleReadsTheMessagesItListensTo) {
    RegisterFrameworkTypes();
    // The focus flag is read through static functions and outlives the module, so it is reset
    // before the test and again after it.
    TimeModule::ResetProcessState();
    TimeModule* time = GameFrameEntry::GetModule<TimeModule>();
    GameFrameEntry::Initialize(time, nullptr);
    GameFrameEntry::Start();
    StartArbiter();
    // The baseline is taken once start-up is over, so the comparison below covers just the
    // messages sent in between.
    const int errorsBefore = console.ErrorCount();

    player->SetFocus(false);
    EXPECT_FALSE(TimeModule::HasFocus());
    player->SetFocus(true);
    EXPECT_TRUE(TimeModule::HasFocus());
    GameFrameEntry::PauseGame(true, false);
    GameFrameEntry::PauseGame(false, false);

    EXPECT_EQ(console.ErrorCount(), errorsBefore) << "every payload had the shape the time module reads";
    // This fixture's TearDown does not shut the modules down, so a test that starts them has to do
    // it itself.
    GameFrameEntry::Shutdown();
    TimeModule::ResetProcessState();
}

// ---- Domain table --------------------------------------------------------------------------

/// Serves "/domain" on 127.0.0.1 with whatever `body` holds at the time of the request.
class DomainServer {
public:
    DomainServer() {
        m_server.Get("/domain", [this](const httplib::Request&, httplib::Response& response) {
            // The handler runs on a server thread while Serve() is called from the test. The lock
            // keeps body and status together as one pair, so a reply cannot mix an old body with a
            // new status.
            std::lock_guard lock(m_mutex);
            ++requests;
            response.status = status;
            response.set_content(body, "application/octet-stream");
        });
        // Any free port will do, which avoids clashes with other processes. Binding before the
        // thread starts means the port is already known when Url() is called.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() only reaches a server whose accept loop runs, so wait for it.
        for (int i = 0; i < 5000 && !m_server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~DomainServer() {
        // stop() makes listen_after_bind return, which lets the thread finish. Joining first would
        // wait forever, and destroying a thread that is still joinable ends the process.
        m_server.stop();
        m_thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/domain"; }
    void Serve(std::string content, int code = 200) {
        std::lock_guard lock(m_mutex);
        body = std::move(content);
        status = code;
    }

    // Raised on each request to "/domain", whatever status is answered.
    int requests = 0;

private:
    std::mutex m_mutex;
    std::string body;
    int status = 200;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// The result is raw bytes and may contain zeros, so it is built from iterators and must be handled
// by length. The key has to match the one the arbiter deciphers with, or the downloads meant to
// succeed would end as errors.
std::string Encipher(std::string_view text) {
    const std::vector<std::uint8_t> plain(text.begin(), text.end());
    const std::vector<std::uint8_t> cipher = XXTEAHelper::Encrypt(plain, "KarnLowe");
    return std::string(cipher.begin(), cipher.end());
}

// Rows 1 and 3 share group and business, which makes the winner of a double match visible. Row 2
// differs by business, row 4 only by the case of its group. TD and RD hold different hosts, so an
// answer from the wrong column is noticed.
constexpr std::string_view kTable = R"({"Datas":[
    {"id":"1","GN":"arena","BN":"","D":"d1","TD":"td.one.test","RD":"rd.one.test"},
    {"id":"2","GN":"arena","BN":"pay","D":"d2","TD":"td.pay.test","RD":"rd.pay.test"},
    {"id":"3","GN":"arena","BN":"","D":"d3","TD":"td.three.test","RD":"rd.three.test"},
    {"id":"4","GN":"Arena","BN":"","D":"d4","TD":"td.upper.test","RD":"rd.upper.test"}]})";

class DomainTableTest : public PauseArbiterTest {
protected:
    void SetUp() override {
        PauseArbiterTest::SetUp();
        // The address setting is static. It has to be saved before SetDomainTableAddress replaces
        // it, so that TearDown can put it back for later tests.
        builtInAddress = GameFrameWorkMono::DomainTableAddressCipher;
        GameFrameWorkMono::SetDomainTableAddress(server.Url());
        arbiter = StartArbiter();
    }
    void TearDown() override {
        GameFrameWorkMono::DomainTableAddressCipher = builtInAddress;
        PauseArbiterTest::TearDown();
    }
    /// Runs one download to its end, giving the worker thread real time between frames.
    void Load() {
        const engine::RoutineHandle handle = arbiter->LoadDomainTable();
        testsupport::StepUntil(*player, [&] { return !handle.IsRunning(); });
        // A fatal assertion leaves only Load(); the calling test carries on after it.
        ASSERT_FALSE(handle.IsRunning()) << "the download never ended";
    }

    // Members are destroyed after TearDown has ended the player, so the server is still there for
    // as long as the player is.
    DomainServer server;
    GameFrameWorkMono* arbiter = nullptr;
    std::string builtInAddress;  ///< the setting as built, restored after each test
};

TEST_F(DomainTableTest, UsageDownloadsDeciphersAndAnswersByGroupAndBusiness) {
    server.Serve(Encipher(kTable));
    EXPECT_EQ(arbiter->GetDomain("arena", DType::TD, ""), "") << "empty until a download succeeds";

    Load();

    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(console.Count(engine::LogType::Log, "加载域名表：ReadDomainConfig"), 1);
    EXPECT_EQ(console.Count(engine::LogType::Log, "加载域名表成功"), 1);
    ASSERT_EQ(arbiter->GetDomainData().Datas.size(), 4u);
    EXPECT_EQ(arbiter->GetDomainData().Datas[1].id, "2");
    struct Case {
        const char* group;
        DType type;
        const char* business;
        const char* expected;
    };
    // The "shop" row shows that a business without an entry gives an empty answer and does not
    // fall back to the group's row with an empty BN.
    const Case cases[] = {
        {"arena", DType::TD, "", "td.three.test"},   // the later of two matching rows wins
        {"arena", DType::RTD, "", "rd.three.test"},  // RTD answers the RD column
        {"arena", DType::TD, "pay", "td.pay.test"},
        {"Arena", DType::TD, "", "td.upper.test"},   // groups compare case-sensitively
        {"arena", DType::RD, "", ""},                // RD is the SDK layer's own
        {"arena", DType::TD, "shop", ""},
        {"other", DType::TD, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arbiter->GetDomain(c.group, c.type, c.business), c.expected) << c.group << "/" << c.business;
}

TEST_F(DomainTableTest, AFailedOrBadDownloadKeepsThePreviousTable) {
    server.Serve(Encipher(kTable));
    Load();
    ASSERT_EQ(arbiter->GetDomain("arena", DType::TD, "pay"), "td.pay.test");

    struct Case {
        const char* name;
        std::string body;
        int status;
        int errors;  ///< "加载域名错误:" lines the download writes
    };
    // The 404 reply carries a valid enciphered table with no rows. If the status were ignored, the
    // four rows would be replaced by none, so the size check catches it. The other bodies arrive
    // with status 200 and fail at later stages, each adding one error line.
    const std::vector<Case> cases{
        {"NotFound", Encipher(R"({"Datas":[]})"), 404, 0},
        {"NotEnciphered", std::string(kTable), 200, 1},
        {"EncipheredNonsense", Encipher("Datas: none"), 200, 1},
        {"EncipheredArray", Encipher("[1,2]"), 200, 1},
        {"Empty", "", 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve(c.body, c.status);
        // The console keeps the lines of earlier rows, so each row is measured against its own
        // starting count.
        const int before = console.Count(engine::LogType::Error, "加载域名错误:");

        Load();

        EXPECT_EQ(console.Count(engine::LogType::Error, "加载域名错误:"), before + c.errors);
        EXPECT_EQ(arbiter->GetDomain("arena", DType::TD, "pay"), "td.pay.test");
        EXPECT_EQ(arbiter->GetDomainData().Datas.size(), 4u);
    }
}

TEST_F(DomainTableTest, ASuccessReplacesTheTableWhole) {
    server.Serve(Encipher(kTable));
    Load();
    server.Serve(Encipher(R"({"Datas":[{"id":"9","GN":"arena","BN":"pay","D":"","TD":"td.new.test","RD":""}]})"));
    Load();
    EXPECT_EQ(arbiter->GetDomain("arena", DType::TD, "pay"), "td.new.test");
    // The first table answered this with "td.three.test". The new one has only a "pay" row, so an
    // empty answer proves that the old rows were not merged in.
    EXPECT_EQ(arbiter->GetDomain("arena", DType::TD, ""), "");
}

TEST_F(DomainTableTest, TheBuiltInAddressIsKeptEnciphered) {
    // SetUp has replaced the setting with the loopback address, so the built-in one is put back
    // before it is read. Nothing is downloaded here.
    GameFrameWorkMono::DomainTableAddressCipher = builtInAddress;
    const std::string address = GameFrameWorkMono::DomainTableAddress();
    EXPECT_TRUE(address.starts_with("https://")) << address;
    EXPECT_EQ(builtInAddress.find("https"), std::string::npos);
}

TEST_F(DomainTableTest, AnAddressSettingThatDoesNotDecipherIsReportedAndNotFatal) {
    server.Serve(Encipher(kTable));
    for (const char* setting : {"abc", "zz", "00112233"}) {
        SCOPED_TRACE(setting);
        GameFrameWorkMono::DomainTableAddressCipher = setting;
        EXPECT_EQ(GameFrameWorkMono::DomainTableAddress(), "");
        EXPECT_TRUE(console.Has("加载域名表：域名表地址无法解密"));
        Load();
    }
    // The server offers a valid table throughout, so an empty result comes from the unusable
    // address and not from the content. Load() must still reach its end each time.
    EXPECT_EQ(server.requests, 0);
    EXPECT_TRUE(arbiter->GetDomainData().Datas.empty());
}

} // namespace
} // namespace GameFramework
