// The shops' price and payment rules without any screen: paying from the saved balances, and
// the valid price of each kind of goods, refusals included.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "game/data/hub/GameDefine.h"
#include "game/data/save/ShopPay.h"

#include <optional>
#include <string>
#include <vector>

namespace metatest {
namespace {

constexpr int kGold = GameDefine::GoldID, kDiamond = GameDefine::DiamondID;

class ShopPayTest : public MetaTest {
protected:
    // SetGold and SetDiamond take a change, not a new balance, so the difference to the present
    // balance is passed. Going from 500 to 300 gold passes -200.
    static void Balances(int gold, int diamonds) {
        Game()->SetGold(gold - Game()->GetGold(), GoodType::Gift, "");
        Game()->SetDiamond(diamonds - Game()->GetDiamond(), GoodType::Gift, "");
    }
};

// Turns a price into text such as "Gold 300", so that a failed check is readable and a missing
// price can be compared as "none". The words are picked by the value of the way, so their order
// must follow that enum.
std::string Shown(const std::optional<ShopPrice>& price) {
    if (!price) return "none";
    static const char* const ways[] = {"Free", "Video", "Gold", "Diamond", "Pack", "RealMoney"};
    return std::string(ways[static_cast<int>(price->way)]) + " " + std::to_string(price->amount);
}

TEST_F(ShopPayTest, PayingTakesTheAmountOnlyWhenTheBalanceCoversIt) {
    Balances(300, 80);
    // Asking first must not take anything: the payment below still finds the full 300 gold.
    EXPECT_TRUE(ShopPay::CanPay(kGold, 300));
    EXPECT_EQ(ShopPay::Pay(kGold, 300, GoodType::SkinShop, ""), PayResult::Paid);
    EXPECT_EQ(Game()->GetGold(), 0);
    EXPECT_EQ(Game()->GetDiamond(), 80);
}

TEST_F(ShopPayTest, ATableOfBalancesAndAmountsPaysOrRefusesLeavingTheBalancesAsTheyWere) {
    // Short means a valid request that the balance does not cover. Refused means a request that is
    // wrong whatever the balance, such as an amount of 0 or an id that is neither gold nor
    // diamonds.
    const struct {
        const char* what;
        int currency, balance, amount;
        PayResult result;
    } cases[] = {
        {"exact gold", kGold, 300, 300, PayResult::Paid},
        {"more gold than needed", kGold, 301, 300, PayResult::Paid},
        {"one gold short", kGold, 299, 300, PayResult::Short},
        {"exact diamonds", kDiamond, 80, 80, PayResult::Paid},
        {"one diamond short", kDiamond, 79, 80, PayResult::Short},
        {"no gold at all", kGold, 0, 1, PayResult::Short},
        {"zero amount", kGold, 500, 0, PayResult::Refused},
        {"negative amount", kDiamond, 500, -5, PayResult::Refused},
        {"skill points are no currency", GameDefine::SkillPointID, 500, 10, PayResult::Refused},
        {"unknown currency", 0, 500, 10, PayResult::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both currencies get the same balance, so taking the amount from the wrong one would
        // show.
        Balances(c.balance, c.balance);
        // The owned roles are noted to check that paying does no more than move the balance;
        // handing over goods is not part of it.
        const std::string record = Local()->GetStringSaved(StringSaved::RoleItem).value_or("");
        // Balances has just changed gold and diamonds. Taking up what was received so far leaves
        // the payment's own reports to be counted below.
        Received();
        // CanPay gives one false for both Short and Refused; Pay tells them apart.
        EXPECT_EQ(ShopPay::CanPay(c.currency, c.amount), c.result == PayResult::Paid);
        EXPECT_EQ(ShopPay::Pay(c.currency, c.amount, GoodType::Shop, "gold"), c.result);
        const bool paid = c.result == PayResult::Paid;
        // The amount is subtracted only from the currency paid with. With 301 of each and a price
        // of 300 gold, 1 gold and 301 diamonds remain.
        EXPECT_EQ(Game()->GetGold(), c.balance - (paid && c.currency == kGold ? c.amount : 0));
        EXPECT_EQ(Game()->GetDiamond(), c.balance - (paid && c.currency == kDiamond ? c.amount : 0));
        // A payment is reported as the cost of its currency; a refusal reports nothing.
        const std::vector<Event> costs = ReceivedOf("item_cost");
        EXPECT_EQ(costs.size(), paid ? 1u : 0u);
        EXPECT_EQ(Local()->GetStringSaved(StringSaved::RoleItem).value_or(""), record);
    }
}

TEST_F(ShopPayTest, ASkinsValidPriceIsItsLastPriceEntryWhenThatIsAPositiveAmountOfAKnownKind) {
    // The row belongs to the table that ValidPrice reads, so editing it below changes the price
    // looked up by id.
    auto row = ConfigMgr::I()->GetGoodsSkinConfig(static_cast<int>(ChangeSkinEnum::Exterio), 7);
    ASSERT_NE(row, nullptr);
    // An entry is a kind followed by an amount: 0 is videos, 1 gold, 2 diamonds and 3 the pack.
    // The last entry alone decides, so {1, 300} followed by {9, 1} has no price and does not fall
    // back to 300 gold.
    const struct {
        const char* what;
        std::vector<std::vector<int>> prices;
        std::string price;
    } cases[] = {
        {"gold", {{1, 300}}, "Gold 300"},
        {"diamonds", {{2, 80}}, "Diamond 80"},
        {"videos", {{0, 3}}, "Video 3"},
        {"pack", {{3, 6}}, "Pack 6"},
        {"gold 0", {{1, 0}}, "none"},
        {"negative diamonds", {{2, -5}}, "none"},
        {"no videos", {{0, 0}}, "none"},
        {"unknown price kind", {{9, 100}}, "none"},
        {"no amount", {{1}}, "none"},
        {"empty entry", {{}}, "none"},
        {"no entry", {}, "none"},
        {"a bad last entry", {{1, 300}, {9, 1}}, "none"},
        {"a good last entry", {{9, 1}, {2, 50}}, "Diamond 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One row serves all cases, so the entries of the case before must go first.
        row->sellingPrice.clear();
        for (const auto& p : c.prices) row->sellingPrice.push_back({p});
        EXPECT_EQ(Shown(ShopPay::ValidPrice(ShopGoods::Exterio, 7)), c.price);
        // Calling back() on an empty list is undefined, so the case without entries is checked
        // through the row alone.
        if (!c.prices.empty()) {
            EXPECT_EQ(Shown(ShopPay::EntryPrice({c.prices.back()})), c.price);
        }
    }
    // The row still holds the last case here, so two real prices of 50 diamonds are compared and
    // not two missing ones.
    EXPECT_EQ(ShopPay::ValidPrice(ShopPay::SkinGoods(ChangeSkinEnum::Exterio), 7), ShopPay::ValidPrice(ShopGoods::Exterio, 7));
}

TEST_F(ShopPayTest, ARewardSkinsValidPriceFollowsItsFirstWay) {
    // The first number picks the way, and for gold the second is the amount. A video price is 1
    // without any amount given. Gold with no amount at all is free, while a written amount of 0 or
    // less gives no price.
    const struct {
        const char* what;
        std::vector<int> way;
        std::string price;
    } cases[] = {
        {"free", {1}, "Free 0"},
        {"video", {2}, "Video 1"},
        {"gold", {3, 200}, "Gold 200"},
        {"gold without an amount", {3}, "Free 0"},
        {"gold 0", {3, 0}, "none"},
        {"negative gold", {3, -50}, "none"},
        {"no way", {}, "none"},
        {"unknown way", {7, 100}, "none"},
    };
    int id = 9100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = std::make_shared<RewardConfig>();
        // Each case gets an id of its own, from 9101 on, and the row's id matches its key in the
        // table.
        row->id = ++id;
        row->way = c.way;
        ConfigMgr::I()->dicReward()[id] = row;
        EXPECT_EQ(Shown(ShopPay::ValidPrice(ShopGoods::Reward, id)), c.price);
        // The price must be the same whether the reward is named by id or its row is passed
        // directly.
        EXPECT_EQ(Shown(ShopPay::ValidPrice(*row)), c.price);
    }
}

TEST_F(ShopPayTest, AStoreCardsValidPriceIsRealMoneyOrWholeDiamondsForNamedGoods) {
    // Currency type 1 is real money and 2 diamonds. Diamond prices lose their fraction, so 10.9
    // becomes 10 and 0.5 becomes 0, which is no price. The same cut leaves 0 for 0.99 in real
    // money, yet that card stays on sale. 1e10 does not fit an int and must be refused before it
    // is converted.
    const struct {
        const char* what;
        int storeType, currencyType;
        float price;
        std::vector<int> goods;
        std::string shown;
    } cases[] = {
        {"diamonds, truncated", 2, 2, 10.9f, {kGold, 100}, "Diamond 10"},
        {"real money", 2, 1, 0.99f, {kDiamond, 60}, "RealMoney 0"},
        {"a video card is not sold", 3, 2, 30, {kGold, 100}, "none"},
        {"a price below one diamond", 2, 2, 0.5f, {kGold, 100}, "none"},
        {"a negative price", 2, 2, -3, {kGold, 100}, "none"},
        {"a price no whole number holds", 2, 2, 1e10f, {kGold, 100}, "none"},
        {"no goods", 2, 2, 10, {}, "none"},
        {"goods id 0", 2, 2, 10, {0, 100}, "none"},
        {"goods without a count", 2, 2, 10, {kGold}, "none"},
    };
    int id = 9200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = std::make_shared<StoreConfig>();
        row->id = ++id;
        row->storeType = c.storeType;
        row->currencyType = c.currencyType;
        row->price = c.price;
        // The case without goods leaves the list itself empty, which is different from a list
        // holding one empty entry.
        if (!c.goods.empty()) row->getProps.push_back({c.goods});
        ConfigMgr::I()->dicStore[id] = row;
        EXPECT_EQ(Shown(ShopPay::ValidPrice(ShopGoods::Store, id)), c.shown);
        EXPECT_EQ(Shown(ShopPay::ValidPrice(*row)), c.shown);
    }
}

TEST_F(ShopPayTest, GoodsNoRowNamesAndUnknownKindsHaveNoPrice) {
    // Two sorts of miss share this table: known kinds with an id that has no row, and values cast
    // to a kind outside the enum. Both must end in an empty price and not in a failed lookup.
    const struct {
        const char* what;
        ShopGoods kind;
        int id;
    } cases[] = {
        {"a skin without a price row", ShopGoods::Exterio, 999},
        {"a reward id no row has", ShopGoods::Reward, 98765},
        {"a store id no row has", ShopGoods::Store, 98765},
        {"no kind", static_cast<ShopGoods>(0), 7},
        {"a kind past the last", static_cast<ShopGoods>(9), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShopPay::ValidPrice(c.kind, c.id), std::nullopt);
    }
}

} // namespace
} // namespace metatest
