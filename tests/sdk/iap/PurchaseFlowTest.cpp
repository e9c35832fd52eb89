/*
 * Drives purchases from the request to the delivery against a simulated phone: a test sets what
 * the phone will answer or injects a callback by hand, then runs frames so that the answer is
 * handled. Results are read from the grants and buy-over flags the procedure records, from the
 * confirmations sent back to the phone, and from the log. Told() empties what it returns, so a
 * bare call to it discards earlier confirmations, and lines.clear() does the same for the log. The
 * later tests cover a restart, the growing wait between repair tries, two orders open at once and
 * errors thrown by Java calls.
 */
#include "tests/sdk/iap/PurchaseTestSupport.h"
#include "sdk/start/FrameworkBridge.h"

namespace sdktest {
namespace {

using Outcome = platform::android::PhonePurchases::Outcome;
using Lines = std::vector<std::string>;

TEST_F(PurchaseTest, TableKeepsTheFirstRowOfAKeyAndRegistersTheProcedure) {
    ASSERT_TRUE(procedure->isInitialised);
    EXPECT_EQ(manager->IapProcedure, procedure.get());
    EXPECT_EQ(manager->IapImp, procedure.get());
    // The lookup result is dereferenced on the next line, so a missing key must end the test here.
    ASSERT_TRUE(procedure->FindProductByGameKey("gold1"));
    EXPECT_EQ(procedure->FindProductByGameKey("gold1")->productID, "com.g.gold1");
    EXPECT_TRUE(Logged("初始化商品列表错误，存在相同的商品ID[gold1]"));
    EXPECT_TRUE(Logged("IAP:没有需要处理的订单"));
    EXPECT_TRUE(Logged("IAP:没有收到退款订单信息"));
}

TEST_F(PurchaseTest, PaidOrderIsDeliveredOnceAndConfirmed) {
    procedure->RequestBuyProduct("gold1", "", true, false);
    EXPECT_EQ(procedure->currentProductId, "com.g.gold1");
    EXPECT_TRUE(procedure->isWatchingOrder);
    // The order number, the payment result and the delivery come in over the following frames.
    // Right after the request only the product and the watch are set, as checked above.
    Frames(3);
    // The part after the @ tells the route of the delivery: Buy for a direct purchase,
    // FailedOrders for a repair, owned for a non-consumable.
    EXPECT_EQ(procedure->granted, Lines{"gold1@Buy"});
    EXPECT_EQ(procedure->buyOver, std::vector<bool>{true});
    EXPECT_EQ(Told(), Lines{"confirm GPA.1"});
    EXPECT_TRUE(procedure->currentOrderId.empty());
    EXPECT_FALSE(procedure->isWatchingOrder);
    // The click went out as an analytics event.
    EXPECT_TRUE(Logged(R"(in_app_purchase</b>]--JsonProperties[{"action":"start","sku":"com.g.gold1","game_name":"g1"}])"));
    // Later polls find nothing to repair.
    Frames(6 * 60);
    // The 360 frames just run are six seconds at 60 frames a second, longer than the repair poll's
    // interval of about five, so a poll has passed without a second grant.
    EXPECT_EQ(procedure->granted, Lines{"gold1@Buy"});
    EXPECT_TRUE(Told().empty());
}

TEST_F(PurchaseTest, FailedOrderClosesTheCoverAndDeliversNothing) {
    // Each order takes one outcome from this queue. An order that finds the queue empty is paid,
    // which is why the successful tests set nothing.
    app.Purchases().nextOutcomes = {Outcome::Failed};
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(3);
    EXPECT_TRUE(procedure->granted.empty());
    EXPECT_EQ(procedure->buyOver, std::vector<bool>{false});
    EXPECT_FALSE(procedure->isWatchingOrder);
    EXPECT_TRUE(procedure->currentProductId.empty());
}

// The phone's answers for one product come before the answers queued for any order.
TEST_F(PurchaseTest, AnswersOfOneProductComeBeforeTheAnswersOfAnyOrder) {
    // The noads order has no answers of its own and takes Failed from the general queue. The first
    // gold1 order takes its own Cancelled, and the second finds nothing left in either and is
    // paid, giving false, false, true in buyOver.
    app.Purchases().nextOutcomesOf["com.g.gold1"] = {Outcome::Cancelled};
    app.Purchases().nextOutcomes = {Outcome::Failed};
    procedure->RequestBuyProduct("noads", "", true, false);
    Frames(3);
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(3);
    EXPECT_TRUE(Logged("errorMsg[cancel]"));
    EXPECT_TRUE(Logged("errorMsg[error]"));
    EXPECT_TRUE(procedure->granted.empty());
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(3);
    EXPECT_EQ(procedure->granted, Lines{"gold1@Buy"});
    EXPECT_EQ(procedure->buyOver, (std::vector<bool>{false, false, true}));
}

TEST_F(PurchaseTest, NonConsumableIsOwnedOnceGrantedAndRefundTakesItBack) {
    procedure->RequestBuyProduct("noads", "", true, false);
    Frames(3);
    EXPECT_TRUE(procedure->HaveCommodity("noads"));
    // The stored list is checked for its size before its first entry is read, and a size of one
    // also shows that the purchase was stored once.
    ASSERT_EQ(Sdk::Util::ReadCommodityInfo().size(), 1u);
    EXPECT_EQ(Sdk::Util::ReadCommodityInfo()[0].state, 2);
    // Discards the confirmation of the purchase, so that the check after the refund sees only what
    // the refund sent.
    Told();
    // R2 names a product the table does not hold. It is logged and not reported back, while R1
    // beside it is still handled, so one bad entry does not stop the list.
    app.Purchases().refunds = R"([{"orderNo":"R1","prodId":"com.g.noads"},{"orderNo":"R2","prodId":"com.x.unknown"}])";
    manager->GetRefundProductStatic();
    Frames(2);
    EXPECT_FALSE(procedure->HaveCommodity("noads"));
    EXPECT_EQ(Told(), Lines{"refund R1"});
    EXPECT_TRUE(Logged("未找到商品信息，请核对商品配置表"));
}

// A product the table knows but the game cannot grant: the player paid, so the order is not
// acknowledged and stays with the platform for repair; a non-consumable is not stored as owned.
TEST_F(PurchaseTest, UngrantableProductIsNotAcknowledged) {
    for (const char* key : {"ghost", "ghostpack"}) {
        procedure->RequestBuyProduct(key, "", true, false);
        Frames(3);
        // No buy-over flag is recorded, neither true nor false, and the order number stays set.
        // The order therefore has to be abandoned below before the next key is bought.
        EXPECT_TRUE(procedure->buyOver.empty()) << key;
        EXPECT_FALSE(procedure->currentOrderId.empty()) << key;
        EXPECT_TRUE(Logged(std::string("发送道具失败:com.g.") + key)) << key;
        procedure->AbandonOrder();
    }
    EXPECT_FALSE(procedure->HaveCommodity("ghostpack"));
    EXPECT_TRUE(Sdk::Util::ReadCommodityInfo().empty());
    // The repair polls try again, and still confirm nothing.
    Frames(12 * 60);
    // Twelve seconds have passed, enough for two polls at about five seconds each, and the
    // undelivered orders are still listed by the phone afterwards.
    EXPECT_TRUE(Told().empty());
    EXPECT_NE(app.Purchases().FailedOrders(), "[]");
}

// Repair confirms only what was delivered and tells the player about the rest.
TEST_F(PurchaseTest, RepairConfirmsOnlyDeliveredOrders) {
    // The two status fields decide together. F1 is paid and not yet delivered, so it is granted
    // and confirmed; F2 is paid but cannot be granted, so it stays unconfirmed; F3 already counts
    // as delivered and is only confirmed; F4 is not paid and is left alone.
    Answer("getFailedOrdersByPlatCallback",
           R"([{"orderNo":"F1","prodId":"com.g.gold1","platStatus":"1","clientStatus":"0"},
               {"orderNo":"F2","prodId":"com.g.ghost","platStatus":"1","clientStatus":"0"},
               {"orderNo":"F3","prodId":"com.g.gold1","platStatus":"1","clientStatus":"1"},
               {"orderNo":"F4","prodId":"com.g.gold1","platStatus":"0","clientStatus":"0"}])");
    EXPECT_EQ(procedure->granted, Lines{"gold1@FailedOrders"});
    EXPECT_EQ(Told(), (Lines{"confirm F1", "confirm F3"}));
    EXPECT_TRUE(Logged("部分订单未能发放"));

    Answer("getFixOrdersByPlatCallback",
           R"([{"orderNo":"X1","prodId":"com.g.ghost","platStatus":"1","clientStatus":"0"},
               {"orderNo":"X2","prodId":"com.g.noads","platStatus":"1","clientStatus":"0"}])");
    // The fix list has its own report, "fixed" with the order number and a 1, in place of
    // "confirm". X1 cannot be granted and is not reported.
    EXPECT_EQ(Told(), Lines{"fixed X2 1"});

    // The log is emptied because the check below that no success toast appeared must look at this
    // restore alone.
    lines.clear();
    app.Purchases().restoreOrders = R"([{"orderNo":"S1","prodId":"com.g.noads"},{"orderNo":"S2","prodId":"com.g.ghostpack"}])";
    procedure->RequestRestoreBuy();
    Frames(2);
    EXPECT_TRUE(Logged("部分商品恢复失败：com.g.ghostpack"));
    // One failed product is enough to withhold the success toast, even though noads in the same
    // answer can be restored.
    EXPECT_FALSE(Logged("ShowToast 恢复成功"));
    EXPECT_FALSE(procedure->isWatchingOrder);
}

TEST_F(PurchaseTest, RestoreOfEverythingShowsTheSuccessToast) {
    app.Purchases().restoreOrders = R"([{"orderNo":"S1","prodId":"com.g.noads"}])";
    procedure->RequestRestoreBuy();
    Frames(2);
    // A restore makes the product owned without any purchase having been made in this test.
    EXPECT_TRUE(procedure->HaveCommodity("noads"));
    EXPECT_TRUE(Logged(R"(resume_success</b>]--JsonProperties[{"sku":"com.g.noads","game_name":"g1"}])"));
    EXPECT_FALSE(Logged("部分商品恢复失败"));
}

// A failure answer naming an older order must not cancel the order being paid now.
TEST_F(PurchaseTest, StaleFailureLeavesTheOpenOrder) {
    // NoAnswer lets the phone number the order and then stay silent, so the order remains open and
    // the test can send the callbacks itself.
    app.Purchases().nextOutcomes = {Outcome::NoAnswer};
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(2);
    ASSERT_EQ(procedure->currentOrderId, "GPA.1");
    Answer("payFailedCallback", R"({"orderId":"GPA.0","errorMsg":"late"})");
    EXPECT_EQ(procedure->currentOrderId, "GPA.1");
    EXPECT_TRUE(procedure->isWatchingOrder);
    EXPECT_TRUE(procedure->buyOver.empty());
    // The same callback now names the open order and does close it, which shows that the order
    // number made the difference above.
    Answer("payFailedCallback", R"({"orderId":"GPA.1","errorMsg":"cancel"})");
    EXPECT_EQ(procedure->buyOver, std::vector<bool>{false});
}

TEST_F(PurchaseTest, WatchPromptsAfterThirtySecondsAndALateSuccessStillDelivers) {
    app.Purchases().nextOutcomes = {Outcome::NoAnswer};
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(2);
    // With the two frames before it this makes 1742 frames, about 29.03 seconds, just short of the
    // limit. The 120 frames that follow bring it to about 31.03 seconds, past it.
    Frames(29 * 60);
    EXPECT_TRUE(procedure->isWatchingOrder);
    Frames(2 * 60);
    EXPECT_FALSE(procedure->isWatchingOrder);
    // The end of the watch stops only the waiting. The order is still remembered by its number, so
    // a success that arrives later finds its product and is delivered.
    Answer("platSucceedCallback", R"({"orderId":"GPA.1","json":"{}"})");
    EXPECT_EQ(procedure->granted, Lines{"gold1@Buy"});
    EXPECT_EQ(Told(), Lines{"confirm GPA.1"});
}

TEST_F(PurchaseTest, ProductInformationAndPriceTexts) {
    app.Purchases().productInfo = {
        {"com.g.gold1", R"({"sku":"com.g.gold1","title":"Gold","description":"d","price":"0.99","priceCountryApiCode":"USD"})"},
        {"com.g.noads", "not json"}};
    const auto info = manager->GetProductInfo_Override("gold1");
    // The five places have a fixed order: product ID, title, description, price, currency code.
    // Callers read them by index.
    EXPECT_EQ(info, (std::array<std::string, 5>{"com.g.gold1", "Gold", "d", "0.99", "USD"}));
    // A text that does not parse gives five empty strings, never a partly filled array.
    EXPECT_EQ(manager->GetProductInfo_Override("noads"), (std::array<std::string, 5>{}));
    EXPECT_TRUE(Logged("商品信息解析失败"));
    EXPECT_EQ(manager->GetProductInfo_Override("nokey"), (std::array<std::string, 5>{}));
    EXPECT_TRUE(Logged("对应的GameKey[nokey]未找到商品ID"));
    manager->CloseIapProcedure();
    // The same key worked a moment ago. Once the procedure is closed, the manager refuses the
    // query and asks for purchasing to be initialised first.
    EXPECT_EQ(manager->GetProductInfo_Override("gold1"), (std::array<std::string, 5>{}));
    EXPECT_TRUE(Logged("请先初始化内购"));
}

// Bad answers of the phone: no double delivery, no delivery without payment, a log line each.
TEST_F(PurchaseTest, BadAnswersDeliverNothingTwice) {
    struct Case {
        const char* name;
        const char* method;
        std::string text;
        Lines granted;
        Lines told;
        const char* log;
        bool collection = false;  ///< the app holds several games
    };
    // The rows run in order against one procedure and share its memory of delivered orders. D1 is
    // granted in the row "same order twice", so the later poll with D1 grants nothing and only
    // confirms it again. Moving or removing the earlier row would change what the later one must
    // expect.
    const Case cases[] = {
        {"order list not JSON", "getFailedOrdersByPlatCallback", "[{\"orderNo\":", {}, {}, "IAP:没有需要处理的订单"},
        {"order list an object", "getFixOrdersByPlatCallback", R"({"orderNo":"A"})", {}, {}, "IAP:没有需要处理的订单"},
        {"element not an object", "getFixOrdersByPlatCallback", R"([7,"x",null])", {}, {}, "IAP:订单信息不完整"},
        {"same order twice", "getFailedOrdersByPlatCallback",
         R"([{"orderNo":"D1","prodId":"com.g.gold1","platStatus":"1","clientStatus":"0"},
             {"orderNo":"D1","prodId":"com.g.gold1","platStatus":"1","clientStatus":"0"}])",
         {"gold1@FailedOrders"}, {"confirm D1"}, "IAP:重复的订单，已忽略：orderId=[D1]"},
        {"same order in a later poll", "getFailedOrdersByPlatCallback",
         R"([{"orderNo":"D1","prodId":"com.g.gold1","platStatus":"1","clientStatus":"0"}])", {}, {"confirm D1"},
         "IAP:异常订单处理"},
        {"not paid", "getFailedOrdersByPlatCallback",
         R"([{"orderNo":"N1","prodId":"com.g.gold1","platStatus":"0","clientStatus":"0"}])", {}, {},
         "IAP:没有需要处理的正确状态订单"},
        {"unknown product", "getFailedOrdersByPlatCallback",
         R"([{"orderNo":"U1","prodId":"com.x.none","platStatus":"1","clientStatus":"0"}])", {}, {}, "未找到相应的Gameky"},
        {"another game's product", "getFailedOrdersByPlatCallback",
         R"([{"orderNo":"O1","prodId":"com.o.gold","platStatus":"1","clientStatus":"0"}])", {}, {},
         "IAP:移除非本玩法处理的订单：productID=com.o.gold", true},
        {"success for no open order", "platSucceedCallback", R"({"orderId":"Z9","json":"{}"})", {}, {}, "订单号异常:orderId=[Z9]"},
        {"success not JSON", "platSucceedCallback", "oops", {}, {}, "解析SDK回调信息[0]"},
        {"refund list broken", "getRefundProductCallback", R"([{"orderNo":"R1"},3])", {}, {}, "解析退款订单信息错误"},
        {"nested far too deep", "getFailedOrdersByPlatCallback", std::string(100000, '[') + std::string(100000, ']'), {}, {},
         "IAP:没有需要处理的订单"},
        {"order created without a number", "startNewOrderCallback", "[]", {}, {}, "订单为空"},
    };
    for (const Case& c : cases) {
        // The setting is global, so it is written for each row. Left on after the row about
        // another game's product, it would also apply to the rows that follow.
        GameFramework::AppSetting::IsGameColletion = c.collection;
        lines.clear();
        procedure->granted.clear();
        // Drops the confirmations of earlier rows; otherwise a row that expects none could fail
        // because of its predecessor.
        Told();
        Answer(c.method, c.text);
        EXPECT_EQ(procedure->granted, c.granted) << c.name;
        EXPECT_EQ(Told(), c.told) << c.name;
        EXPECT_TRUE(Logged(c.log)) << c.name;
    }
}

TEST_F(PurchaseTest, SecondSuccessForTheSameOrderIsIgnored) {
    app.Purchases().nextOutcomes = {Outcome::NoAnswer};
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(2);
    Answer("platSucceedCallback", R"({"orderId":"GPA.1","json":"{}"})");
    Answer("platSucceedCallback", R"({"orderId":"GPA.1","json":"{}"})");
    EXPECT_EQ(procedure->granted, Lines{"gold1@Buy"});
    // One entry means that the repeated success did not report the end of the purchase again
    // either.
    EXPECT_EQ(procedure->buyOver, std::vector<bool>{true});
}

TEST_F(PurchaseTest, AnswersAfterTheProcedureClosedAreDropped) {
    app.Purchases().nextOutcomes = {Outcome::NoAnswer};
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(2);
    // The order is open and numbered when the procedure closes, so the success below is valid in
    // itself and is dropped only because nothing is there to take it.
    manager->CloseIapProcedure();
    Answer("platSucceedCallback", R"({"orderId":"GPA.1","json":"{}"})");
    EXPECT_TRUE(procedure->granted.empty());
    // The callback is still logged with its order number, so a payment that arrives too late
    // leaves a trace.
    EXPECT_TRUE(Logged("SDK回调platSucceedCallback orderId[GPA.1]"));
}

} // namespace
} // namespace sdktest

namespace sdktest {

// A second launch: a new procedure reads the owned goods from the enciphered file, so a bought
// non-consumable is refused as already bought and the restore shortcut answers at once.
TEST_F(PurchaseTest, OwnedGoodsStillCountAfterARestart) {
    procedure->RequestBuyProduct("noads", "", true, false);
    Frames(3);
    ASSERT_TRUE(procedure->HaveCommodity("noads"));
    // Closing ends the first run. The procedure built below has to learn of noads from storage, as
    // it shares no members with the old one.
    manager->CloseIapProcedure();
    // The feature switches answer through the framework, as in the game; outside review mode.
    Sdk::InstallFrameworkBridge();
    Sdk::ROZOVAZadezev::Instance()->SetSDKFunctionState(GameFramework::SDKOpenFunction::DesignMode, true);
    procedure = std::make_unique<TestProcedure>();
    procedure->InitIap(true, true);
    Frames(6);
    EXPECT_TRUE(procedure->HaveCommodity("noads"));
    // Forgets the calls of the start and the first purchase, so that the checks below see only the
    // refused one.
    app.ClearCalls();
    procedure->RequestBuyProduct("noads", "", true, false);
    Frames(3);
    EXPECT_EQ(Toasts(), Lines{"Iap.AlreadyBuy"});  // the language table is not loaded here
    // The refusal happens before an order is asked for, so the player cannot be charged twice for
    // the same product.
    EXPECT_TRUE(app.CallsOf("newOrderInfoByGameStatic").empty());
    // The installed services are shared by the whole program, so they are taken out again before
    // other tests run.
    GameFramework::SdkServices::Install(nullptr);
}

} // namespace sdktest

namespace sdktest {
namespace {

using Lines = std::vector<std::string>;

// A paid order the game cannot grant stays unconfirmed; the player is told once, and the
// repair tries it 5 s after the first failed try, the wait doubling up to 10 minutes.
TEST_F(PurchaseTest, UndeliverableOrderIsToldOnceAndTriedLessAndLessOften) {
    procedure->RequestBuyProduct("ghost", "", true, false);
    Frames(3);
    ASSERT_TRUE(Logged("发送道具失败:com.g.ghost"));
    lines.clear();
    app.ClearCalls();
    const double start = engine::Time::TimeSinceStart();
    // 4 * 3600 steps of 0.25 s make 3600 s. The coarse step keeps the hour to 14400 frames instead
    // of 216000 at 60 a second.
    for (int frame = 0; frame < 4 * 3600; ++frame) player.Step(0.25f);  // an hour of game time
    ASSERT_GE(engine::Time::TimeSinceStart() - start, 3599.0);
    int tries = 0;
    for (const std::string& line : lines)
        if (line.find("IAP:订单发放失败，保留待修复：orderId=[GPA.1]") != std::string::npos) ++tries;
    // Polls every 5.25 s of these frames; tries near 5, 10, 21, 42, 84, 168, 331, 651, 1254, 1855, 2456, 3057 s
    // (without the back-off, some 680).
    EXPECT_GE(tries, 11);
    // The waits run 5, 10, 20, 40, 80, 160 and 320 s. The next would be 640 and is cut to 600, so
    // a try near 651 s is followed by one at the first poll after 1251 s. That gives twelve tries
    // in the hour, and the bounds leave one either way for timing.
    EXPECT_LE(tries, 13);
    // The log numbers the tries, and the number reached must agree with the lines counted here.
    EXPECT_TRUE(Logged("第" + std::to_string(tries) + "次"));
    const Lines toasts = Toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), std::string("部分订单未能发放，将稍后重试")), 1);
    EXPECT_TRUE(Told().empty());
    EXPECT_NE(app.Purchases().FailedOrders(), "[]");
    EXPECT_TRUE(procedure->granted.empty());
}

// Two orders open at once (a second purchase after the first stopped waiting): each delivers
// the product it was opened for, once, whatever order the phone's answers come in.
TEST_F(PurchaseTest, EachOrderKeepsItsOwnProduct) {
    enum class Numbered { BeforeSecondAsk, AfterBothAsks };
    struct Case {
        Numbered numbered;
        bool firstAnsweredFirst;
        bool firstPaid, secondPaid;
    };
    // Two ways of numbering, two answer orders and three payment results give twelve cases. The
    // result where both orders fail is left out.
    std::vector<Case> cases;
    for (Numbered n : {Numbered::BeforeSecondAsk, Numbered::AfterBothAsks})
        for (bool firstFirst : {true, false})
            for (auto [a, b] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) cases.push_back({n, firstFirst, a, b});
    int order = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.numbered == Numbered::BeforeSecondAsk ? "numbered one by one" : "numbered after both asks") +
                     (c.firstAnsweredFirst ? ", first answered first" : ", second answered first") + (c.firstPaid ? ", first paid" : ", first failed") +
                     (c.secondPaid ? ", second paid" : ", second failed"));
        procedure->granted.clear();
        procedure->buyOver.clear();
        Told();
        // Ownership of noads is kept both in the stored list and in the procedure, and both must
        // be cleared. Otherwise, after a case that paid for noads, the next request for it would
        // be refused as already bought.
        Sdk::Util::DeleteCommodityInfo();
        procedure->RemoveCommodity("noads");
        app.Purchases().nextOutcomes = {Outcome::NoAnswer, Outcome::NoAnswer};
        // The phone goes on counting from case to case, so the counter lives outside the loop: the
        // first case uses GPA.1 and GPA.2, the second GPA.3 and GPA.4.
        const std::string first = "GPA." + std::to_string(++order), second = "GPA." + std::to_string(++order);
        procedure->RequestBuyProduct("gold1", "", true, false);
        // Running frames here gives the first order its number before the second is asked for.
        // Without them both requests are waiting for a number at once, and each number must still
        // be matched to its own product.
        if (c.numbered == Numbered::BeforeSecondAsk) Frames(2);
        procedure->RequestBuyProduct("noads", "", true, false);
        Frames(2);
        // The order opened last is the current one. The first is open as well but can now be
        // reached only by its number.
        ASSERT_EQ(procedure->currentOrderId, second);
        struct Step {
            std::string no;
            bool paid;
        };
        std::vector<Step> steps = {{first, c.firstPaid}, {second, c.secondPaid}};
        // Only the order of the answers changes. The number and its payment result move together,
        // so the expected lists below follow the order in which the answers are sent.
        if (!c.firstAnsweredFirst) std::swap(steps[0], steps[1]);
        Lines granted, told;
        for (const Step& s : steps) {
            if (s.paid) {
                Answer("platSucceedCallback", R"({"orderId":")" + s.no + R"(","json":"{}"})");
                granted.push_back(s.no == first ? "gold1@Buy" : "noads@owned");
                told.push_back("confirm " + s.no);
            } else {
                Answer("payFailedCallback", R"({"orderId":")" + s.no + R"(","errorMsg":"cancel"})");
            }
        }
        // A repeated success is not a second delivery.
        for (const Step& s : steps) Answer("platSucceedCallback", R"({"orderId":")" + s.no + R"(","json":"{}"})");
        EXPECT_EQ(procedure->granted, granted);
        EXPECT_EQ(Told(), told);
        // Each order reports its end once, in the order of the answers and not of the requests.
        EXPECT_EQ(procedure->buyOver, (std::vector<bool>{steps[0].paid, steps[1].paid}));
        EXPECT_TRUE(procedure->currentProductId.empty());
        EXPECT_FALSE(procedure->isWatchingOrder);
    }
}

// An error of a Java call ends the one operation that made it, with a line naming it.
TEST_F(PurchaseTest, AJavaErrorEndsOnlyItsOperation) {
    // From here on the named Java method throws until Break is called again with false. Six
    // seconds of frames are enough for the order poll to run into it.
    app.Break("getFailedOrdersByPlatStatic");
    Frames(6 * 60);
    EXPECT_TRUE(Logged("SDK操作异常结束：IapManager.TickOrders java.lang.IllegalStateException: getFailedOrdersByPlatStatic"));
    app.Break("getFailedOrdersByPlatStatic", false);

    // The order is placed and paid, but its confirmation breaks: delivered once, and the repair
    // poll only tries to confirm it again.
    app.Break("buySuccessCallBackFormUserStatic");
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(3);
    EXPECT_TRUE(Logged("SDK操作异常结束：IapManager.platSucceedCallback java.lang.IllegalStateException: buySuccessCallBackFormUserStatic"));
    EXPECT_EQ(procedure->granted, Lines{"gold1@Buy"});
    app.Break("buySuccessCallBackFormUserStatic", false);
    Frames(6 * 60);
    EXPECT_EQ(procedure->granted, Lines{"gold1@Buy"});
    // The broken call recorded no confirmation, so this single entry comes from the repair poll,
    // which reached the phone once the method worked again.
    EXPECT_EQ(Told(), Lines{"confirm GPA.1"});

    // Placing an order breaks: the cover closes and nothing stays open.
    app.Break("newOrderInfoByGameStatic");
    procedure->RequestBuyProduct("gold1", "", true, false);
    EXPECT_TRUE(Logged("SDK操作异常结束：IapManager.NewOrderInfoByGameStatic"));
    // No frames have run since the request: the error is caught inside it, and the watch and
    // product are already cleared when it returns.
    EXPECT_FALSE(procedure->isWatchingOrder);
    EXPECT_TRUE(procedure->currentProductId.empty());
    app.Break("newOrderInfoByGameStatic", false);
    procedure->RequestBuyProduct("gold1", "", true, false);
    Frames(3);
    // Two grants are right here, because they belong to two different orders. The failed request
    // in between left nothing behind that blocks the new one.
    EXPECT_EQ(procedure->granted, (Lines{"gold1@Buy", "gold1@Buy"}));
}

} // namespace
} // namespace sdktest
