// The platform call layer: one Java object per class role (or the common one), typed calls by
// name, and the call log of each call.
#include "tests/sdk/SdkTestSupport.h"
#include "platform/android/JavaException.h"
#include "sdk/ads/AdsAndroid.h"
#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"
#include "sdk/hub/AppInfoAndroid.h"

namespace {

using namespace sdktest;
using platform::android::AndroidApp;
using Sdk::AndroidBridge;
using Sdk::AndroidClass;

// Adds nothing to the base fixture and does not start the SDK, so these tests drive the bridge
// directly, without the managers' start-up calls.
class AndroidBridgeTest : public SdkTest {};

// A query has a double colon and a returned value, an action has a single colon and none. Query
// arguments run together as a[1]b[True] unless the last parameter is true, which puts a space
// between them. With no arguments, the two spaces around the empty list both remain.
TEST_F(AndroidBridgeTest, TheCallLogLinesFollowTheirFourForms) {
    const struct {
        std::string line;
        std::string expected;
    } cases[] = {
        {AndroidBridge::QueryLine("isInstallVersion", {}, "False"), "调用安卓isInstallVersion::  返回值为：[False]"},
        {AndroidBridge::QueryLine("getOnlineConfigParams", {{"param", std::string("EnShare")}}, "1"),
         "调用安卓getOnlineConfigParams:: param[EnShare] 返回值为：[1]"},
        {AndroidBridge::QueryLine("q", {{"a", std::int32_t{1}}, {"b", true}}, "x"), "调用安卓q:: a[1]b[True] 返回值为：[x]"},
        {AndroidBridge::QueryLine("q", {{"a", std::int32_t{1}}, {"b", true}}, "x", true), "调用安卓q:: a[1] b[True] 返回值为：[x]"},
        {AndroidBridge::ActionLine("hideBannerStatic", {}), "调用安卓hideBannerStatic: "},
        {AndroidBridge::ActionLine("setGameId", {{"gameId", std::int32_t{4001}}}), "调用安卓setGameId: gameId[4001]"},
        {AndroidBridge::ActionLine("a", {{"f", 0.5f}, {"l", std::int64_t{-3}}, {"r", std::vector<std::int32_t>{1, 2}}, {"s", std::string()}}),
         "调用安卓a: f[0.5]l[-3]r[System.Int32[]]s[]"},
    };
    // The values follow C# spelling: a bool is True, an int array prints its type name and not its
    // items, and empty text leaves empty brackets.
    for (const auto& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST_F(AndroidBridgeTest, EveryRoleIsTheOneCommonObjectWhileTheCommonClassIsOn) {
    // The flag is read when a role is asked for, so switching it takes effect at once, even after
    // objects have been handed out.
    Sdk::ROZOVAZadezev::useCommonGameActHelper = true;
    auto common = AndroidClass::GameCommonActHelper_javaClass();
    EXPECT_EQ(AndroidClass::AdsManager(), common);
    EXPECT_EQ(AndroidClass::GameActHelper(), common);
    EXPECT_EQ(AndroidClass::PayManagerTemplate(), common);
    EXPECT_EQ(common->ClassName(), AndroidApp::CommonGameActHelper);

    Sdk::ROZOVAZadezev::useCommonGameActHelper = false;
    auto ads = AndroidClass::AdsManager();
    EXPECT_EQ(ads->ClassName(), AndroidApp::AdsManager);
    EXPECT_EQ(AndroidClass::AdsManager(), ads) << "created once, then kept";
    // Compared with the common object fetched earlier, which shows that a role does not hold on to
    // it after the switch.
    EXPECT_NE(AndroidClass::GameActHelper(), common);
}

TEST_F(AndroidBridgeTest, ABridgeCallReachesItsRoleWithTypedArgumentsAndLogsOnce) {
    // With the common class on, both calls would land on the same object, and the class names
    // checked below could not tell the roles apart.
    Sdk::ROZOVAZadezev::useCommonGameActHelper = false;
    app.Profile().SetOnlineParam("EnShare", "1");
    EXPECT_EQ(Sdk::AppInfoAndroid::GetOnlineConfigParams("EnShare"), "1");
    Sdk::AdsAndroid::ShowAdsStatic(2, 99, {1, 2, 3, 4}, {0, 0, 3, 2}, {0, 2, 3, 2}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9});

    ASSERT_EQ(app.CallsOf("getOnlineConfigParams").size(), 1u);
    EXPECT_EQ(app.CallsOf("getOnlineConfigParams")[0].className, AndroidApp::BaseActivityHelper);
    const auto feed = app.CallsOf("showAdsStatic");
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].className, AndroidApp::Cocos2dxAdsViewHelper);
    // The rectangle is checked in the recorded call, since the log shows an int array by its type
    // name alone.
    EXPECT_EQ(feed[0].args.at(2), platform::android::JavaValue(std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(Logged("调用安卓getOnlineConfigParams:: param[EnShare] 返回值为：[1]"));
    // Logged is given the start of the line, up to the second array. showAdsStatic uses the query
    // form with spaced arguments.
    EXPECT_TRUE(Logged("调用安卓showAdsStatic:: scene[2] id[99] rootRect[System.Int32[]] pictureRect[System.Int32[]]"));
}

// Two ways to fail: a method the class does not have, and isWifi, which answers a bool, asked for
// as text. The template argument is thus part of the request. The log line needs the returned
// value, so an exception leaves no line behind.
TEST_F(AndroidBridgeTest, AJavaErrorReachesTheCallerAndNothingIsLogged) {
    auto object = AndroidClass::GameActHelper();
    EXPECT_THROW(AndroidBridge::Query<bool>(GameFramework::LogTAG::SDK, object, "noSuchMethod"), platform::android::JavaException);
    EXPECT_THROW(AndroidBridge::Query<std::string>(GameFramework::LogTAG::SDK, object, "isWifi"), platform::android::JavaException);
    EXPECT_FALSE(Logged("调用安卓noSuchMethod"));
    EXPECT_FALSE(Logged("调用安卓isWifi"));
}

} // namespace
