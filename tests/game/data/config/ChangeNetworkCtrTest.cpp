// The network prompt: checks at 60 s, then 5 s and 5 s of game time while the connection is
// away, one prompt after the third failed check, and its button.
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "game/data/config/ChangeNetworkCtr.h"
#include "game/data/config/MVRAppInfoTool.h"
#include "tests/game/data/config/ConfigTestSupport.h"

#include <memory>

namespace configtest {
namespace {

using engine::NetworkReachability;

constexpr const char* kLongFail = "结束计时(60s)";
// The trailing equals signs matter: log lines are matched by fragment, and "结束计时(5s)" alone would
// also count the prompt's line.
constexpr const char* kShortFail = "结束计时(5s)============";
constexpr const char* kPrompt = "结束计时(5s)开启弹窗";

class ChangeNetworkTest : public ConfigTest {
protected:
    // The base fixture comes first, then the player that drives game time, and last the release of
    // any controller kept from before, so that each test begins with its own.
    void SetUp() override {
        ConfigTest::SetUp();
        // A quarter second is exact in binary, so 240 steps add up to 60 s without rounding drift
        // and the checks fall on predictable frames.
        player = std::make_unique<engine::Player>(engine::PlayerSettings{.frameSeconds = 0.25f});
        ChangeNetworkCtr::Release();
    }
    // Undoes SetUp in reverse: the controller is stopped and released while the player still
    // exists.
    void TearDown() override {
        ChangeNetworkCtr::I()->Dispose();
        ChangeNetworkCtr::Release();
        player.reset();
        ConfigTest::TearDown();
    }
    /// Runs game time up to `until` seconds, with the connection away where `away` says so.
    void RunTo(double until, const std::function<bool(double)>& away) {
        // The limit is absolute game time, not a duration, so a second call carries on from where
        // the first ended and does nothing if that time has passed.
        while (engine::Time::TimeSinceStart() < until) {
            const double t = engine::Time::TimeSinceStart();
            // Set before each step, so a check running within the step sees the state for the time
            // at which the frame began. This overwrites any reachability a test set by hand.
            engine::Application::SetInternetReachability(away(t) ? NetworkReachability::NotReachable
                                                                 : NetworkReachability::ReachableViaCarrierDataNetwork);
            player->Step();
        }
    }
    std::unique_ptr<engine::Player> player;
};

struct Outage {
    const char* name;
    std::function<bool(double)> away;  ///< the connection is away at this game time
    double until;
    // Failures at the 60 s check, at the first 5 s check, and at the second 5 s check, which opens
    // the prompt.
    int longFails, shortFails, prompts;
    bool stillTiming;
};

void PrintTo(const Outage& o, std::ostream* os) { *os << o.name; }

class ChangeNetworkOutageTest : public ChangeNetworkTest, public ::testing::WithParamInterface<Outage> {};

TEST_P(ChangeNetworkOutageTest, PromptsOnlyAfterThreeFailedChecks) {
    const Outage& o = GetParam();
    ChangeNetworkCtr::I()->Init();
    EXPECT_TRUE(Logged("===========================开始计时============================"));
    RunTo(o.until, o.away);
    EXPECT_EQ(CountLogged(kLongFail), o.longFails) << o.name;
    EXPECT_EQ(CountLogged(kShortFail), o.shortFails) << o.name;
    EXPECT_EQ(CountLogged(kPrompt), o.prompts) << o.name;
    // Timing ends with the prompt; otherwise the watch is still running when the time is up.
    EXPECT_EQ(ChangeNetworkCtr::I()->IsTiming(), o.stillTiming) << o.name;
}

// An outage counts only if a check falls inside it. Away from 80 to 87 lies between the checks at
// 60 and 120 and goes unseen. Away from 58 to 67 fails at 60 and 65 and passes at 70. In the
// cadence case the second outage, 123 to 127, is caught only because the next check comes at 125;
// a check at 120 would miss it and leave one long failure instead of two.
const Outage kOutages[] = {
    {"SevenSecondsBetweenChecks", [](double t) { return t > 80 && t < 87; }, 200, 0, 0, 0, true},
    {"BackAtTheFirstShortCheck", [](double t) { return t > 58 && t < 63; }, 200, 1, 0, 0, true},
    // The 60 s cadence resumes from the short check: 65, 125, 185.
    {"CadenceResumesFromTheShortCheck", [](double t) { return (t > 58 && t < 63) || (t > 123 && t < 127); }, 200, 2, 0, 0, true},
    {"BackAtTheSecondShortCheck", [](double t) { return t > 58 && t < 67; }, 200, 1, 1, 0, true},
    {"AwayAtThreeChecks", [](double t) { return t > 50; }, 400, 1, 1, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Network, ChangeNetworkOutageTest, ::testing::ValuesIn(kOutages),
                         [](const ::testing::TestParamInfo<Outage>& info) { return std::string(info.param.name); });

TEST_F(ChangeNetworkTest, TheButtonResumesWatchingOnlyOnceConnected) {
    ChangeNetworkCtr::I()->Init();
    // The checks fail at 60, 65 and 70, so the prompt is open by 80. The last step leaves the
    // connection away, which the first click relies on.
    RunTo(80, [](double t) { return t > 50; });
    ASSERT_EQ(CountLogged(kPrompt), 1);

    // Still offline: nothing changes and the dialog stays.
    ChangeNetworkCtr::I()->OnRetryClick();
    EXPECT_TRUE(Logged("===========================联网弹窗按钮点击============================"));
    EXPECT_TRUE(Logged("===========================有网络???????????" "============================"));
    EXPECT_FALSE(ChangeNetworkCtr::I()->IsTiming());
    // Still one start line, so the offline click did not begin a new round of timing.
    EXPECT_EQ(CountLogged("开始计时"), 1);

    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ChangeNetworkCtr::I()->OnRetryClick();
    EXPECT_TRUE(ChangeNetworkCtr::I()->IsTiming());
    EXPECT_EQ(CountLogged("开始计时"), 2);
    // Watching again: away for three more checks gives the second prompt.
    const double from = engine::Time::TimeSinceStart();
    // Timing restarted at the click, so the checks fail 60, 65 and 70 s after it and 75 s covers
    // them all. The count below includes the first prompt.
    RunTo(from + 75, [](double) { return true; });
    EXPECT_EQ(CountLogged(kPrompt), 2);
}

TEST_F(ChangeNetworkTest, DisposeStopsWatching) {
    ChangeNetworkCtr::I()->Init();
    ChangeNetworkCtr::I()->Dispose();
    EXPECT_FALSE(ChangeNetworkCtr::I()->IsTiming());
    // Long enough offline for a live timer to have logged its first failure at 60 s.
    RunTo(300, [](double) { return true; });
    EXPECT_EQ(CountLogged(kLongFail), 0);
}

TEST_F(ChangeNetworkTest, ReachabilityThroughMobileDataOrALocalNetworkCounts) {
    struct Case {
        NetworkReachability reach;
        bool networking;
    };
    for (const Case& c : {Case{NetworkReachability::NotReachable, false}, Case{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                          Case{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        engine::Application::SetInternetReachability(c.reach);
        EXPECT_EQ(MVRAppInfoTool::IsNetworking(), c.networking);
    }
}

} // namespace
} // namespace configtest
