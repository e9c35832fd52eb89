// The store: its cards sell for diamonds, real money or a rewarded video with a cool-down, the
// remove-ads card follows the ad-free flag, and a card refuses a row it cannot sell.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/ui/Text.h"
#include "game/data/config/StoreConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/save/StoreData.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/store/StorePropItem.h"
#include "game/screens/store/StoreUI.h"
#include "game/screens/store/RemoveADTipUI.h"
#include "game/screens/store/TimelimitPackUI.h"
#include "game/data/meta/LimitedPackCtr.h"

namespace matchtest {
namespace {

// Drives the store screen and its two prompts in a booted hall, checking balances, node visibility
// and log lines. The card tests write rows into the shared store config, open the screen, pick a
// card by its row id and call the card's handlers directly, so no real click or video is needed.
// Time for the cool-down is passed in by the test instead of being waited for. The remaining tests
// open a screen and send purchase messages through the dispatcher, then look at what the screen
// did in response. Config, flags and rows have to be in place before the screen that reads them is
// opened.
class StoreScreenTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        BootToHall();
    }
    /// Replaces store row `id`: one goods entry, a store kind, a currency kind and a price.
    static void Row(int id, int storeType, int currencyType, float price, int goodsId, int count) {
        auto row = std::make_shared<StoreConfig>();
        row->id = id;
        row->storeType = storeType;
        row->currencyType = currencyType;
        row->price = price;
        // A goodsId of 0 leaves getProps empty, which is how the "no goods" case gets a row with a
        // valid price and nothing to grant.
        if (goodsId) row->getProps.push_back({{goodsId, count}});
        row->iconName = "store_gold_1";
        // Overwrites an existing row with the same id. Every caller does this before OpenStore, so
        // the card is built from the new row.
        ConfigMgr::I()->dicStore[id] = row;
    }
    StoreUI* OpenStore() {
        GameUI::OpenUI<StoreUI>();
        // The screen object can exist before its scene object does, so both are polled, in this
        // order, to avoid reading through a null screen. A failed wait is recorded but does not
        // stop the function.
        EXPECT_TRUE(RunUntil([] { return GameUI::Get<StoreUI>() && static_cast<bool>(GameUI::Get<StoreUI>()->sceneObject); }));
        player->Run(2);
        return GameUI::Get<StoreUI>();
    }
    static StorePropItem* Card(StoreUI* ui, int id) {
        // Entries may be null, and an id that no card carries gives nullptr, so callers that go on
        // using the card assert on it first.
        for (auto& c : ui->Cards())
            if (c && c->m_StoreID == id) return c.Get();
        return nullptr;
    }
    static bool Shows(StorePropItem* card, const char* path) {
        engine::Transform* t = card->GetTransform()->Find(path);
        // A path that finds no node counts as not shown, and only the node's own active flag is
        // read, not its parents'.
        return t && t->GetGameObject()->ActiveSelf();
    }
    MVRGameDataManage* Game() { return MVRModule::GameData(); }
};

TEST_F(StoreScreenTest, TheCoolDownTextNamesHoursMinutesAndSeconds) {
    // Larger units appear only once reached, but smaller ones then stay even at zero: 3545 s gives
    // "59m5s", 3600 s gives "1h0m0s". A negative remainder is shown as "0s".
    const std::pair<std::int64_t, const char*> cases[] = {
        {(59 * 60 + 5) * 1000LL, "59m5s"}, {3600 * 1000LL, "1h0m0s"}, {42 * 1000LL, "42s"}, {0, "0s"}, {-5, "0s"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(StorePropItem::TimeLeftText(ms), text) << ms;
}

TEST_F(StoreScreenTest, ADiamondCardChecksTheBalanceThenChargesAndGrants) {
    Row(6, 2, 2, 10, GameDefine::GoldID, 100);
    StoreUI* ui = OpenStore();
    StorePropItem* card = Card(ui, 6);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetTransform()->Find("GetOrCostNumStr")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "10");
    // SetDiamond adds its amount to the balance, so adding 9 minus the current balance lands on
    // exactly 9, one short of the price of 10.
    Game()->SetDiamond(9 - Game()->GetDiamond(), GoodType::Shop, "");
    const int gold = Game()->GetGold();
    card->ClickBuy();
    EXPECT_EQ(Game()->GetDiamond(), 9) << "too few diamonds: nothing changes";
    EXPECT_EQ(Game()->GetGold(), gold);
    // One more diamond makes 10, equal to the price. The purchase must go through at equality and
    // leave 0.
    Game()->SetDiamond(1, GoodType::Shop, "");
    card->ClickBuy();
    EXPECT_EQ(Game()->GetDiamond(), 0);
    EXPECT_EQ(Game()->GetGold(), gold + 100);
    EXPECT_TRUE(GameUI::IsOpen("GetPropUI")) << "the granted goods are shown";
}

TEST_F(StoreScreenTest, AVideoCardCoolsDownForItsPriceInSecondsAfterAWatchedVideo) {
    Row(2, 3, 0, 600, GameDefine::GoldID, 200);
    StoreUI* ui = OpenStore();
    StorePropItem* card = Card(ui, 2);
    ASSERT_NE(card, nullptr);
    // A fixed "now" in milliseconds. The later calls pass offsets from it, so the cool-down of 600
    // s ends at t + 600,000 without any waiting.
    const std::int64_t t = 1'000'000'000;
    card->ScenedUpData(t);
    EXPECT_TRUE(Shows(card, "ADSBtn"));
    EXPECT_FALSE(Shows(card, "TimeBG"));
    const int gold = Game()->GetGold();
    // An unfinished video pays nothing and must not start the cool-down, or the watched one that
    // follows would be refused.
    card->OnVideoResult(false);
    EXPECT_EQ(Game()->GetGold(), gold);
    card->OnVideoResult(true);
    EXPECT_EQ(Game()->GetGold(), gold + 200);
    EXPECT_TRUE(Shows(card, "TimeBG"));
    EXPECT_FALSE(Shows(card, "ADSBtn"));
    EXPECT_EQ(card->GetTransform()->Find("TimeBG/TimeStr")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "10m0s");
    card->OnVideoResult(true);
    EXPECT_EQ(Game()->GetGold(), gold + 200) << "a cooling card pays nothing";
    // One second before the end the card still cools; at exactly t + 600,000 it is ready again, so
    // the end moment itself belongs to the ready state.
    card->ScenedUpData(t + 599'000);
    EXPECT_TRUE(Shows(card, "TimeBG"));
    card->ScenedUpData(t + 600'000);
    EXPECT_FALSE(Shows(card, "TimeBG"));
    EXPECT_TRUE(Shows(card, "ADSBtn"));
    // The saved store data has to agree with the card: row 2 is no longer cooling there either.
    EXPECT_FALSE(Game()->GetStoreData()->IsCDTime(2));
}

TEST_F(StoreScreenTest, ACardWhoseRowCannotBeSoldChargesNothing) {
    struct Case {
        const char* what;
        float price;
        int goodsId;
    };
    // Each row breaks one rule only. The "no goods" row keeps a price of 10, which the 50 diamonds
    // added below can cover, so its refusal comes from the missing goods and not from the balance.
    const Case cases[] = {{"price 0", 0, GameDefine::GoldID}, {"negative price", -3, GameDefine::GoldID}, {"no goods", 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row(7, 2, 2, c.price, c.goodsId, 100);
        StoreUI* ui = OpenStore();
        Game()->SetDiamond(50, GoodType::Shop, "");
        const int diamonds = Game()->GetDiamond(), gold = Game()->GetGold();
        LogLines log;
        Card(ui, 7)->ClickBuy();
        EXPECT_EQ(Game()->GetDiamond(), diamonds);
        EXPECT_EQ(Game()->GetGold(), gold);
        EXPECT_TRUE(log.Has("商店配置无效"));
        // The screen is closed and given two frames before the next case replaces row 7 and opens
        // the store again.
        ui->ClickClose();
        player->Run(2);
    }
    // A card naming no row at all hides itself.
    StoreUI* ui = OpenStore();
    StorePropItem* card = Card(ui, 5);
    ASSERT_NE(card, nullptr);
    // The id is changed on a card that is already built, and Init is run again by hand to make it
    // look up the missing row.
    card->m_StoreID = 9999;
    LogLines log;
    card->Init(0);
    EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.Has("商店表中没有该ID:9999"));
}

TEST_F(StoreScreenTest, TheRemoveAdsCardFollowsTheAdFreeFlagAndFallsBackToRowOne) {
    // Names a row the store table does not offer, so the lookup has to log and fall back to row 1.
    // It is set before the store opens because the card picks its row while opening, which is also
    // why the log capture starts first.
    OnlineDataConfig::I()->onLineADS = 999;
    LogLines log;
    StoreUI* ui = OpenStore();
    auto* ads = ui->sceneObject->GetComponentInChildren<StoreADSItem>(true);
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->Row(), nullptr);
    EXPECT_EQ(ads->Row()->id, 1);
    EXPECT_TRUE(log.Has("CP---无法获取免广告在线参数"));
    EXPECT_TRUE(ads->GetTransform()->Find("CanBuy")->GetGameObject()->ActiveSelf());
    // The flag is saved before BuyADS goes out, so the card finds it already true when it
    // refreshes on the message.
    MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsBuyADFree, true);
    GameFramework::MsgDispatcher::SendMessage(GlobalEventType::BuyADS);
    EXPECT_FALSE(ads->GetTransform()->Find("CanBuy")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(ads->GetTransform()->Find("CanNotBuy")->GetGameObject()->ActiveSelf());
}
TEST_F(StoreScreenTest, TheRemoveAdsPromptShowsThePriceAndClosesOnceAdsAreRemoved) {
    GameUI::OpenUI<RemoveADTipUI>();
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<RemoveADTipUI>() && static_cast<bool>(GameUI::Get<RemoveADTipUI>()->sceneObject); }));
    player->Run(2);
    // Row and price text come from the same static helpers the store card offers, so the check
    // holds whatever price the config carries.
    const auto row = StoreADSItem::RemoveAdsRow(nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(GameUI::Get<RemoveADTipUI>()->Get<engine::Text>("m_PriceStr")->GetText(), StoreADSItem::PriceText(row->price));
    GameFramework::MsgDispatcher::SendMessage(GlobalEventType::BuyADS);
    EXPECT_FALSE(GameUI::IsOpen<RemoveADTipUI>());
}

TEST_F(StoreScreenTest, TheLimitedPackMarksItsOfferOpenedAndEndsOnlyOnItsOwnPurchase) {
    auto pack = ConfigMgr::I()->dicPack.find(8) != ConfigMgr::I()->dicPack.end() ? ConfigMgr::I()->dicPack.find(8)->second : nullptr;
    ASSERT_NE(pack, nullptr);
    // The pack must be set before the prompt opens, since the prompt takes its rewards and prices
    // from it.
    LimitedPackCtr::I()->packConfig = pack;
    // With an argument this call stores the flag, without one it reads it. Clearing it first
    // proves that opening the prompt is what sets it.
    MVRModule::GameData()->IsLimitedPackAutoOpen(false);
    GameUI::OpenUI<TimelimitPackUI>();
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<TimelimitPackUI>() && static_cast<bool>(GameUI::Get<TimelimitPackUI>()->sceneObject); }));
    auto* ui = GameUI::Get<TimelimitPackUI>();
    EXPECT_TRUE(MVRModule::GameData()->IsLimitedPackAutoOpen());
    EXPECT_EQ(ui->Get<engine::Text>("rew01Txt")->GetText(), "x300");
    EXPECT_EQ(ui->Get<engine::Text>("rew02Txt")->GetText(), "x5000");
    EXPECT_EQ(ui->Get<engine::Text>("discountBeforeTxt")->GetText(), "$19.99");
    EXPECT_EQ(ui->Get<engine::Text>("discountAfterTxt")->GetText(), "$9.99");
    GameFramework::MsgDispatcher::SendMessage(GlobalEventType::IapConsumableBuyComplete, GameFramework::ObjectArray{std::string("other.key")});
    EXPECT_TRUE(GameUI::IsOpen<TimelimitPackUI>()) << "another purchase leaves the offer running";
    // The key is looked up by pack id, so the message carries the purchase key that belongs to
    // this offer, unlike "other.key" above.
    const std::string key = ConfigMgr::I()->GetPackBuyKey(8).value_or("");
    GameFramework::MsgDispatcher::SendMessage(GlobalEventType::IapConsumableBuyComplete, GameFramework::ObjectArray{key});
    EXPECT_FALSE(GameUI::IsOpen<TimelimitPackUI>());
}

} // namespace
} // namespace matchtest
