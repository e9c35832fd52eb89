// The app's Java side: classes and methods by name with typed arguments, the device profile it
// answers from, and its answers delivered to the hub object on a later frame.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/player/Player.h"
#include "platform/android/AndroidApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace platform::android;

/// Stands in for the hub: keeps what the app sends it.
class AnswerSink : public engine::Behaviour {
    ENGINE_TYPE("AndroidAppTest.AnswerSink")

public:
    // Each handler stores its own name beside the payload, so one list shows both which message
    // arrived and in what order.
    void afterVideo(const std::string& data) { received.push_back({"afterVideo", data}); }
    void showInterstitialClose(const std::string& data) { received.push_back({"showInterstitialClose", data}); }
    std::vector<std::pair<std::string, std::string>> received;
};

// The app is one instance shared by the process, so facts, recorded calls and queued answers would
// leak from test to test. Resetting before and after each test keeps them independent of their
// order.
class AndroidAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An answer is addressed by message name, so the sink's methods must be registered under
        // exactly these names before one is sent. With several tests in one process this runs
        // again for the same type, so registering has to bear repetition.
        engine::TypeRegistry::Instance()
            .Register<AnswerSink>()
            .Base<engine::Behaviour>()
            .Message("afterVideo", &AnswerSink::afterVideo)
            .Message("showInterstitialClose", &AnswerSink::showInterstitialClose);
        app.Reset();
    }
    void TearDown() override { app.Reset(); }

    AndroidApp& app = AndroidApp::Instance();
};

// The folder comes from a macro that the build has to define; the test then reads the profile from
// the source assets rather than a copy made for testing.
std::filesystem::path ShippedProfile() { return std::filesystem::path(GF_SOURCE_ASSETS_DIR) / "device" / "DeviceProfile.json"; }

TEST_F(AndroidAppTest, AClassAnswersItsMethodsFromTheProfileAndRecordsEachCall) {
    auto object = app.NewObject(std::string(AndroidApp::GameActHelper));
    // A fact is stored under the name of the method it answers. Its type must suit the type the
    // caller asks for: text, a 32-bit number and a bool here.
    app.Profile().SetFact("getAppChannel", "vivo12");
    app.Profile().SetFact("getStartNum", 7);
    app.Profile().SetFact("isWifi", true);

    EXPECT_EQ(object->Call<std::string>("getAppChannel"), "vivo12");
    EXPECT_EQ(object->Call<std::int32_t>("getStartNum"), 7);
    EXPECT_TRUE(object->Call<bool>("isWifi"));
    // A fact the profile does not hold answers the empty value of its type.
    EXPECT_EQ(object->Call<std::int64_t>("getFirstInstallTime"), 0);
    // The braces fix the argument as a 32-bit int. The argument's C++ type takes part in finding
    // the method, so another width or kind could miss the signature.
    object->Call<void>("setGameId", std::int32_t{4001});

    // This has to be an ASSERT, since indexing an empty list below would be undefined.
    ASSERT_EQ(app.CallsOf("setGameId").size(), 1u);
    EXPECT_EQ(app.CallsOf("setGameId")[0].className, AndroidApp::GameActHelper);
    EXPECT_EQ(app.CallsOf("setGameId")[0].args, std::vector<JavaValue>{std::int32_t{4001}});
    // Getters are recorded too, and their entry holds the answer given, not just the arguments.
    EXPECT_EQ(app.CallsOf("getAppChannel")[0].result, JavaValue(std::string("vivo12")));
}

TEST_F(AndroidAppTest, ALongRunKeepsTheLatestCallsAndDropsTheOldest) {
    auto object = app.NewObject(std::string(AndroidApp::GameActHelper));
    // Seven calls beyond the limit make sure that at least one drop happens, whatever the limit
    // is.
    const std::int32_t total = static_cast<std::int32_t>(AndroidApp::KeptRecords) + 7;
    for (std::int32_t i = 0; i < total; ++i) object->Call<void>("setGameId", i);
    const auto calls = app.CallsOf("setGameId");
    ASSERT_LE(calls.size(), AndroidApp::KeptRecords);
    // The lower bound leaves room for dropping the oldest entries in a block instead of one by
    // one, but no more than half may go at once.
    ASSERT_GE(calls.size(), AndroidApp::KeptRecords / 2);
    EXPECT_EQ(calls.back().args, std::vector<JavaValue>{total - 1}) << "the latest call is kept";
    // Calls were numbered from 0, so n kept entries must run from total - n to total - 1. If
    // exactly KeptRecords entries remain, the first one carries the argument 7.
    EXPECT_EQ(calls.front().args, std::vector<JavaValue>{total - static_cast<std::int32_t>(calls.size())}) << "in order, none lost in between";
}

TEST_F(AndroidAppTest, AFullRecordKeepsEachCallsResultOnItsOwnEntry) {
    // A record that drops its oldest calls while a call is in flight used to write the result
    // past the kept entries.
    app.SetKeptRecords(6);
    auto object = app.NewObject(std::string(AndroidApp::GameActHelper));
    // Forty calls against a limit of six pass the limit many times over. The fact changes before
    // each call, so every result is different and a result on the wrong entry shows up.
    for (std::int32_t i = 0; i < 40; ++i) {
        app.Profile().SetFact("getStartNum", i);
        ASSERT_EQ(object->Call<std::int32_t>("getStartNum"), i);
        const auto calls = app.CallsOf("getStartNum");
        ASSERT_LE(calls.size(), 6u);
        // The entry just made is the last one, even when older entries were dropped during the
        // same call.
        ASSERT_EQ(calls.back().result, JavaValue(i)) << "call " << i;
    }
    // Neighbouring results must differ by exactly one, for example 37, 38, 39. A lost entry or a
    // result written to its neighbour breaks the chain. Starting at 1 gives each entry a
    // predecessor to compare with.
    for (std::size_t k = 1; k < app.Calls().size(); ++k)
        EXPECT_EQ(std::get<std::int32_t>(app.Calls()[k].result), std::get<std::int32_t>(app.Calls()[k - 1].result) + 1);
    // The small limit is state of the shared app as well, so Reset has to bring back the default
    // or later tests would run with six records.
    app.Reset();
    EXPECT_EQ(app.KeptRecordsLimit(), AndroidApp::KeptRecords);
}

TEST_F(AndroidAppTest, TheCommonClassOffersTheMethodsOfEveryRole) {
    auto common = app.NewObject(std::string(AndroidApp::CommonGameActHelper));
    // Online parameters are set apart from the facts: the method takes a key, so its name alone
    // could not select the answer.
    app.Profile().SetOnlineParam("EnShare", "1");
    EXPECT_EQ(common->Call<std::string>("getOnlineConfigParams", std::string("EnShare")), "1");
    EXPECT_EQ(common->Call<std::int32_t>("getRemoveAdsState"), 0);
    common->Call<void>("setRemoveAdsStatic");
    // No fact was set for this method. The answer moves from 0 to 1 because the call before it
    // changed the app's own state.
    EXPECT_EQ(common->Call<std::int32_t>("getRemoveAdsState"), 1);
    // A role class offers only its own.
    auto ads = app.NewObject(std::string(AndroidApp::AdsManagerTemplate));
    // The very call that succeeded on the common class throws here, although the parameter is
    // still set: methods are looked up per class, not across the whole app.
    EXPECT_THROW(ads->Call<std::string>("getOnlineConfigParams", std::string("EnShare")), JavaException);
}

TEST_F(AndroidAppTest, CallsThatMatchNoClassOrSignatureFailAsTheJavaBridgeDoes) {
    // An unknown class fails when the object is created, before there is anything to call.
    EXPECT_THROW(app.NewObject("com.lumacor.game.Missing"), JavaException);
    auto ads = app.NewObject(std::string(AndroidApp::AdsManagerTemplate));
    // The calls are wrapped in lambdas so that they run inside EXPECT_THROW and not while the
    // table is built. They capture the object by reference, so the table must not outlive it.
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"unknown method", [&] { ads->Call<void>("playEverything"); }},
        {"missing argument", [&] { ads->Call<void>("showVideoStatic"); }},
        {"text for an int", [&] { ads->Call<void>("showVideoStatic", std::string("0")); }},
        {"bool for an int", [&] { ads->Call<void>("showBannerStatic", true); }},
        {"result of another type", [&] { ads->Call<std::string>("isVideoReadyStatic"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.call(), JavaException);
    }
    // Two of the cases above named this method with unsuitable arguments. A call that finds no
    // signature must leave no record, or counts in other tests would include calls that never ran.
    EXPECT_TRUE(app.CallsOf("showVideoStatic").empty());
    // Both overloads of the banner call are there.
    ads->Call<void>("showBannerStatic", std::int32_t{1});
    // The record is kept by method name, so both overloads, one int or an int and a bool, count
    // together.
    ads->Call<void>("showBannerStatic", std::int32_t{1}, false);
    EXPECT_EQ(app.CallsOf("showBannerStatic").size(), 2u);
}

TEST_F(AndroidAppTest, AnAnswerReachesTheHubObjectOnALaterFrameAfterItsDelay) {
    engine::Player player;
    // Answers find their receiver by object name, so the sink must sit on an object that bears the
    // hub's name.
    auto* sink = engine::GameObject::Create(std::string(AndroidApp::HubObject))->AddComponent<AnswerSink>();
    // The outcome is set before the video is requested; the answer then becomes due half a second
    // later.
    app.Profile().SetDefaultVideo({"success", 0.5});
    auto ads = app.NewObject(std::string(AndroidApp::AdsManagerTemplate));
    ads->Call<void>("showVideoStatic", std::int32_t{2});

    player.Step();
    EXPECT_TRUE(sink->received.empty()) << "not before its delay";
    // Together with the step before, these frames must cover the half second. Running on well past
    // it also shows that the answer comes once and is not repeated.
    player.Run(40);
    ASSERT_EQ(sink->received.size(), 1u);
    // Success is written as result "0", and videoFlag hands back the argument of the call, here 2,
    // as text.
    EXPECT_EQ(sink->received[0].second, R"({"result":"0","videoFlag":"2"})");
    ASSERT_EQ(app.Delivered().size(), 1u);
    // The app's own delivery record must agree with the sink: the message was sent and an object
    // took it.
    EXPECT_TRUE(app.Delivered()[0].received);

    // Without a delay it still waits for the next frame.
    app.Send("showInterstitialClose", "");
    // The count is still 1 straight after Send. Delivery never happens inside the call, so a
    // caller is not re-entered by its own answer.
    EXPECT_EQ(sink->received.size(), 1u);
    player.Step();
    EXPECT_EQ(sink->received.size(), 2u);
}

TEST_F(AndroidAppTest, QueuedOutcomesAreUsedUpBeforeTheDefault) {
    engine::Player player;
    auto* sink = engine::GameObject::Create(std::string(AndroidApp::HubObject))->AddComponent<AnswerSink>();
    app.Profile().SetDefaultVideo({"success", 0});
    // The queue is first in, first out. The three plays below take "fail", then "none", and then
    // the default "success" because nothing is left.
    app.Profile().QueueVideo({"fail", 0});
    app.Profile().QueueVideo({"none", 0});
    auto ads = app.NewObject(std::string(AndroidApp::AdsManagerTemplate));
    for (int i = 0; i < 3; ++i) {
        ads->Call<void>("showVideoStatic", std::int32_t{0});
        player.Step();
    }
    // Three plays give two answers, since the outcome "none" sends nothing at all. The second
    // entry therefore belongs to the third play.
    ASSERT_EQ(sink->received.size(), 2u);
    EXPECT_EQ(sink->received[0].second, R"({"result":"1","videoFlag":"0"})");
    EXPECT_EQ(sink->received[1].second, R"({"result":"0","videoFlag":"0"})");
}

TEST_F(AndroidAppTest, TheShippedProfileReadsAndPlaysVideosThatSucceed) {
    std::string error;
    ASSERT_TRUE(app.LoadProfile(ShippedProfile().string(), error)) << error;
    EXPECT_EQ(app.Profile().NextVideo().result, "success");
    // Fact gives a null pointer for a name the profile lacks, so this is asserted before the value
    // is read.
    ASSERT_NE(app.Profile().Fact("isVideoReadyStatic"), nullptr);
    EXPECT_TRUE(app.Profile().Fact("isVideoReadyStatic")->get<bool>());
    // Every fact it holds is the answer of a method the app offers.
    const std::map<std::string, std::vector<JavaValue>> arguments{
        {"getAdsStatusStatic", {std::int32_t{2}, std::int32_t{99}}},
        {"getBannerSizeScale", {std::int32_t{1}}},
        {"isInterstitialReadyStatic", {std::string("g"), std::string("0")}},
    };
    // The common class offers the methods of every role, so one object is enough to try each fact
    // without knowing which role it belongs to.
    auto common = app.NewObject(std::string(AndroidApp::CommonGameActHelper));
    for (const auto& [method, value] : app.Profile().Json().at("facts").items()) {
        auto args = arguments.find(method);
        // Methods with parameters take them from the table, the others get an empty list. A
        // misspelt fact, or a new one whose method needs arguments missing from the table, throws
        // here. Asking for void accepts a method whatever it returns, so the result types need no
        // listing.
        EXPECT_NO_THROW(common->CallWith<void>(method, args == arguments.end() ? std::vector<JavaValue>{} : args->second)) << method;
    }
}

TEST_F(AndroidAppTest, ABrokenProfileIsRefusedWithItsReasonAndTheOldOneStays) {
    // This fact marks the old profile. It is looked up again after each refused text, so a parse
    // that cleared or half replaced the profile would be noticed.
    app.Profile().SetFact("getAppChannel", "oppo");
    // Byte positions count from 1. The cut-off object has 25 bytes and fails at byte 26, one past
    // its end. The later texts are valid JSON with a wrong type or value, and their reason names
    // the field. "success" is refused for an interstitial although a video accepts it.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not JSON (at byte 1)"},
        {"[1,2]", "a JSON array, not a JSON object"},
        {R"({"facts": {"isWifi": true)", "not JSON (at byte 26): syntax error while parsing object - unexpected end of input"},
        {"{\"facts\": \x01\x1b[2J}", "not JSON (at byte 11)"},
        {R"({"facts": []})", "facts"},
        {R"({"onlineParams": {"EnShare": 1}})", "onlineParams.EnShare"},
        {R"({"video": {"result": "maybe"}})", "video.result"},
        {R"({"video": {"delaySeconds": -1}})", "video.delaySeconds"},
        {R"({"videos": {"result": "fail"}})", "videos"},
        {R"({"interstitials": [{"result": "success"}]})", "interstitials[0].result"},
        {R"({"onlineCountryCode": 86})", "onlineCountryCode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(app.Profile().Parse(c.text, error));
        // The reason is searched for as a part of the message, so its wording around that part may
        // change freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        ASSERT_NE(app.Profile().Fact("getAppChannel"), nullptr);
        EXPECT_EQ(*app.Profile().Fact("getAppChannel"), "oppo");
    }
    std::string error;
    EXPECT_FALSE(app.LoadProfile("/nonexistent/DeviceProfile.json", error));
    // The path stands in front of the system's reason, so the message tells which file was meant.
    EXPECT_NE(error.find("/nonexistent/DeviceProfile.json: No such file"), std::string::npos) << error;
    // A folder in place of the profile is named as what it is, not as broken JSON.
    EXPECT_FALSE(app.LoadProfile(std::filesystem::temp_directory_path().string(), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST_F(AndroidAppTest, AProfileErrorQuotesShortAndPrintable) {
    // Ten MiB of one word with control bytes: the line stays short and shows no raw byte.
    const std::string text = "{\"facts\": \x1b" + std::string(10 << 20, 'x') + "}";
    std::string error;
    EXPECT_FALSE(app.Profile().Parse(text, error));
    EXPECT_LT(error.size(), 400u) << error.size();
    EXPECT_EQ(error.find('\x1b'), std::string::npos);
    EXPECT_NE(error.find("(at byte 11): syntax error while parsing value - invalid literal"), std::string::npos) << error;
}

} // namespace

// Scheduling an id again replaces its entry and moves it to the end, so "a" with title t2 comes
// after "b". Text that is not JSON is kept as well, under the empty id.
TEST_F(AndroidAppTest, ScheduledNotificationsAreKeptByIdAndTheEmptyIdClearsThemAll) {
    auto helper = app.NewObject(std::string(AndroidApp::GameActHelper));
    helper->Call<void>("gameShowDelayNotify", std::string(R"({"notifyId":"a","title":"t1"})"));
    helper->Call<void>("gameShowDelayNotify", std::string(R"({"notifyId":"b"})"));
    helper->Call<void>("gameShowDelayNotify", std::string(R"({"notifyId":"a","title":"t2"})"));
    helper->Call<void>("gameShowDelayNotify", std::string("not json"));
    using Entry = std::pair<std::string, std::string>;
    EXPECT_EQ(app.Scheduled(), (std::vector<Entry>{{"b", R"({"notifyId":"b"})"}, {"a", R"({"notifyId":"a","title":"t2"})"}, {"", "not json"}}));
    helper->Call<void>("gameClearLocalNotify", std::string("b"));
    // Clearing "b" leaves the entry for "a" and the unreadable one, which shows that a given id
    // removes no other.
    EXPECT_EQ(app.Scheduled().size(), 2u);
    helper->Call<void>("gameClearLocalNotify", std::string(""));
    EXPECT_TRUE(app.Scheduled().empty());
    // Four schedules and two clears make six records, so index 4 is the first clear. The record is
    // a history: clearing an entry does not take its notify out.
    ASSERT_EQ(app.Notifies().size(), 6u);
    // The expected frame is copied from the entry itself, because only the name and the text are
    // under test here.
    EXPECT_EQ(app.Notifies()[4], (ReceivedNotify{"gameClearLocalNotify", "b", app.Notifies()[4].frame}));
    app.Reset();
    EXPECT_TRUE(app.Notifies().empty());
}

// The profile's "orders" section is the store's record: the restore, fix-order and refund
// answers come from it; a broken section refuses the whole profile and keeps the old store.
TEST_F(AndroidAppTest, TheProfilesOrdersAreTheStoresRecord) {
    // The process id in the name keeps test runs that go on at the same time from writing to one
    // file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("gf-orders-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before LoadProfile opens it.
    std::ofstream(file) << R"({"orders": {"GPA.7": {"prodId": "com.a.noads", "delivered": true},
                                          "GPA.8": {"prodId": "com.a.gold", "refunded": true},
                                          "GPA.9": {"prodId": "com.a.gold", "fix": true}}})";
    std::string error;
    ASSERT_TRUE(app.LoadProfile(file.string(), error)) << error;
    // A reference, so that the checks after the refused load look at the app's own store and not
    // at an earlier copy.
    platform::android::PhonePurchases& store = app.Purchases();
    // The refunded GPA.8 is left out. A delivered order has clientStatus "1", so GPA.7 gets it,
    // while GPA.9 still waits with "0".
    EXPECT_EQ(store.RestoredOrders(), R"([{"clientStatus":"1","orderNo":"GPA.7","platStatus":"1","prodId":"com.a.noads"},)"
                                      R"({"clientStatus":"0","orderNo":"GPA.9","platStatus":"1","prodId":"com.a.gold"}])");
    EXPECT_EQ(store.RefundedOrders(), R"([{"orderNo":"GPA.8","prodId":"com.a.gold"}])");
    EXPECT_EQ(store.OrdersToFix(), R"([{"clientStatus":"0","orderNo":"GPA.9","platStatus":"1","prodId":"com.a.gold"}])");
    EXPECT_EQ(store.FailedOrders(), R"([{"clientStatus":"0","orderNo":"GPA.9","platStatus":"1","prodId":"com.a.gold"}])");
    // The next number follows the highest one on record, 9 + 1 = 10. Counting the three orders
    // would give 4 and could later reach numbers already in use.
    EXPECT_EQ(store.nextOrderNumber, 10);
    ASSERT_NE(store.LatestOrderOf("com.a.gold"), nullptr);
    // Both GPA.8 and GPA.9 are for this product. The fix mark belongs to GPA.9 alone, so it proves
    // that the later order was found.
    EXPECT_TRUE(store.LatestOrderOf("com.a.gold")->toFix);
    EXPECT_EQ(store.LatestOrderOf("com.x"), nullptr);

    // The facts part of this text is fine and only the order lacks its product. That makes it
    // possible to see whether a refused profile is applied in part.
    std::ofstream(file) << R"({"facts": {"getAppChannel": "x"}, "orders": {"GPA.1": {"delivered": true}}})";
    EXPECT_FALSE(app.LoadProfile(file.string(), error));
    EXPECT_NE(error.find("order \"GPA.1\" needs a \"prodId\" text"), std::string::npos) << error;
    EXPECT_EQ(store.orders.size(), 3u);
    // The good fact must not have come through either: sections are taken over together or not at
    // all.
    EXPECT_EQ(app.Profile().Fact("getAppChannel"), nullptr);
    std::filesystem::remove(file);
}
