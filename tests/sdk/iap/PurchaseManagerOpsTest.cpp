// The purchase manager's remaining operations, the older procedure variant, and the phone's
// restore, fix-order and refund answers taken from the orders its store recorded.
#include "sdk/iap/IapProcedureBase.h"
#include "tests/sdk/iap/PurchaseTestSupport.h"

#include <functional>

namespace sdktest {
namespace {

using Lines = std::vector<std::string>;
using platform::android::AndroidApp;

TEST_F(PurchaseTest, EachRemainingOperationReachesThePhoneWithItsCallLogLine) {
    // Sets the values the phone will return, so that the checks below can tell a real answer from
    // the default of 0.
    app.Profile().SetFact("getZhifuCheckIntervalStatic", 30);
    app.Profile().SetFact("getMarketTypeStatic", 2);
    struct Case {
        const char* method;
        std::function<void()> call;
        Lines logged;
    };
    const Case cases[] = {
        {"getZhifuCheckIntervalStatic", [this] { EXPECT_EQ(manager->GetZhifuCheckIntervalStatic(), 30); },
         {"调用安卓getZhifuCheckIntervalStatic::  返回值为：[30]", "调用代理层getZhifuCheckIntervalStatic: 结果为:[30]"}},
        {"getMarketTypeStatic", [this] { EXPECT_EQ(manager->GetMarketType_Override(), 2); }, {"调用安卓getMarketTypeStatic::  返回值为：[2]"}},
        {"manageAllSubscriptionStatic", [this] { procedure->ManageAllSubscription(); }, {"调用安卓manageAllSubscriptionStatic: "}},
        {"manageSubscriptionStatic", [this] { procedure->ManageSubscription("vip"); },
         {"IAP:管理订阅商品查询：GameKey=[vip]", "调用安卓manageSubscriptionStatic: sku[com.g.vip]"}},
        {"getQryGivenGiftStatic", [this] { manager->GetQryGivenGiftStatic(); }, {"调用安卓getQryGivenGiftStatic: "}},
        {"upSendGivenGiftResultStatic", [this] { manager->UpSendGivenGiftResultStatic("N1"); },
         {"调用安卓upSendGivenGiftResultStatic: orderNo[N1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        lines.clear();
        app.ClearCalls();
        c.call();
        // Exactly one call is required, so an operation that reached the phone twice would fail as
        // well.
        EXPECT_EQ(app.CallsOf(c.method).size(), 1u);
        for (const std::string& line : c.logged) EXPECT_TRUE(Logged(line)) << line;
    }
    // Subscription management only for subscriptions of the table.
    app.ClearCalls();
    // The two refusals have different causes: gold1 is in the table but is no subscription, and
    // nokey is not in the table at all. Neither may reach the phone.
    procedure->ManageSubscription("gold1");
    procedure->ManageSubscription("nokey");
    EXPECT_TRUE(Logged("管理:该商品不是订阅类型：GameKey=[gold1]"));
    EXPECT_TRUE(Logged("管理:未找到对应商品配置：GameKey=[nokey]"));
    EXPECT_TRUE(app.CallsOf("manageSubscriptionStatic").empty());
    // Switched off, the queries answer 0 and still log.
    GameFramework::AppSetting::IsIgnoreSDK = true;
    lines.clear();
    // The phone still holds 30 for this query, so the 0 comes from the switch and not from a
    // missing value.
    EXPECT_EQ(manager->GetZhifuCheckIntervalStatic(), 0);
    EXPECT_TRUE(Logged("调用代理层getZhifuCheckIntervalStatic: 结果为:[0]"));
}

TEST_F(PurchaseTest, TheTestRefundEntryStandsInForTheRefundAnswer) {
    // With an empty text the entry makes up a refund for com.test.refund. The table does not hold
    // that product, so the run ends in the log line for an unknown product.
    Answer("TestGetRefundProductCallback", "");
    EXPECT_TRUE(Logged("IAP:产品ID[com.test.refund]申请退款"));
    EXPECT_TRUE(Logged("未找到商品信息，请核对商品配置表"));
    procedure->RequestBuyProduct("noads", "", true, false);
    Frames(3);
    ASSERT_TRUE(procedure->HaveCommodity("noads"));
    Told();
    // A text that is given is handled like a real refund answer: ownership ends and the order is
    // reported back.
    Answer("TestGetRefundProductCallback", R"([{"orderNo":"T1","prodId":"com.g.noads"}])");
    EXPECT_FALSE(procedure->HaveCommodity("noads"));
    EXPECT_EQ(Told(), Lines{"refund T1"});
}

// The phone's store answers the restore, the fix-order poll and the refund request from the
// orders it recorded as paid.
TEST_F(PurchaseTest, ThePhoneAnswersFromTheOrdersItRecorded) {
    // Both requests are made before any frame runs. They are numbered in the order of asking,
    // noads as GPA.1 and gold1 as GPA.2, and the checks further down rely on that.
    procedure->RequestBuyProduct("noads", "", true, false);
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(3);
    Told();
    // A new install: nothing owned on the device, the store still knows both orders.
    procedure->RemoveCommodity("noads");
    procedure->granted.clear();
    procedure->RequestRestoreBuy();
    Frames(2);
    EXPECT_EQ(procedure->granted, Lines{"noads@owned"});  // the game grants no consumable on a restore
    EXPECT_TRUE(procedure->HaveCommodity("noads"));

    // The store asks to fix the noads order: delivered again through the fix list, reported fixed once.
    app.Purchases().LatestOrderOf("com.g.noads")->toFix = true;
    procedure->granted.clear();
    // 31 seconds, by which time the poll for orders to fix has run and seen the flag set above.
    Frames(31 * 60);
    EXPECT_EQ(procedure->granted, Lines{});  // delivered once already in this run: reported fixed only
    EXPECT_EQ(Told(), Lines{"fixed GPA.1 1"});
    // The report clears the order from the store's list, so the next poll does not bring it up
    // again.
    EXPECT_EQ(app.Purchases().OrdersToFix(), "[]");

    // The store refunds it: the next refund request takes it back, once.
    app.Purchases().LatestOrderOf("com.g.noads")->refunded = true;
    manager->GetRefundProductStatic();
    Frames(2);
    EXPECT_FALSE(procedure->HaveCommodity("noads"));
    EXPECT_EQ(Told(), Lines{"refund GPA.1"});
    // The order is still marked as refunded in the store, but it was reported already, so a second
    // request has nothing to send.
    manager->GetRefundProductStatic();
    Frames(2);
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(app.Purchases().RestoredOrders().find("com.g.noads"), std::string::npos);

    // The recorded orders go across a restart of the program as one JSON object.
    platform::android::PhonePurchases other;
    std::string error;
    ASSERT_TRUE(other.LoadOrders(app.Purchases().OrdersJson(), error)) << error;
    EXPECT_EQ(other.OrdersJson(), app.Purchases().OrdersJson());
    // Two orders were recorded, so numbering goes on at 3 after loading and does not hand out
    // GPA.1 or GPA.2 again.
    EXPECT_EQ(other.nextOrderNumber, 3);
    // The texts fail at different depths: an array in place of the object, an entry that is a
    // number, an entry with an empty product ID, and text that breaks off.
    for (const char* bad : {"[]", R"({"A":7})", R"({"A":{"prodId":""}})", "{"}) {
        EXPECT_FALSE(other.LoadOrders(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(other.OrdersJson(), app.Purchases().OrdersJson()) << "a refused text changes nothing";
}

// Bad restore and refund answers: a log line each, nothing delivered twice, nothing confirmed
// that was not delivered.
TEST_F(PurchaseTest, BadRestoreAndRefundAnswersDeliverNothingTwice) {
    struct Case {
        const char* name;
        bool request;  ///< the game asked for it first
        const char* method;
        std::string text;
        Lines granted;
        Lines told;
        const char* log;
    };
    // A restore or refund answer counts only while a request for it is open, so the rows without a
    // request are ignored although their text is valid. Where an order number is repeated, the
    // first entry is handled and the second only logged: S1 gives one grant and R2 one report.
    const Case cases[] = {
        {"restore for no request", false, "startRestoreStaticCallback", R"([{"orderNo":"S1","prodId":"com.g.noads"}])", {}, {},
         "IAP:没有进行中的恢复购买请求，回调已忽略"},
        {"restore truncated", true, "startRestoreStaticCallback", R"([{"orderNo":"S1","prodId":"com.g.no)", {}, {}, "IAP: 恢复购买的回调"},
        {"restore repeating a number", true, "startRestoreStaticCallback",
         R"([{"orderNo":"S1","prodId":"com.g.noads"},{"orderNo":"S1","prodId":"com.g.noads"}])", {"noads@owned"}, {},
         "IAP:恢复订单信息不完整或重复，已忽略：orderId=[S1]"},
        {"restore of an unknown product", true, "startRestoreStaticCallback", R"([{"orderNo":"S2","prodId":"com.x.none"}])", {}, {},
         "部分商品恢复失败：com.x.none"},
        {"restore without a product", true, "startRestoreStaticCallback", R"([{"orderNo":"S3"}])", {}, {}, "IAP:恢复订单信息不完整或重复"},
        {"refund for no request", false, "getRefundProductCallback", R"([{"orderNo":"R1","prodId":"com.g.noads"}])", {}, {},
         "IAP:没有进行中的退款订单请求，回调已忽略"},
        {"refund repeating a number", true, "getRefundProductCallback",
         R"([{"orderNo":"R2","prodId":"com.g.noads"},{"orderNo":"R2","prodId":"com.g.noads"}])", {}, {"refund R2"},
         "IAP:重复的退款订单，已忽略：orderNo=[R2]"},
        {"refund of an unknown product", true, "getRefundProductCallback", R"([{"orderNo":"R3","prodId":"com.x.none"}])", {}, {},
         "未找到商品信息，请核对商品配置表"},
        {"refund truncated", true, "getRefundProductCallback", R"([{"orderNo":"R4")", {}, {}, "解析退款订单信息错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        procedure->granted.clear();
        Told();
        // Without a request the answer is injected directly. Otherwise the bad text is placed in
        // the store and a real request fetches it, because an injected answer would be ignored
        // before its content was looked at.
        if (!c.request) {
            Answer(c.method, c.text);
        } else if (std::string(c.method) == "startRestoreStaticCallback") {
            app.Purchases().restoreOrders = c.text;  // the store itself sends the bad answer
            procedure->StartRestore();
            Frames(2);
        } else {
            app.Purchases().refunds = c.text;
            manager->GetRefundProductStatic();
            Frames(2);
        }
        EXPECT_EQ(procedure->granted, c.granted);
        EXPECT_EQ(Told(), c.told);
        EXPECT_TRUE(Logged(c.log)) << c.log;
    }
}

/// The older variant: it hands every delivery to its own hooks.
class OldProcedure : public Sdk::IapProcedureBase {
public:
    // Collects the deliveries in the order they arrive, one entry per product ID, with a prefix
    // that tells which hook was called.
    Lines sent;
    void SendProduct(const std::string& id) override { sent.push_back("buy " + id); }
    void SendRestoreOrdersProduct(const std::vector<std::string>& ids) override { for (const auto& id : ids) sent.push_back("restore " + id); }
    void SendFixOrdersProduct(const std::vector<std::string>& ids) override { for (const auto& id : ids) sent.push_back("fix " + id); }
    void SendFailedOrdersProduct(const std::vector<std::string>& ids) override { for (const auto& id : ids) sent.push_back("failed " + id); }
    // The prompt is never shown and its callback never called, so the player's choice stays open
    // in these tests.
    void ShowUnFinishOrderTips(std::function<void(int)>) override {}
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
};

TEST_F(PurchaseTest, TheOlderVariantHandsDeliveriesToItsOwnHooks) {
    // The manager works with one procedure at a time, so the fixture's own is closed before the
    // older variant registers itself.
    manager->CloseIapProcedure();
    OldProcedure old;
    EXPECT_FALSE(old.CheckProductId("gold1", "com.g.gold1")) << "no table yet";
    EXPECT_EQ(old.GetCurrProductId("gold1"), "");
    old.InitIap(true, true);
    // Initialisation finishes over several frames, and the table lookups below depend on it.
    Frames(6);
    ASSERT_EQ(manager->IapProcedure, &old);
    EXPECT_TRUE(old.CheckProductId("gold1", "com.g.gold1"));
    // The key and the product both exist but do not belong together. This gives false like an
    // unknown key does, while the unknown key is also logged.
    EXPECT_FALSE(old.CheckProductId("gold1", "com.g.noads"));
    EXPECT_FALSE(old.CheckProductId("nokey", "com.g.gold1"));
    EXPECT_TRUE(Logged("CheckProductId错误,未找到GameKey[nokey]"));
    EXPECT_EQ(old.GetCurrProductId("noads"), "com.g.noads");
    EXPECT_EQ(old.GetCurrProductId("nokey"), "");
    EXPECT_TRUE(Logged("GetCurrProductId错误,未找到GameKey[nokey]"));

    // The request carries a product ID instead of a game key. The ID is not in the table, yet it
    // is delivered under that same ID and confirmed, and no analytics event is sent.
    old.RequestBuyProduct("com.x.notintable", false, "", true, false);
    Frames(3);
    EXPECT_EQ(old.sent, Lines{"buy com.x.notintable"});
    EXPECT_EQ(Told(), Lines{"confirm GPA.1"});
    EXPECT_FALSE(Logged("in_app_purchase"));
    app.Purchases().restoreOrders = R"([{"orderNo":"S1","prodId":"com.g.noads"}])";
    old.RequestRestore();
    Frames(2);
    Answer("getFixOrdersByPlatCallback", R"([{"orderNo":"X1","prodId":"com.g.gold1","platStatus":"1","clientStatus":"0"}])");
    // The list is never cleared, so it shows all three routes in the order they ran: the purchase,
    // the restore and the fix.
    EXPECT_EQ(old.sent, (Lines{"buy com.x.notintable", "restore com.g.noads", "fix com.g.gold1"}));
    EXPECT_EQ(Told(), Lines{"fixed X1 1"});
    // The manager holds the address of a local object, so it must let go of it before the test
    // returns and that object is destroyed.
    manager->CloseIapProcedure();
}

} // namespace
} // namespace sdktest
