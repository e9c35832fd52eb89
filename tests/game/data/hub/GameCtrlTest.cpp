// The meta hub controller: its counters, the pause time on focus loss and the ads-play count;
// and the game's message names.
#include "tests/game/data/save/SaveTestSupport.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/GlobalEventType.h"

#include <chrono>


namespace savetest {
namespace {

// Drives the hub controller through the messages it listens to and reads the effects back from its
// temporary counters, the local save and the game data. Each case runs between OnInit and
// OnDispose, with the save booted beforehand, so a case that disposes the controller itself starts
// it again before it ends. The wall clock is a replaceable source shared by the process, which
// lets a case fix the time and obliges the teardown to drop it. The message names are checked at
// the end, without the fixture.
class GameCtrlTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Boot();
        engine::PlayerPrefs::SetInt("isLocal", 1);  // the device clock
        // Comes last, after the boot and the clock preference, so the controller starts with both
        // in place.
        GameCtrl::I()->OnInit();
    }
    void TearDown() override {
        GameCtrl::I()->OnDispose();
        // The source outlives the case, so the fixed time has to be dropped here or later tests
        // would run on it.
        engine::WallClock::SetSource({});
        SaveTest::TearDown();
    }
    // Sends the focus message with its one argument: true when focus is lost, false when it
    // returns.
    static void Pause(bool lost) { GameFramework::MsgDispatcher::SendMessage("GamePause", GameFramework::ObjectArray{lost}); }
};

TEST_F(GameCtrlTest, StartsWithFreshCounters) {
    // Dirties a counter first; without this the zeros below could come from a controller that
    // never resets anything.
    GameCtrl::I()->TempData->ReviveNum = 3;
    GameCtrl::I()->OnDispose();
    GameCtrl::I()->OnInit();
    const GameTempData& t = *GameCtrl::I()->TempData;
    // One sum covers seven counters, which works as long as none of them is negative; a failure
    // shows the total and not the counter behind it.
    EXPECT_EQ(t.InvincibleNum + t.ClickInvincibleBtnNum + t.GamePickUpGoldNum + t.ReviveNum + t.TriggerInvincibleProgNum +
                  t.GameClickDanceNum + t.IapFailNumber,
              0);
    EXPECT_FALSE(GameCtrl::I()->ActiveUpdate());
}

TEST_F(GameCtrlTest, LosingFocusStoresTheLaterPauseTime) {
    MVRLoaclDataManager* local = MVRModule::LocalData();
    engine::WallClock::SetSource([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)); });
    Pause(true);
    const auto first = local->GetStringSaved(StringSaved::OfflineTime);
    // Has to be fatal, because the value is dereferenced at the end of the case.
    ASSERT_TRUE(first);
    Pause(false);
    EXPECT_EQ(local->GetStringSaved(StringSaved::OfflineTime), first) << "regaining focus stores nothing";
    engine::WallClock::SetSource([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1700000060)); });
    Pause(true);
    // The time is kept in milliseconds: the clock moved from 1700000000 to 1700000060 seconds, so
    // the new value is the first plus 60 * 1000 = 60000.
    EXPECT_EQ(MVRModule::GameData()->OfflineTime(), std::stoll(*first) + 60000);
}

TEST_F(GameCtrlTest, EveryAdsPlayCallbackCountsOneVideo) {
    // The false in the middle counts too: the three messages give 3, whatever result they report.
    for (bool ok : {true, false, true}) GameFramework::MsgDispatcher::SendMessage("GF_AdsPlayCallBack", GameFramework::ObjectArray{ok});
    EXPECT_EQ(MVRModule::GameData()->DevilAngelTotalAllVideoNum(), 3);
    GameCtrl::I()->OnDispose();
    GameFramework::MsgDispatcher::SendMessage("GF_AdsPlayCallBack", GameFramework::ObjectArray{true});
    EXPECT_EQ(MVRModule::GameData()->DevilAngelTotalAllVideoNum(), 3) << "no longer listening";
    // Pairs with the OnDispose in TearDown.
    GameCtrl::I()->OnInit();
}

TEST(GlobalEventTypeTest, EveryMessageIsNamedAfterItselfButOne) {
    const char* names[] = {"GamePause", "PlayerState", "WeaponHit", "WhenMainPlayerLvUp", "RefreshLanguageBtn", "RefreshMainUIResItemBar",
                           "RefreshBagResItemNum", "RefreshBegResItem", "IapRefreshSpecialGfitPanel", "RefreshShopUILayout",
                           "RefreshGrowthFundActive", "RefreshGrowthFundUI", "SkillItemClick", "RefreshSkillItem", "RefreshSkillTreeUIBubble",
                           "RefreshSkillItemBoxLockState", "ShowMainUIMonsterCountTime", "IapConsumableBuyComplete",
                           "IapNonConsumableBuyComplete", "EverySecondRefresh", "EveryMinuteRefresh", "EveryHourRefresh", "MapComplete",
                           "TeachingHeroShield", "EnterReviveState", "PlayerBelocked", "NotPlayerBelocked", "HeroAttack", "HeroSprint",
                           "HeroJump", "HeroDance", "HeroAttackSucces", "RazudGameState", "RoleState", "SkillCoolBegin", "SkillCoolEnd",
                           "SkillDeployerEnd", "RefreshPlayCount", "OnCompleteCamearBlendig", "InvincibleBuffState",
                           "AllEnemyNumBerComplete", "RefreshChangeSkinUI", "ChangeSelectState", "RefreshGold", "RefreshDiamond", "BuyADS",
                           "RefreshKillRank", "KillRankOpenState", "TimelimitPackState", "WinPackState", "AddSkinProp", "GoodsChangeEvent",
                           "GrowthFundDetailItem"};
    const auto& all = Proj_ylm::GlobalEventType::All;
    // Checks one direction: each listed name must be in All, while extra names in All pass. A new
    // message therefore has to be added to the list to be covered.
    for (const char* n : names) EXPECT_NE(std::find(all.begin(), all.end(), n), all.end()) << n;
    // The exception: the constant's text lacks the "Refresh" of its own name, so senders and
    // listeners that write the text by hand must use the short form.
    EXPECT_EQ(Proj_ylm::GlobalEventType::RefreshGrowthFundDetailItem, "GrowthFundDetailItem");
}

} // namespace
} // namespace savetest
