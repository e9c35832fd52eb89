// The ads bridge: each platform call goes to its class role with its typed arguments, answers
// its typed result and writes its call-log line.
#include "sdk/ads/AdsAndroid.h"
#include "tests/sdk/SdkTestSupport.h"

#include <functional>

namespace {

using namespace sdktest;
using platform::android::AndroidApp;
using platform::android::JavaValue;
using Sdk::AdsAndroid;
using Ints = std::vector<std::int32_t>;

// Sets the facts that the app's Java side answers with, so that a row's expected result can be
// told apart from a default. Calls without a fact here, such as isVideoReadyStatic and
// delayShowBigAdsStatic, are expected to answer false.
class AdsAndroidTest : public SdkTest {
protected:
    void SetUp() override {
        // Has to come first: the base resets the app, its profile and the process-wide flags, and
        // would wipe whatever was set before it.
        SdkTest::SetUp();
        // The base has just set this to true. The last row of the table expects the GameActHelper
        // role with the flag off.
        Sdk::ROZOVAZadezev::useCommonGameActHelper = false;
        app.Profile().SetFact("isShowVideoStatic", true);
        app.Profile().SetFact("getVideoStatus", 4);
        // Given as a number. The isOpenRemoveAds row has no fact of its own and expects true
        // alongside this 1.
        app.Profile().SetFact("getRemoveAdsState", 1);
        // Given as a double but expected as 1.5f, so the bridge has to hand back a float. 1.5 is
        // exact in both types, which lets the comparison be exact.
        app.Profile().SetFact("getBannerSizeScale", 1.5);
        app.Profile().SetFact("getAdsStatusStatic", 3);
        app.Profile().SetFact("getDrawVideoButtonStatusStatic", 1);
        // The showInterstitialResult row also expects true, though no fact is set under that name.
        app.Profile().SetFact("isInterstitialReadyStatic", true);
    }
};

// Table test: a row names one bridge call and the role, method, arguments, result and log line it
// must produce. A new bridge call needs only a new row. Row order matters in one place:
// getRemoveVideoAdsState has no fact in SetUp, and its expected 1 stands after the
// setRemoveVideoAdsStatic row and before the restoring one.
TEST_F(AdsAndroidTest, EveryCallReachesItsRoleWithItsArgumentsAndLogsItsLine) {
    JavaValue answer;
    const struct {
        // Calls without a result return an empty JavaValue, so that they fit the same signature as
        // the others and match the empty result in their row.
        std::function<JavaValue()> call;
        // One of the AndroidApp role constants, compared with the class name the app recorded. A
        // call sent to the right method on the wrong class therefore fails.
        std::string_view role;
        const char* method;
        // JavaValue is read with std::get like a variant, where equality needs the same held type
        // as well as the same value. That is why the rows spell out std::int32_t{2} and
        // std::string("g") and don't leave the type to conversion.
        std::vector<JavaValue> args;
        JavaValue result;
        // The text after the coloured prefix, spacing included. Calls without a result log one
        // colon after the name; calls with one log two and end in the returned value. Booleans
        // appear as True or False, and arrays only as System.Int32[], so the contents of the
        // rectangles and colours are checked through args alone.
        const char* line;
    } cases[] = {
        {[] { AdsAndroid::ShowBannerStatic(2); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "showBannerStatic",
         {std::int32_t{2}}, {}, "调用安卓showBannerStatic: pos[2]"},
        {[] { AdsAndroid::ShowBannerStatic(2, true); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "showBannerStatic",
         {std::int32_t{2}, true}, {}, "调用安卓showBannerStatic: pos[2]filterHighMemorySDK[True]"},
        {[] { AdsAndroid::HideBannerStatic(); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "hideBannerStatic", {}, {},
         "调用安卓hideBannerStatic: "},
        {[] { AdsAndroid::ShowInterstitialStatic("g"); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "showInterstitialStatic",
         {std::string("g")}, {}, "调用安卓showInterstitialStatic: game[g]"},
        {[] { return JavaValue(AdsAndroid::IsShowVideoStatic()); }, AndroidApp::AdsManagerTemplate, "isShowVideoStatic", {}, true,
         "调用安卓isShowVideoStatic::  返回值为：[True]"},
        {[] { return JavaValue(AdsAndroid::IsVideoReadyStatic()); }, AndroidApp::AdsManagerTemplate, "isVideoReadyStatic", {}, false,
         "调用安卓isVideoReadyStatic::  返回值为：[False]"},
        {[] { AdsAndroid::ShowVideoStatic(1); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "showVideoStatic",
         {std::int32_t{1}}, {}, "调用安卓showVideoStatic:  flag[1]"},
        {[] { AdsAndroid::RequestVideoStatic(2); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "requestVideoStatic",
         {std::int32_t{2}}, {}, "调用安卓requestVideoStatic: flag[2]"},
        {[] { return JavaValue(AdsAndroid::IsCustomVideoReadyStatic(0)); }, AndroidApp::AdsManagerTemplate, "isCustomVideoReadyStatic",
         {std::int32_t{0}}, false, "调用安卓isCustomVideoReadyStatic:: flag[0] 返回值为：[False]"},
        {[] { return JavaValue(AdsAndroid::GetVideoStatus()); }, AndroidApp::AdsManagerTemplate, "getVideoStatus", {}, std::int32_t{4},
         "调用安卓getVideoStatus::  返回值为：[4]"},
        {[] { return JavaValue(AdsAndroid::GetRemoveAdsState()); }, AndroidApp::AdsManagerTemplate, "getRemoveAdsState", {},
         std::int32_t{1}, "调用安卓getRemoveAdsState::  返回值为：[1]"},
        {[] { return JavaValue(AdsAndroid::IsOpenRemoveAds()); }, AndroidApp::AdsManagerTemplate, "isOpenRemoveAds", {}, true,
         "调用安卓isOpenRemoveAds::  返回值为：[True]"},
        {[] { AdsAndroid::SetRestoreAdsStatic(); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "setRestoreAdsStatic", {}, {},
         "调用安卓setRestoreAdsStatic: "},
        {[] { AdsAndroid::SetRemoveAdsStatic(); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "setRemoveAdsStatic", {}, {},
         "调用安卓setRemoveAdsStatic: "},
        {[] { AdsAndroid::SetRemoveVideoAdsStatic(); return JavaValue{}; }, AndroidApp::AdsManagerTemplate, "setRemoveVideoAdsStatic",
         {}, {}, "调用安卓setRemoveVideoAdsStatic: "},
        {[] { return JavaValue(AdsAndroid::GetRemoveVideoAdsState()); }, AndroidApp::AdsManagerTemplate, "getRemoveVideoAdsState", {},
         std::int32_t{1}, "调用安卓getRemoveVideoAdsState::  返回值为：[1]"},
        {[] { AdsAndroid::SetRestoreVideoAdsStatic(); return JavaValue{}; }, AndroidApp::AdsManagerTemplate,
         "setRestoreVideoAdsStatic", {}, {}, "调用安卓setRestoreVideoAdsStatic: "},
        {[] { return JavaValue(AdsAndroid::GetBannerSizeScale(1)); }, AndroidApp::AdsManagerTemplate, "getBannerSizeScale",
         {std::int32_t{1}}, 1.5f, "调用安卓getBannerSizeScale:: pos[1] 返回值为：[1.5]"},
        {[] { return JavaValue(AdsAndroid::ShowInterstitialResult("g", "end", "1")); }, AndroidApp::AdsManager, "showInterstitialResult",
         {std::string("g"), std::string("end"), std::string("1")}, true,
         "调用安卓showInterstitialResult:: game[g] interName[end] mtype[1] 返回值为：[True]"},
        {[] { return JavaValue(AdsAndroid::IsInterstitialReadyStatic("g", "0")); }, AndroidApp::AdsManager, "isInterstitialReadyStatic",
         {std::string("g"), std::string("0")}, true, "调用安卓isInterstitialReadyStatic:: game[g] mtype[0] 返回值为：[True]"},
        {[] { return JavaValue(AdsAndroid::GetDrawVideoButtonStatusStatic()); }, AndroidApp::AdsManager,
         "getDrawVideoButtonStatusStatic", {}, std::int32_t{1}, "调用安卓getDrawVideoButtonStatusStatic::  返回值为：[1]"},
        {[] { AdsAndroid::ShowDrawVideoStatic(); return JavaValue{}; }, AndroidApp::AdsManager, "showDrawVideoStatic", {}, {},
         "调用安卓showDrawVideoStatic: "},
        {[] { return JavaValue(AdsAndroid::GetAdsStatusStatic(2, 99)); }, AndroidApp::Cocos2dxAdsViewHelper, "getAdsStatusStatic",
         {std::int32_t{2}, std::int32_t{99}}, std::int32_t{3}, "调用安卓getAdsStatusStatic:: scene[2] id[99] 返回值为：[3]"},
        {[] { return JavaValue(AdsAndroid::ShowAdsStatic(2, 99, {0, 10, 300, 200}, {0, 0, 300, 150}, {0, 150, 300, 50}, {1, 2, 3},
                                                         {4, 5, 6}, {7, 8, 9})); },
         AndroidApp::Cocos2dxAdsViewHelper, "showAdsStatic",
         {std::int32_t{2}, std::int32_t{99}, Ints{0, 10, 300, 200}, Ints{0, 0, 300, 150}, Ints{0, 150, 300, 50}, Ints{1, 2, 3},
          Ints{4, 5, 6}, Ints{7, 8, 9}},
         std::int32_t{1},
         "调用安卓showAdsStatic:: scene[2] id[99] rootRect[System.Int32[]] pictureRect[System.Int32[]] footerRect[System.Int32[]] "
         "titleColor[System.Int32[]] actionBackgroundColor[System.Int32[]] actionColor[System.Int32[]] 返回值为：[1]"},
        {[] { AdsAndroid::RemoveAdsWidgetStatic(1); return JavaValue{}; }, AndroidApp::Cocos2dxAdsViewHelper, "removeAdsWidgetStatic",
         {std::int32_t{1}}, {}, "调用安卓removeAdsWidgetStatic: index[1]"},
        {[] { AdsAndroid::SetAdsVisibleStatic(1, false); return JavaValue{}; }, AndroidApp::Cocos2dxAdsViewHelper,
         "setAdsVisibleStatic", {std::int32_t{1}, false}, {}, "调用安卓setAdsVisibleStatic: index[1]visible[False]"},
        {[] { AdsAndroid::RequestGameOverBigAdsStatic(); return JavaValue{}; }, AndroidApp::FeedAdsGameHelper,
         "requestGameOverBigAdsStatic", {}, {}, "调用安卓requestGameOverBigAdsStatic: "},
        {[] { return JavaValue(AdsAndroid::DelayShowBigAdsStatic()); }, AndroidApp::GameActHelper, "delayShowBigAdsStatic", {}, false,
         "调用安卓delayShowBigAdsStatic::  返回值为：[False]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Both records start empty for each row. Otherwise the count of one below would fail from
        // the second row on, and a line logged by an earlier row could satisfy a later one.
        app.ClearCalls();
        lines.clear();
        // Makes the call; the checks below read what it left in the app and in lines, so it has to
        // stay first.
        EXPECT_EQ(c.call(), c.result);
        // Exactly one platform call per bridge call. This is an ASSERT because the next lines
        // index the first entry, which doesn't exist if nothing was called; a failure here also
        // ends the remaining rows.
        ASSERT_EQ(app.Calls().size(), 1u);
        EXPECT_EQ(app.Calls()[0].className, c.role);
        EXPECT_EQ(app.Calls()[0].method, c.method);
        EXPECT_EQ(app.Calls()[0].args, c.args);
        // Searches for a fragment, so text that follows it in the logged line isn't compared: the
        // line of the one-argument banner call is also the start of the two-argument one. The args
        // check tells those two apart. On failure the last logged line is shown, with a guard
        // because back() needs a non-empty vector.
        EXPECT_TRUE(Logged(std::string("[Ads:] </color>") + c.line)) << (lines.empty() ? "" : lines.back());
    }
}

} // namespace
