// Purchases of the game from the store call to the delivered goods: the order goes to the phone,
// its answers come back as JSON to the hub object, and the game's purchase procedure grants
// currency, packs, skin packs and remove-ads by the shipped store and pack tables.
#include "tests/game/core/MatchTestSupport.h"
#include "tests/game/core/PhoneTestSupport.h"

#include "game/data/config/StoreConfig.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/purchase/IapController.h"
#include "platform/android/AndroidApp.h"
#include "sdk/hub/Util.h"
#include "sdk/iap/IapManager.h"

namespace matchtest {
namespace {

using platform::android::AndroidApp;
using Outcome = platform::android::PhonePurchases::Outcome;

/// The messages of a purchase, in the order they were sent, with what the game held then.
struct PurchaseMessages {
    std::vector<std::string> names;
    bool demonOwnedAtNonConsumable = true;
    void Listen() {
        for (const char* name : {"IapConsumableBuyComplete", "IapNonConsumableBuyComplete", "BuyADS", "RefreshDiamond", "RefreshGold"})
            GameFramework::MsgDispatcher::AddEventListener(
                name, GameFramework::EventHandler::From(this, std::string("purchase.") + name, [this, name](const GameFramework::ObjectArray* a) {
                    std::string line = name;
                    if (a && !a->empty() && line.rfind("Iap", 0) == 0) line += " " + (*a)[0].ToString();
                    if (std::string(name) == "IapNonConsumableBuyComplete")
                        demonOwnedAtNonConsumable = MVRModule::GameData()->IsHavaDemonPack();
                    names.push_back(line);
                }));
    }
};

class IapControllerTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        phonetest::StartPhone();
        Sdk::Util::DeleteCommodityInfo();
        BootToHall();
        ASSERT_TRUE(RunUntil([] { return IapController::I()->isInitialised; })) << "the product table did not load";
        ASSERT_EQ(Sdk::IapManager::Instance()->IapImp, IapController::I());
        messages.Listen();
        Told();
    }
    void TearDown() override {
        if (Sdk::IapManager* manager = Sdk::IapManager::Instance()) manager->CloseIapProcedure();
        Sdk::Util::DeleteCommodityInfo();
        phonetest::StopPhone();
        MatchTest::TearDown();
    }
    AndroidApp& app = AndroidApp::Instance();
    /// What the game told the phone's store since the last call.
    std::vector<std::string> Told() {
        auto out = app.Purchases().told;
        app.Purchases().told.clear();
        return out;
    }
    /// Lets the phone's answers arrive.
    void Answers() { player->Run(5); }
    static std::shared_ptr<StoreConfig> Row(int id) { return ConfigMgr::I()->dicStore[id]; }
    int Diamonds() const { return MVRModule::GameData()->GetDiamond(); }
    int Orders() const { return static_cast<int>(app.CallsOf("newOrderInfoByGameStatic").size()); }

    PurchaseMessages messages;
};

TEST_F(IapControllerTest, TheFirstPurchaseOfADoublingRowGrantsTwiceThenThePlainCount) {
    const int before = Diamonds();
    IapController::I()->StoreBuyGoods(Row(4));  // 60 diamonds, doubled on the first purchase
    Answers();
    EXPECT_EQ(Diamonds(), before + 120);
    EXPECT_FALSE(MVRModule::GameData()->GetStoreData()->IsFirstBuy(4));
    EXPECT_EQ(IapController::I()->Receiver()->LastRewards(), (std::vector<GetPropUIData>{{YLMPropType::GoodsType, 1002, 120}}));
    EXPECT_EQ(Told(), std::vector<std::string>{"confirm GPA.1"});
    // The message comes after the goods.
    EXPECT_EQ(messages.names, (std::vector<std::string>{"RefreshDiamond", "IapConsumableBuyComplete com.arena.diamond1"}));

    IapController::I()->BuyGoods("com.arena.diamond1");
    Answers();
    EXPECT_EQ(Diamonds(), before + 180);
    EXPECT_EQ(Told(), std::vector<std::string>{"confirm GPA.2"});
}

TEST_F(IapControllerTest, ARowWithoutTheDoubleNeverTouchesTheFirstPurchaseSet) {
    // A store row without the double, sold under the diamond product's key.
    auto row = std::make_shared<StoreConfig>(*Row(4));
    row->id = 99;
    row->isDouble = 0;
    ConfigMgr::I()->dicStore[4] = row;
    const int before = Diamonds();
    IapController::I()->BuyGoods("com.arena.diamond1");
    Answers();
    EXPECT_EQ(Diamonds(), before + 60);
    EXPECT_TRUE(MVRModule::GameData()->GetStoreData()->firstBuyIds.empty());
}

TEST_F(IapControllerTest, AStoreRowWithoutItsGrantLeavesThePaidOrderOpen) {
    Row(4)->getProps.clear();
    const int before = Diamonds();
    IapController::I()->BuyGoods("com.arena.diamond1");
    Answers();
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(Told().empty());  // not confirmed: the phone hands the order back for repair
    EXPECT_TRUE(messages.names.empty());
    EXPECT_NE(app.Purchases().FailedOrders().find("com.arena.diamond1"), std::string::npos);
}

TEST_F(IapControllerTest, ACurrencyPackGrantsEachEntryAsAGift) {
    const int before = Diamonds();
    IapController::I()->BuyGoods("com.arena.pack2");
    Answers();
    EXPECT_EQ(Diamonds(), before + 100);
    EXPECT_EQ(IapController::I()->Receiver()->LastRewards(), (std::vector<GetPropUIData>{{YLMPropType::GoodsType, 1002, 100}}));
    EXPECT_EQ(messages.names, (std::vector<std::string>{"RefreshDiamond", "IapConsumableBuyComplete com.arena.pack2"}));
}

TEST_F(IapControllerTest, RemoveAdsSetsTheFlagHidesTheBannerAndIsOwnedOnce) {
    LogLines log;
    IapController::I()->StoreBuyGoods(Row(1));
    Answers();
    EXPECT_TRUE(MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsBuyADFree));
    EXPECT_EQ(app.CallsOf("hideBannerStatic").size(), 1u);
    EXPECT_EQ(messages.names, (std::vector<std::string>{"IapNonConsumableBuyComplete com.arena.removeads", "BuyADS"}));
    EXPECT_TRUE(log.Has("CP---购买了去广告"));
    EXPECT_EQ(MVRModule::UI()->GetUI("GetPropUI"), nullptr);  // no reward screen
    EXPECT_TRUE(IapController::I()->HaveCommodity("com.arena.removeads"));
    EXPECT_EQ(Told(), std::vector<std::string>{"confirm GPA.1"});
    // Owned: a second purchase places no order.
    IapController::I()->StoreBuyGoods(Row(1));
    Answers();
    EXPECT_EQ(Orders(), 1);
}

TEST_F(IapControllerTest, TheDemonPackGrantsItsSkinsWithBadgesAfterItsMessage) {
    LogLines log;
    IapController::I()->BuyGoods("com.arena.demon");
    Answers();
    MVRGameDataManage* data = MVRModule::GameData();
    EXPECT_TRUE(data->IsHavaDemonPack());
    EXPECT_FALSE(messages.demonOwnedAtNonConsumable);  // the message comes before the goods
    EXPECT_EQ(IapController::I()->Receiver()->LastRewards(),
              (std::vector<GetPropUIData>{{YLMPropType::RoleType, 18, 1}, {YLMPropType::WeaponType, 17, 1}, {YLMPropType::BallType, 25, 1}}));
    EXPECT_TRUE(data->GetPlayerHavaItem(StringSaved::RoleItem)->IsHava(18));
    EXPECT_TRUE(data->GetPlayerHavaItem(StringSaved::WeaponItem)->IsHava(17));
    EXPECT_TRUE(data->GetPlayerHavaItem(StringSaved::BallItem)->IsHava(25));
    // Saved at once, not only in memory.
    EXPECT_NE(MVRModule::LocalData()->GetStringSaved(StringSaved::BallItem).value_or("").find("25"), std::string::npos);
    EXPECT_TRUE(data->GetItemRedDotData()->IsShowRedDot(RedDotType::SkinRole, 18));
    EXPECT_TRUE(data->GetItemRedDotData()->IsShowRedDot(RedDotType::SkinBall, 25));
    EXPECT_NE(MVRModule::UI()->GetUI("GetPropUI"), nullptr);  // the reward screen opens
    EXPECT_EQ(Told(), std::vector<std::string>{"confirm GPA.1"});
}

TEST_F(IapControllerTest, AFailedPurchaseOfTheLimitedPackSourceCountsAndStoresTheOfferedPack) {
    app.Purchases().nextOutcomes = {Outcome::Failed};
    IapController::I()->StoreBuyGoods(Row(1));  // the remove-ads row is the limited pack's source
    Answers();
    EXPECT_EQ(GameCtrl::I()->TempData->IapFailNumber, 1);
    EXPECT_EQ(MVRModule::GameData()->LimitedPackID(), 8);
    EXPECT_FALSE(IapController::I()->isLimitedPackSource);
    EXPECT_FALSE(MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsBuyADFree));
    EXPECT_TRUE(messages.names.empty());

    app.Purchases().nextOutcomes = {Outcome::Failed};
    IapController::I()->StoreBuyGoods(Row(4));  // any other row changes nothing
    Answers();
    EXPECT_EQ(GameCtrl::I()->TempData->IapFailNumber, 1);
}

TEST_F(IapControllerTest, TheSourceFlagDoesNotCountAFailureOfAPurchaseStartedElsewhere) {
    // The source order is placed but its answer never comes; the player then buys through a
    // purchase button, which goes to the procedure directly, and that purchase fails.
    app.Purchases().nextOutcomes = {Outcome::NoAnswer, Outcome::Failed};
    IapController::I()->StoreBuyGoods(Row(1));
    Answers();
    EXPECT_TRUE(IapController::I()->isLimitedPackSource);
    IapController::I()->RequestBuyProduct("com.arena.diamond1", "", false, false);
    Answers();
    EXPECT_EQ(GameCtrl::I()->TempData->IapFailNumber, 0);
    EXPECT_FALSE(IapController::I()->isLimitedPackSource);
}

TEST_F(IapControllerTest, AStaleFailureNeitherCancelsTheOpenOrderNorCounts) {
    app.Purchases().nextOutcomes = {Outcome::NoAnswer};
    IapController::I()->StoreBuyGoods(Row(1));
    Answers();
    ASSERT_EQ(IapController::I()->currentOrderId, "GPA.1");
    engine::GameObject::Find("ROZOVAZadezev")->SendMessage("payFailedCallback", R"({"orderId":"GPA.0","errorMsg":"cancel"})");
    Answers();
    EXPECT_EQ(IapController::I()->currentOrderId, "GPA.1");
    EXPECT_TRUE(IapController::I()->isLimitedPackSource);
    EXPECT_EQ(GameCtrl::I()->TempData->IapFailNumber, 0);
    // The open order's own failure counts.
    engine::GameObject::Find("ROZOVAZadezev")->SendMessage("payFailedCallback", R"({"orderId":"GPA.1","errorMsg":"cancel"})");
    Answers();
    EXPECT_EQ(GameCtrl::I()->TempData->IapFailNumber, 1);
}

TEST_F(IapControllerTest, ARestoreGrantsRemoveAdsButNoConsumable) {
    const int before = Diamonds();
    app.Purchases().restoreOrders = R"([{"orderNo":"R1","prodId":"com.arena.diamond1"},{"orderNo":"R2","prodId":"com.arena.removeads"}])";
    IapController::I()->RequestRestoreBuy();
    Answers();
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsBuyADFree));
    EXPECT_EQ(messages.names, (std::vector<std::string>{"IapNonConsumableBuyComplete com.arena.removeads", "BuyADS"}));
}

TEST_F(IapControllerTest, AKeyInNoGameTableGrantsNothingAndIsNotAcknowledged) {
    LogLines log;
    const int before = Diamonds();
    EXPECT_FALSE(IapController::I()->ReceiveConsumableCommodity(Sdk::CommdityChannel::Buy, {"com.arena.nothing"}));
    EXPECT_FALSE(IapController::I()->ReshNonConsumableState("com.arena.pack3"));  // a pack that is not sold once
    EXPECT_FALSE(IapController::I()->ReshNonConsumableState("com.arena.nothing"));
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(messages.names.empty());
    EXPECT_FALSE(log.Has("Proj_ylm.GetPropUI"));
    EXPECT_TRUE(log.Has("未发放"));
}

} // namespace
} // namespace matchtest
