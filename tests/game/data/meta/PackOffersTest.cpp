// The limited and win pack offers: the failed purchases and daily limit that start a limited
// offer, the one-second countdowns in game time, the time away taken off, and the win pack's
// draw and its end when one of its skins is obtained.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "framework/kernel/MsgDispatcher.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/meta/WinPackCtr.h"

namespace metatest {
namespace {

// Takes the limited and win pack offers from start to end through their controllers. Frames drive
// the countdowns, while moving the wall clock stands for days passing or time away. The tests read
// results from the stored record, from the controllers and from `states`, which collects the on
// and off messages. A limited offer depends on the failure count in `TempData` and on the day's
// count in the record, so tests set these before calling `FailPurchase`.
constexpr std::int64_t kDay = 86400000;

class PackOffersTest : public MetaTest {
protected:
    // The base class must boot the record and load the tables first. The listeners are added
    // before `Restart` so that a message sent while the controllers start is recorded too.
    void SetUp() override {
        MetaTest::SetUp();
        ChangeSkinCtr::Release();
        ChangeSkinCtr::I()->Init();
        Online()->onlineLimitedOpen = 2;
        Online()->onlineLimitedNum = 1;
        Online()->onlineWinPackDuration = 90;
        ASSERT_FALSE(ConfigMgr::I()->dicPack.empty());
        // The last matching row visited is kept. More than 60 seconds leaves room for the few
        // seconds the tests let pass without the offer ending.
        for (const auto& [id, row] : ConfigMgr::I()->dicPack)
            if (row->time > 60) pack = row;  // a timed pack of the shipped table
        ASSERT_TRUE(pack);
        for (const char* name : {"TimelimitPackState", "WinPackState"})
            GameFramework::MsgDispatcher::AddEventListener(name, GameFramework::EventHandler::From(this, name, [this, name](const ObjectArray* a) {
                states.push_back(std::string(name) + (*(*a)[0].As<bool>() ? ":on" : ":off"));
            }));
        Restart();
    }
    void TearDown() override {
        LimitedPackCtr::I()->Dispose();
        WinPackCtr::I()->Dispose();
        MetaTest::TearDown();
    }
    // The old controllers are disposed before they are released, and only then are new ones
    // started on the current record. `SetUp` comes here before starting either one, so `Dispose`
    // must cope with a controller that was not initialised.
    void Restart() {
        LimitedPackCtr::I()->Dispose();
        WinPackCtr::I()->Dispose();
        LimitedPackCtr::Release();
        WinPackCtr::Release();
        LimitedPackCtr::I()->Init();
        WinPackCtr::I()->Init();
    }
    /// The program closed now and opened again `awayMs` later on the saved record.
    void CloseAndReopen(std::int64_t awayMs) {
        // The pause time has to be stored and saved before the clock moves; the difference found
        // after `Boot` is then `awayMs`.
        StorePauseTime();
        SaveAll();
        AdvanceClock(awayMs);
        Boot();
        ChangeSkinCtr::Release();
        ChangeSkinCtr::I()->Init();
        Restart();
    }
    /// A failed purchase of the source item.
    void FailPurchase() {
        // The pack id and the raised count must be in place before the call, because the
        // controller decides from them whether an offer starts.
        Game()->LimitedPackID(pack->id);
        ++GameCtrl::I()->TempData->IapFailNumber;
        LimitedPackCtr::I()->AllowOpenLimitedUI();
    }
    static LimitedPackCtr* Limited() { return LimitedPackCtr::I(); }
    static int Left() { return Game()->LimitedPackRemainingTime(); }

    std::shared_ptr<PackConfig> pack;
    // Messages in the order they came, such as "WinPackState:on"; the list is kept across
    // `Restart`.
    std::vector<std::string> states;
};

TEST_F(PackOffersTest, TheSecondFailedPurchaseStartsTheOfferAndItsEndResetsTheCount) {
    GameCtrl::I()->TempData->IapFailNumber = 0;
    FailPurchase();
    EXPECT_FALSE(Limited()->IsAllowOpen());
    FailPurchase();
    ASSERT_TRUE(Limited()->IsAllowOpen());
    EXPECT_EQ(Left(), pack->time);
    EXPECT_EQ(Limited()->packConfig, pack);
    // Comparing the whole list also shows that neither the start of the controllers nor the first
    // failure sent a message.
    EXPECT_EQ(states, std::vector<std::string>{"TimelimitPackState:on"});
    Limited()->OpenLimitedPackUI();
    EXPECT_TRUE(IsOpen("TimelimitPackUI"));
    Close("TimelimitPackUI");
    Limited()->OpenLimitedPackUI();
    EXPECT_FALSE(IsOpen("TimelimitPackUI")) << "once per offer";
    // 3.05 seconds make 183 frames; the three beyond 180 keep rounding in the summed frame times
    // from hiding the third step.
    Seconds(3.05f);
    EXPECT_EQ(Left(), pack->time - 3);
    Limited()->LimitedPackEnd();  // bought
    EXPECT_FALSE(Limited()->IsAllowOpen());
    EXPECT_EQ(GameCtrl::I()->TempData->IapFailNumber, 0);
    EXPECT_EQ(Game()->LimitedPackID(), 0);
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(states.back(), "TimelimitPackState:off");
    Seconds(2);
    EXPECT_EQ(Left(), 0) << "the countdown stopped";
}

TEST_F(PackOffersTest, TheDailyLimitResetsOnAnotherCalendarDateEvenTheSameDayOfTheMonth) {
    GameCtrl::I()->TempData->IapFailNumber = 1;
    FailPurchase();
    ASSERT_TRUE(Limited()->IsAllowOpen());
    Limited()->LimitedPackEnd();
    // Ending the offer set the count back to 0, so it is raised to 1 again; the refusal below then
    // comes from the daily limit and not from too few failures.
    GameCtrl::I()->TempData->IapFailNumber = 1;
    FailPurchase();
    EXPECT_FALSE(Limited()->IsAllowOpen()) << "one offer a day";
    AdvanceClock(31 * kDay);  // 1 January to 1 February: the same day of the month
    // The reset is seen before another purchase is tried, so it comes from the controller's own
    // timed check.
    Seconds(10.1f);
    EXPECT_EQ(Game()->DaytTriggerLimitedPackNum(), 0);
    GameCtrl::I()->TempData->IapFailNumber = 1;
    FailPurchase();
    EXPECT_TRUE(Limited()->IsAllowOpen());
}

TEST_F(PackOffersTest, TimeAwayIsTakenOffTheLimitedOffer) {
    struct Case {
        std::int64_t awayMs;
        int leftAfterReopen;
        bool runningAfterOneSecond;
    };
    // From 60 seconds, 45 away leave 15, while 120 away would give -60 and must stop at 0.
    for (const Case& c : {Case{45000, 15, true}, Case{120000, 0, false}}) {
        GameCtrl::I()->TempData->IapFailNumber = 1;
        // Both cases fall on the same date, so without this the daily limit would refuse the
        // second offer.
        Game()->DaytTriggerLimitedPackNum(0);
        FailPurchase();
        ASSERT_TRUE(Limited()->IsAllowOpen());
        Game()->LimitedPackRemainingTime(60);
        CloseAndReopen(c.awayMs);
        EXPECT_EQ(Left(), c.leftAfterReopen) << c.awayMs;
        EXPECT_TRUE(Limited()->IsAllowOpen()) << "resumed from the save";
        // An offer with nothing left is still open right after the restart; the first one-second
        // step closes it.
        Seconds(1.05f);
        EXPECT_EQ(Limited()->IsAllowOpen(), c.runningAfterOneSecond) << c.awayMs;
        Limited()->LimitedPackEnd();
    }
}

TEST_F(PackOffersTest, CountdownsStopWithGameTime) {
    GameCtrl::I()->TempData->IapFailNumber = 1;
    FailPurchase();
    ASSERT_TRUE(WinPackCtr::I()->AllowOpenWinPackUI());
    engine::Time::SetTimeScale(0.0f);
    // The wall clock still moves during these 300 frames, so unchanged values show that the
    // countdowns follow scaled time only.
    Seconds(5);
    EXPECT_EQ(Left(), pack->time);
    EXPECT_EQ(Game()->WinPackDuration(), 90);
    engine::Time::SetTimeScale(1.0f);
    Seconds(2.05f);
    EXPECT_EQ(Left(), pack->time - 2);
    EXPECT_EQ(Game()->WinPackDuration(), 88);
}

TEST_F(PackOffersTest, TheWinPackDrawsItsSkinsOpensAndEndsWhenOneIsObtained) {
    ASSERT_TRUE(WinPackCtr::I()->AllowOpenWinPackUI());
    EXPECT_TRUE(IsOpen("WinPackUI"));
    EXPECT_TRUE(WinPackCtr::I()->isWinPackOpen());
    // Kept in a local because the stored id turns to -1 when the pack ends.
    const int ball = Game()->WinPackBallCfgId();
    EXPECT_GT(Game()->WinPackRoleCfgId(), 0);
    EXPECT_GT(Game()->WinPackWeaponCfgId(), 0);
    EXPECT_FALSE(ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::BallEffects, ball));
    // A weapon with the ball's number must not end the pack. If the drawn weapon had that same
    // number, adding it would rightly end the offer, so 1000 is added: 5 would become 1005.
    ChangeSkinCtr::I()->AddItem(ChangeSkinEnum::Arms, ball == Game()->WinPackWeaponCfgId() ? ball + 1000 : ball);
    EXPECT_TRUE(WinPackCtr::I()->isWinPackOpen()) << "another kind's id";
    ChangeSkinCtr::I()->AddItem(ChangeSkinEnum::BallEffects, ball);
    EXPECT_FALSE(WinPackCtr::I()->isWinPackOpen());
    EXPECT_EQ(Game()->WinPackDuration(), -1);
    EXPECT_EQ(Game()->WinPackBallCfgId(), -1);
    EXPECT_EQ(states.back(), "WinPackState:off");
}

TEST_F(PackOffersTest, AWinPackThatCannotBeDrawnOpensNothing) {
    // An empty ball table leaves one of the three kinds with nothing to draw, which must stop the
    // whole pack.
    ConfigMgr::I()->dicBall.clear();
    EXPECT_FALSE(WinPackCtr::I()->AllowOpenWinPackUI());
    EXPECT_FALSE(IsOpen("WinPackUI"));
    EXPECT_FALSE(WinPackCtr::I()->isWinPackOpen());
    EXPECT_EQ(Game()->WinPackBallCfgId(), -1);
}

TEST_F(PackOffersTest, TheWinPackResumesAfterARestartLessTheTimeAway) {
    ASSERT_TRUE(WinPackCtr::I()->AllowOpenWinPackUI());
    CloseAndReopen(30000);
    EXPECT_TRUE(WinPackCtr::I()->isWinPackOpen());
    // No frame runs between opening and closing, so exactly the 30 seconds away are missing from
    // 90.
    EXPECT_EQ(Game()->WinPackDuration(), 60);
    // Shortened so that two one-second steps bring the resumed countdown to its end.
    Game()->WinPackDuration(2);
    Seconds(2.05f);
    EXPECT_FALSE(WinPackCtr::I()->isWinPackOpen());
    EXPECT_EQ(states.back(), "WinPackState:off");
}

} // namespace
} // namespace metatest
