// The ads manager: rewarded videos through the app's answers, the request guard, interstitials
// behind their gate with the pause routine, banners and the remove-ads state.
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "framework/kernel/SDKExtension.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/ads/AdsManager.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using namespace sdktest;
using GameFramework::SDKOpenFunction;
using Sdk::AdsManager;
using Sdk::VideFlag;

/// What one video callback heard.
struct Heard {
    // The flag arrives as decimal text: Flag1 is "0", Flag2 is "1" and Flag3 is "2".
    std::string flag;
    bool success = false;
    bool operator==(const Heard&) const = default;
};

// Starts the SDK layer against a phone that has videos and interstitials ready, so a test only
// changes the fact it is about. A video with no queued outcome succeeds after 0.5 s.
class AdsTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The bridge and the facts are in place before StartSdk, so the SDK layer starts up
        // against them.
        Sdk::InstallFrameworkBridge();
        app.Profile().SetFact("isShowVideoStatic", true);
        app.Profile().SetFact("isVideoReadyStatic", true);
        app.Profile().SetFact("getDesignModeStatic", 0);
        app.Profile().SetFact("isInterstitialReadyStatic", true);
        app.Profile().SetDefaultVideo({"success", 0.5});
        StartSdk();
        ads = AdsManager::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // ads.
        ASSERT_NE(ads, nullptr);
        // Only these four names are recorded, and only from here on; messages sent while the SDK
        // started are not counted.
        for (const char* name : {"GF_ShowAdsVideo", "GF_AdsPlayCallBack", "GF_ShowInterst", "VideoButtonStatus"}) Listen(name);
    }
    void TearDown() override {
        // The base shuts the SDK down and steps one last frame first. Only then is the time scale
        // put back, since a test may end with it at 0, and the services are removed.
        SdkTest::TearDown();
        engine::Time::SetTimeScale(1);
        GameFramework::SdkServices::Install(nullptr);
    }
    // The callback keeps a reference to the vector, so the vector must live until the request has
    // been answered. Tests that declare it inside a loop have to pass enough time before the row
    // ends.
    AdsManager::VideoCallback Into(std::vector<Heard>& heard) {
        return [&heard](const std::string& flag, bool success) { heard.push_back({flag, success}); };
    }
    // Borrowed from the SDK layer: set once StartSdk has run and not to be used after the base
    // TearDown.
    AdsManager* ads = nullptr;
};

TEST_F(AdsTest, ARewardedVideoGoesToThePhoneAndItsAnswerComesBackAsTheReward) {
    std::vector<Heard> heard;
    ads->ShowVide(VideFlag::Flag2, Into(heard));
    // Pass counts sixty frames to a second and adds one: 7 frames here, about 0.12 s, still short
    // of the 0.2 s delay. The next Pass adds 10 frames and brings the total to about 0.28 s.
    Pass(0.1f);
    EXPECT_TRUE(MessagesNamed("GF_ShowAdsVideo").empty()) << "after 0.2 seconds";
    EXPECT_TRUE(app.CallsOf("showVideoStatic").empty());
    Pass(0.15f);
    EXPECT_EQ(MessagesNamed("GF_ShowAdsVideo").size(), 1u);
    ASSERT_EQ(app.CallsOf("showVideoStatic").size(), 1u);
    // Flag2 travels as the number 1, the same value that comes back as "1" in the callback.
    EXPECT_EQ(app.CallsOf("showVideoStatic")[0].args.at(0), platform::android::JavaValue(std::int32_t{1}));
    EXPECT_TRUE(Logged("调用安卓showVideoStatic:  flag[1]"));
    // Stays up while the video plays and has to be down again once the answer is in.
    EXPECT_TRUE(GameFramework::GlobalData::IsLookVideo);
    EXPECT_TRUE(heard.empty());

    // Longer than the 0.5 s of the default video, so its answer has arrived.
    Pass(0.6f);
    EXPECT_EQ(heard, (std::vector<Heard>{{"1", true}}));
    EXPECT_EQ(MessagesNamed("GF_AdsPlayCallBack"), (std::vector<SentMessage>{{"GF_AdsPlayCallBack", {"True"}}}));
    EXPECT_FALSE(GameFramework::GlobalData::IsLookVideo);
    EXPECT_TRUE(Logged("Ads:解析视频回调：videoFlag[1] result[0] "));
}

TEST_F(AdsTest, OnlyAResultOfZeroEarnsTheRewardAndOnlyThenIsItReported) {
    const struct {
        const char* outcome;
        bool reported;
        // The second row is the telling one: the reward is still given with reporting off, but no
        // counting event goes out.
        bool success;
    } cases[] = {{"success", true, true}, {"success", false, true}, {"fail", true, false}, {"notready", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.outcome) + (c.reported ? " reported" : ""));
        lines.clear();
        messages.clear();
        app.ClearCalls();
        // Lifts the guard left by the row before; without this the next request would be refused.
        ads->ShowVideoInterval = 0;
        ads->IsOpenAdsRepory = c.reported;
        app.Profile().QueueVideo({c.outcome, 0});
        std::vector<Heard> heard;
        ads->ShowVide(VideFlag::Flag1, Into(heard));
        // 19 frames, about 0.32 s: enough for the 0.2 s delay and an answer that comes without a
        // wait.
        Pass(0.3f);
        EXPECT_EQ(heard, (std::vector<Heard>{{"0", c.success}}));
        EXPECT_EQ(MessagesNamed("GF_AdsPlayCallBack").at(0).args, std::vector<std::string>{c.success ? "True" : "False"});
        // The reward's counting event reaches the phone.
        const auto counted = app.CallsOf("onEvent");
        // One event for the first row, none for the other three.
        EXPECT_EQ(counted.size(), c.reported && c.success ? 1u : 0u);
        if (!counted.empty()) {
            EXPECT_EQ(std::get<std::string>(counted[0].args.at(0)), "videoreward");
        }
    }
}

TEST_F(AdsTest, ARequestInsideTheGuardIsRefusedWithoutTakingTheFirstOnesResult) {
    std::vector<Heard> first;
    std::vector<Heard> second;
    ads->ShowVide(VideFlag::Flag1, Into(first));
    Pass(1.0f);
    // One second in, the first video has been answered (0.2 s delay plus 0.5 s of play) but the
    // guard still holds. The refusal comes inside the call, before any frame.
    ads->ShowVide(VideFlag::Flag3, Into(second));
    EXPECT_EQ(second, (std::vector<Heard>{{"2", false}})) << "told at once that it was refused";
    Pass(1.0f);
    EXPECT_EQ(app.CallsOf("showVideoStatic").size(), 1u);
    EXPECT_EQ(first, (std::vector<Heard>{{"0", true}}));
    EXPECT_EQ(second, (std::vector<Heard>{{"2", false}}));

    Pass(2.5f);  // the guard has ended
    // About 4.5 s after the first request. The same vector is used again, so it keeps the earlier
    // refusal and gains the success after it.
    ads->ShowVide(VideFlag::Flag3, Into(second));
    Pass(1.0f);
    EXPECT_EQ(second, (std::vector<Heard>{{"2", false}, {"2", true}}));
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(AdsTest, TheVersionPackageRewardsAtOnceWithoutAVideoOrAGuard) {
    GameFramework::AppSetting::IsVersionPackage = true;
    std::vector<Heard> heard;
    ads->ShowVide(VideFlag::Flag2, Into(heard));
    // Just past the 0.2 s delay, which applies here too. The second request follows straight away,
    // well inside the time in which the guard would refuse it.
    Pass(0.25f);
    EXPECT_EQ(heard, (std::vector<Heard>{{"1", true}}));
    EXPECT_EQ(MessagesNamed("GF_ShowAdsVideo").size(), 1u);
    ads->ShowVide(VideFlag::Flag2, Into(heard));
    Pass(0.25f);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(app.CallsOf("showVideoStatic").empty());
    EXPECT_TRUE(MessagesNamed("GF_AdsPlayCallBack").empty());
    EXPECT_TRUE(ads->isVideoReady());
    EXPECT_TRUE(ads->IsCanShowVideo());
}

TEST_F(AdsTest, ClosedDesignModeHidesVideosWhateverThePlatformSays) {
    app.Profile().SetFact("getDesignModeStatic", 1);
    EXPECT_FALSE(ads->isVideoReady());
    // The design mode is looked at first, and when it is closed the phone isn't even asked.
    EXPECT_TRUE(app.CallsOf("isVideoReadyStatic").empty());
    app.SetVideoReady(true);
    player.Step();
    // Status 2 means ready. The answer is still logged on arrival, but it isn't passed on to the
    // game.
    EXPECT_TRUE(Logged("Ads:收到插件视频按钮状态：status[2]"));
    EXPECT_TRUE(MessagesNamed("VideoButtonStatus").empty());
}

TEST_F(AdsTest, TheButtonStatusAnswerSetsTheButtonsAndTellsTheGame) {
    EXPECT_TRUE(ads->isVideoReady());
    // The rest of the test relies on this switch being open, so it stops here if it isn't.
    ASSERT_TRUE(GameFramework::SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false));
    app.SetVideoReady(false);
    player.Step();
    EXPECT_FALSE(GameFramework::SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false));
    app.SetVideoReady(true);
    player.Step();
    EXPECT_TRUE(GameFramework::SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false));
    // false is sent on as "1" and true as "2", in the order they arrived.
    EXPECT_EQ(MessagesNamed("VideoButtonStatus"),
              (std::vector<SentMessage>{{"VideoButtonStatus", {"1"}}, {"VideoButtonStatus", {"2"}}}));
    EXPECT_TRUE(Logged("发送按钮状态到业务层：status[2]"));
}

TEST_F(AdsTest, RemovedAdsHoldBackBannersAndInterstitialsButNotVideos) {
    const struct {
        const char* what;
        int platform;
        // One source set at a time, which shows that either alone is enough to count as removed.
        int cache;
    } cases[] = {{"platform", 1, 0}, {"cache", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.ClearCalls();
        messages.clear();
        app.Profile().SetFact("getRemoveAdsState", c.platform);
        Sdk::CashDataUtility::SDKCashData().RemoveAdsState = c.cache;
        EXPECT_TRUE(ads->IsOpenRemoveAds_Override());
        EXPECT_FALSE(ads->IsCanShowInters());
        // Asks for a pause as well. The gate refuses before the message, the readiness query and
        // the pause, so none of them may appear below.
        ads->ShowInterstNew("pause", true);
        ads->ShowBanner(1, false);
        EXPECT_TRUE(MessagesNamed("GF_ShowInterst").empty());
        EXPECT_TRUE(app.CallsOf("isInterstitialReadyStatic").empty());
        EXPECT_TRUE(app.CallsOf("showInterstitialResult").empty());
        EXPECT_TRUE(app.CallsOf("showBannerStatic").empty());
        EXPECT_EQ(ads->RunningPauses(), 0);
        std::vector<Heard> heard;
        ads->ShowVideoInterval = 0;
        ads->ShowVide(VideFlag::Flag1, Into(heard));
        // Covers the 0.2 s delay and the 0.5 s default video: removed ads don't touch rewarded
        // videos.
        Pass(1.0f);
        EXPECT_EQ(heard, (std::vector<Heard>{{"0", true}}));
    }
    // Both sources have to be cleared before banners pass again.
    app.Profile().SetFact("getRemoveAdsState", 0);
    Sdk::CashDataUtility::SDKCashData().RemoveAdsState = 0;
    ads->ShowBanner(3, true);
    ASSERT_EQ(app.CallsOf("showBannerStatic").size(), 1u);
    EXPECT_EQ(app.CallsOf("showBannerStatic")[0].args, (std::vector<platform::android::JavaValue>{std::int32_t{3}, true}));
}

TEST_F(AdsTest, EachPassingCheckSendsItsMessageAndTheFirstShowTimeHoldsBack) {
    EXPECT_TRUE(ads->IsCanShowInters());
    // Runs the same check once more by itself, which accounts for the second message.
    ads->ShowInterstNew("level_end", false);
    EXPECT_EQ(MessagesNamed("GF_ShowInterst").size(), 2u);
    ASSERT_EQ(app.CallsOf("showInterstitialResult").size(), 1u);
    EXPECT_EQ(app.CallsOf("showInterstitialResult")[0].args,
              (std::vector<platform::android::JavaValue>{std::string("SDKTest"), std::string("level_end"), std::string("0")}));
    EXPECT_TRUE(Logged("调用代理层showInterstitialResult:game[SDKTest]interName[level_end]mtype[0] 结果为:[True]"));

    messages.clear();
    app.Profile().SetFact("getDurationTimeStatic", 59);
    // The limit is inclusive: 59 s of running time against 60 holds the interstitial back, and 60
    // lets it through. A check that fails sends no message.
    ads->SetFirstInterstTimes(60);
    EXPECT_FALSE(ads->IsCanShowTimerInters());
    EXPECT_TRUE(MessagesNamed("GF_ShowInterst").empty());
    EXPECT_TRUE(Logged("Ads:App运行时长为[59],设置的插屏第一次显示时间为[60] 是否显示插屏[False]"));
    app.Profile().SetFact("getDurationTimeStatic", 60);
    EXPECT_TRUE(ads->IsCanShowTimerInters());
}

TEST_F(AdsTest, TheInterstitialAnswersRaiseTheOpenAndCloseEvents) {
    std::vector<bool> opened;
    int closed = 0;
    ads->AddInterstPlayCallBack([&](bool o) { opened.push_back(o); });
    ads->AddInterstCloseCallBack([&] { ++closed; });
    // Outcomes are used up in the order queued. The opened one raises true and later a close; the
    // failed one raises false and no close, so closed ends at 1.
    app.Profile().QueueInterstitial({"opened", 0});
    app.Profile().QueueInterstitial({"fail", 0});
    ads->ShowInterst(false);
    ads->ShowInterst(false);
    Pass(1.5f);
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Logged("Ads:收到插屏关闭回调"));
}

TEST_F(AdsTest, ThePauseGivesBackTheTimeScaleItFoundAndInputWhenTheLastPauseEnds) {
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    player.Step();
    engine::Time::SetTimeScale(0.5f);

    // Takes effect inside the call: the time scale is 0 and the event system's object is inactive
    // before another frame runs. The pause must count unscaled time, since scaled time stands
    // still meanwhile.
    ads->ShowInterstNew("pause", true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(events->ActiveSelf());
    Pass(0.25f);
    ads->ShowInterstNew("pause", true);  // a second one while the first still runs
    // About 0.58 s after the first request and 0.32 s after the second, so only the first pause
    // has ended.
    Pass(0.3f);
    EXPECT_EQ(ads->RunningPauses(), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the second pause still runs";
    EXPECT_FALSE(events->ActiveSelf());
    Pass(0.3f);
    EXPECT_EQ(ads->RunningPauses(), 0);
    // The second pause began when the scale was already 0. Giving back what that one found would
    // leave the game frozen, so the 0.5 from before the first pause has to return.
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_TRUE(events->ActiveSelf());

    // A game paused before the interstitial stays paused.
    engine::Time::SetTimeScale(0);
    ads->ShowInterst(true);
    Pass(0.6f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(events->ActiveSelf());
}

TEST_F(AdsTest, NoPauseWhenNoInterstitialIsReadyThoughTheRequestGoesOut) {
    app.Profile().SetFact("isInterstitialReadyStatic", false);
    app.Profile().QueueInterstitial({"notready", 0});
    ads->ShowInterstNew("pause", true);
    EXPECT_EQ(app.CallsOf("showInterstitialResult").size(), 1u);
    // Read without stepping a frame, because a pause would already have begun inside the call.
    EXPECT_EQ(ads->RunningPauses(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdsTest, RemoveAdsIsSetOnTheCacheAndThePlatformOnceAndRestoredOnBoth) {
    ads->SetRemoveAds_M();
    EXPECT_EQ(Sdk::CashDataUtility::SDKCashData().RemoveAdsState, 1);
    EXPECT_EQ(app.CallsOf("setRemoveAdsStatic").size(), 1u);
    // The second call finds the state already set, logs that and doesn't reach the phone again.
    ads->SetRemoveAds_M();
    EXPECT_EQ(app.CallsOf("setRemoveAdsStatic").size(), 1u);
    EXPECT_TRUE(Logged("Ads:已经处于去广告状态了"));
    EXPECT_EQ(ads->GetRemoveAdsState_Override(), 1);
    EXPECT_TRUE(Logged("SDK去广告值为1"));
    ads->SetRestoreAdsStatic_Override();
    EXPECT_EQ(Sdk::CashDataUtility::SDKCashData().RemoveAdsState, 0);
    EXPECT_EQ(ads->GetRemoveAdsState_Override(), 0);
}

TEST_F(AdsTest, AnAdClickReportsItsKind) {
    std::vector<int> kinds;
    ads->AddAdsClickCallBack([&](int kind) { kinds.push_back(kind); });
    // A number in text is parsed; text that isn't a number and a missing key both give 0. All
    // three answers are sent before the one step and arrive in order.
    for (const char* answer : {R"({"adzType":"3"})", R"({"adzType":"x"})", "{}"}) app.Send("onAdsClick", answer);
    player.Step();
    EXPECT_EQ(kinds, (std::vector<int>{3, 0, 0}));
    EXPECT_TRUE(Logged("用户点击了广告：3"));
}

} // namespace

namespace {

// A video that plays past the guard and a second request: each callback hears its own
// outcome exactly once, whether the two share a flag or not.
TEST_F(AdsTest, OverlappingVideosEachHearTheirOwnOutcomeOnce) {
    struct Case {
        VideFlag firstFlag, secondFlag;
        const char* firstOutcome;
        const char* secondOutcome;
    };
    // The first three rows share a flag, so the flag alone can't tell which request an answer
    // belongs to. Opposite outcomes in the first two would reveal a swap.
    const Case cases[] = {
        {VideFlag::Flag1, VideFlag::Flag1, "success", "fail"}, {VideFlag::Flag1, VideFlag::Flag1, "fail", "success"},
        {VideFlag::Flag1, VideFlag::Flag1, "success", "success"}, {VideFlag::Flag1, VideFlag::Flag3, "success", "fail"},
        {VideFlag::Flag2, VideFlag::Flag1, "fail", "success"}, {VideFlag::Flag3, VideFlag::Flag2, "notready", "notready"},
    };
    for (const Case& c : cases) {
        const std::string first = std::to_string(static_cast<int>(c.firstFlag)), second = std::to_string(static_cast<int>(c.secondFlag));
        SCOPED_TRACE(first + " " + c.firstOutcome + " then " + second + " " + c.secondOutcome);
        ads->ShowVideoInterval = 0;
        // The first video plays for 6 s, so it is still open when the second request comes at 4.5
        // s.
        app.Profile().QueueVideo({c.firstOutcome, 6.0});
        app.Profile().QueueVideo({c.secondOutcome, 0.5});
        std::vector<Heard> heardFirst, heardSecond;
        ads->ShowVide(c.firstFlag, Into(heardFirst));
        Pass(4.5f);  // past the guard, the first still plays
        ads->ShowVide(c.secondFlag, Into(heardSecond));
        // Brings the total to about 9.5 s, past the roughly 6.2 s the first video needs, so both
        // are answered before the vectors go out of scope.
        Pass(5.0f);
        EXPECT_EQ(heardFirst, (std::vector<Heard>{{first, std::string(c.firstOutcome) == "success"}}));
        EXPECT_EQ(heardSecond, (std::vector<Heard>{{second, std::string(c.secondOutcome) == "success"}}));
        EXPECT_FALSE(GameFramework::GlobalData::IsLookVideo);
    }
}

// Answers the phone sends out of order for videos of different flags still find their own
// request; an answer for no open video is dropped.
TEST_F(AdsTest, AnAnswerFindsTheVideoOfItsFlag) {
    // Neither video is given an answer by the phone itself; the test sends them by hand to choose
    // their order.
    app.Profile().QueueVideo({"none", 0});
    app.Profile().QueueVideo({"none", 0});
    std::vector<Heard> heardFirst, heardSecond;
    ads->ShowVide(VideFlag::Flag1, Into(heardFirst));
    Pass(4.5f);
    ads->ShowVide(VideFlag::Flag3, Into(heardSecond));
    Pass(0.5f);
    // Flag "2" belongs to the second request, which is answered ahead of the first. The repeat
    // finds no open request left and is only logged, and "0" with result 1 then fails the first.
    app.Send("afterVideo", R"({"videoFlag":"2","result":"0"})");
    app.Send("afterVideo", R"({"videoFlag":"2","result":"0"})");
    app.Send("afterVideo", R"({"videoFlag":"0","result":"1"})");
    player.Run(2);
    EXPECT_EQ(heardSecond, (std::vector<Heard>{{"2", true}}));
    EXPECT_EQ(heardFirst, (std::vector<Heard>{{"0", false}}));
    EXPECT_TRUE(Logged("Ads:没有等待这个视频的请求，回调已忽略：videoFlag[2]"));
}

// The video call's Java error ends that request: its callback hears a failure, once.
TEST_F(AdsTest, AJavaErrorInTheVideoCallFailsThatRequestOnly) {
    // Makes the Java call throw until it is switched back below.
    app.Break("showVideoStatic");
    std::vector<Heard> heard;
    ads->ShowVide(VideFlag::Flag2, Into(heard));
    Pass(1.0f);
    EXPECT_EQ(heard, (std::vector<Heard>{{"1", false}}));
    EXPECT_TRUE(Logged("SDK操作异常结束：AdsManager.ShowVideoStatic java.lang.IllegalStateException: showVideoStatic"));
    // The error also takes the video flag down, as a normal answer would.
    EXPECT_FALSE(GameFramework::GlobalData::IsLookVideo);
    app.Break("showVideoStatic", false);
    ads->ShowVideoInterval = 0;
    // The next request succeeds, so the failed one left nothing open behind it. The vector still
    // holds the earlier failure exactly once.
    ads->ShowVide(VideFlag::Flag2, Into(heard));
    Pass(1.0f);
    EXPECT_EQ(heard, (std::vector<Heard>{{"1", false}, {"1", true}}));
}

} // namespace
