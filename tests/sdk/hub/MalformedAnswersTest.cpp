// Every answer of the app is outside input: text that is no JSON, cut text, wrong types, missing
// keys, unknown names, lists for objects, answers for requests never made. Each is read by the
// one rule (absent means empty; a non-object has no keys), logged, and never crashes or rewards.
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using namespace sdktest;
using Sdk::AdsManager;

// Fixture that starts the SDK with the phone's own video answer switched off, so an answer arrives
// only when a test sends one with app.Send and then steps the player.
class MalformedAnswersTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        app.Profile().SetDefaultVideo({"none", 0});  // the test answers for the phone
        StartSdk();
        ads = AdsManager::Instance();
        Listen("GF_AdsPlayCallBack");
    }
    /// Asks for a video of flag 0 and lets it reach the phone.
    void PendingVideo() {
        // The table test asks for several videos back to back, so no interval may stand between
        // two requests.
        ads->ShowVideoInterval = 0;
        ads->ShowVide(Sdk::VideFlag::Flag1, [this](const std::string& flag, bool success) { heard.push_back({flag, success}); });
        Pass(0.25f);
    }
    AdsManager* ads = nullptr;
    // Flag and success of each callback, in order of arrival. The lambda in PendingVideo writes
    // here through this, so the fixture must outlive the request.
    std::vector<std::pair<std::string, bool>> heard;
};

TEST_F(MalformedAnswersTest, ABadVideoAnswerNeverRewards) {
    using Heard = std::vector<std::pair<std::string, bool>>;
    // The flag heard shows how much could be read. Text that gives no object yields an empty flag,
    // while an object with a good videoFlag and a bad result keeps "0". Only a result that reads
    // as "0" is a success, so true fails.
    const struct {
        const char* what;
        bool pending;
        const char* text;
        Heard callback;   // what the requester hears
        bool message;     // whether "GF_AdsPlayCallBack" goes out (always with false)
    } cases[] = {
        {"not JSON", true, "reward please", {{"", false}}, true},
        {"cut text", true, R"({"videoFlag":"0","result":"0")", {{"", false}}, true},
        {"a list for an object", true, R"([{"videoFlag":"0","result":"0"}])", {{"", false}}, true},
        {"a bare value", true, "0", {{"", false}}, true},
        {"the result missing", true, R"({"videoFlag":"0"})", {{"0", false}}, true},
        {"the result of a wrong type", true, R"({"videoFlag":"0","result":{"code":0}})", {{"0", false}}, true},
        {"the result true", true, R"({"videoFlag":"0","result":true})", {{"0", false}}, true},
        {"empty text", true, "", {{"", false}}, true},
        {"for a request never made", false, R"({"videoFlag":"0","result":"0"})", {}, false},
        {"for another video", true, R"({"videoFlag":"2","result":"0"})", {}, false},
    };
    // The cases share one SDK, so each must leave no video pending. "For a request never made"
    // depends on this: the empty text before it has already ended the last request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        messages.clear();
        lines.clear();
        if (c.pending) PendingVideo();
        app.Send("afterVideo", c.text);
        player.Step();
        EXPECT_EQ(heard, c.callback);
        const auto sent = MessagesNamed("GF_AdsPlayCallBack");
        EXPECT_EQ(sent.size(), c.message ? 1u : 0u);
        for (const auto& m : sent) EXPECT_EQ(m.args, std::vector<std::string>{"False"});
        // The raw answer is logged in each case, also when no request matches it.
        EXPECT_TRUE(Logged("Ads:解析视频回调："));
        // Whatever came, the next real answer for the pending video still rewards it.
        if (!c.callback.empty() || !c.pending) continue;
        // Reached only by the answer for video 2, which must leave the request for video 0
        // waiting. The good answer then makes {"0", true} the sole entry in heard.
        app.Send("afterVideo", R"({"videoFlag":"0","result":"0"})");
        player.Step();
        EXPECT_EQ(heard, (Heard{{"0", true}}));
    }
}

TEST_F(MalformedAnswersTest, EveryOtherAnswerTakesItsPathForMissingKeys) {
    auto* info = Sdk::AppInfoManager::Instance();
    // This is the fallback country: both unusable online answers below must deliver "CN".
    app.Profile().SetFact("getOsCountryCode", "CN");
    std::vector<std::string> codes;
    info->GetOnlineOsCountryCode_Override([&](const std::string& code) { codes.push_back(code); });
    player.Step();
    // Drops whatever registering the listener delivered, so that codes holds only what the table
    // causes.
    codes.clear();
    std::vector<bool> opened;
    ads->AddInterstPlayCallBack([&](bool o) { opened.push_back(o); });
    std::vector<std::string> backCodes;
    Sdk::ROZOVAZadezev::Instance()->AddBackPressed([&](const std::string& code) { backCodes.push_back(code); });
    std::vector<int> clicks;
    ads->AddAdsClickCallBack([&](int kind) { clicks.push_back(kind); });

    const struct {
        const char* method;
        const char* text;
        const char* logged;
    } cases[] = {
        {"showInterstitialResult", "[1]", "Ads:收到插屏打开结果回调：[1]"},
        {"showInterstitialResult", R"({"result":1.5})", "Ads:收到插屏打开结果回调："},
        {"OnlineIsoCountryCodeCallback", "42", "AppInfo:通过在线参数获取的设备地区为null"},
        {"OnlineIsoCountryCodeCallback", R"({"result":)", "AppInfo:通过在线参数获取的设备地区为null"},
        {"onBackPressedCallback", R"({"code":null})", "callback data invalid"},
        {"onBackPressedCallback", R"({"cod":"1"})", "callback data invalid"},
        {"onAdsClick", R"({"adzType":"99999999999"})", "用户点击了广告：0"},
        {"onAdsClick", R"({"adzType":[1]})", "用户点击了广告：0"},
        {"requestGameOverBigAdsCallback", R"({"result":"3x"})", "Ads:请求移除信息流失败"},
        {"setVideoButtonStatus", "{", "Ads:收到插件视频按钮状态：status[]"},
        {"grantReward", R"({"amount":1000})", "no receiver on ROZOVAZadezev for grantReward"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.text);
        // Some neighbouring cases expect the same text, so an older line must not satisfy the next
        // check.
        lines.clear();
        app.Send(c.method, c.text);
        player.Step();
        EXPECT_TRUE(Logged(c.logged));
    }
    EXPECT_EQ(opened, (std::vector<bool>{false, false}));
    EXPECT_EQ(codes, (std::vector<std::string>{"CN", "CN"}));
    EXPECT_TRUE(backCodes.empty());
    // 99999999999 does not fit a 32-bit int and [1] is no number, so both clicks are still
    // delivered, as kind 0.
    EXPECT_EQ(clicks, (std::vector<int>{0, 0}));
    // Looks at the last delivery, so the grantReward row has to stay at the end of the table.
    EXPECT_FALSE(app.Delivered().back().received);
}

} // namespace
