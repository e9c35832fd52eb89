// App and device facts, online parameters with their lookup reports, the game id, the store
// channel and the online country code.
#include "sdk/hub/AppInfoManager.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using namespace sdktest;
using Sdk::AppInfoManager;

// The plain queries are static and need no instance; the pointer serves the _Override forms, which
// are called on the manager.
class AppInfoTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartSdk();
        info = AppInfoManager::Instance();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use the pointer without checking it again.
        ASSERT_NE(info, nullptr);
    }
    AppInfoManager* info = nullptr;
};

TEST_F(AppInfoTest, QueriesAnswerWhatTheDeviceProfileHolds) {
    app.Profile().SetFact("getVersionName", "2.3.1");
    // The install time does not fit 32 bits (the limit is 2147483647), so it has to cross as a
    // 64-bit value.
    app.Profile().SetFact("getFirstInstallTime", 1767225600123);
    app.Profile().SetFact("getLocaleLanguageCode", 1);
    app.Profile().SetFact("isWifi", true);
    app.Profile().SetFact("getAndroidId", "a1b2");
    EXPECT_EQ(AppInfoManager::GetVersionName(), "2.3.1");
    EXPECT_EQ(AppInfoManager::GetFirstInstallTime(), 1767225600123);
    EXPECT_EQ(AppInfoManager::GetLocaleLanguageCode(), 1);
    EXPECT_TRUE(AppInfoManager::IsWifi());
    EXPECT_EQ(AppInfoManager::GetAndroidId(), "a1b2");
    EXPECT_TRUE(Logged("调用安卓getVersionName::  返回值为：[2.3.1]"));
    // The Android id is logged in a different wording from the bridge's own lines, so it is
    // matched separately.
    EXPECT_TRUE(Logged("调用代理层getAndroidId: 结果为:[a1b2]"));
    // Without a fact the app answers its own identity.
    EXPECT_EQ(AppInfoManager::GetPackageName(), engine::Application::Identifier());
    AppInfoManager::SetAppChannelId(9);
    EXPECT_EQ(AppInfoManager::GetAppChannelId(), 9);
    EXPECT_TRUE(Logged("调用安卓setAppChannelId: channelId[9]"));
}

TEST_F(AppInfoTest, WithTheSdkSwitchedOffNothingCrossesAndEveryAnswerIsEmpty) {
    app.Profile().SetFact("getVersionName", "2.3.1");
    app.Profile().SetOnlineParam("EnShare", "1");
    // Starting the SDK already made platform calls. They are cleared so that the final check sees
    // just what happens after the switch.
    app.ClearCalls();
    GameFramework::AppSetting::IsIgnoreSDK = true;
    EXPECT_EQ(AppInfoManager::GetVersionName(), "");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("EnShare"), "");
    EXPECT_FALSE(AppInfoManager::IsInstallVersion());
    EXPECT_EQ(AppInfoManager::GetAppChannelId(), 0);
    bool called = false;
    // With the SDK off the callback is dropped and not called with an empty code, so a caller must
    // not wait for it.
    info->GetOnlineOsCountryCode_Override([&](const std::string&) { called = true; });
    player.Run(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(app.Calls().empty());
}

// A lookup is not cached: asking for ylm_test twice crosses twice. The report carries result 1 for
// a value with text and 0 for an empty one, so a parameter set to empty text and one that does not
// exist look the same.
TEST_F(AppInfoTest, EveryOnlineParameterLookupCrossesAndIsReported) {
    app.Profile().SetOnlineParam("ylm_test", "5");
    app.Profile().SetOnlineParam("empty", "");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("ylm_test"), "5");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams_Override("ylm_test"), "5");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("empty"), "");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("absent"), "");
    int asked = 0;  // the managers' own start-up lookups ("iOSpay", "NetDType") are not counted
    for (const auto& call : app.CallsOf("getOnlineConfigParams")) {
        const auto& key = std::get<std::string>(call.args.at(0));
        // The comparison yields 0 or 1, so start-up keys add nothing. The four counted lookups are
        // ylm_test twice, empty and absent.
        asked += key != "iOSpay" && key != "NetDType";
    }
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(Logged("调用安卓getOnlineConfigParams:: param[ylm_test] 返回值为：[5]"));
    EXPECT_TRUE(Logged(R"({"result":"1","parameter_name":"ylm_test")"));
    EXPECT_TRUE(Logged(R"({"result":"0","parameter_name":"empty")"));
    EXPECT_TRUE(Logged(R"({"result":"0","parameter_name":"absent")"));
    // The by-version and all-parameter forms are plain queries.
    lines.clear();
    // The log lines were cleared just before, so the last check cannot trip over the reports of
    // the lookups above.
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParamsByAppVer("ylm_test"), "5");
    // The keys come back in alphabetical order, not in the order they were set.
    EXPECT_EQ(AppInfoManager::GetAllOnlineConfigParamsStatic(), R"({"empty":"","ylm_test":"5"})");
    EXPECT_FALSE(Logged("vexa_online_config_params"));
}

// The range is 3000 to 5000 with both ends allowed. An id outside it is toasted and logged as a
// warning, but the platform receives it unchanged, so -1 crosses as -1.
TEST_F(AppInfoTest, AGameIdOutsideItsRangeIsToastedAndStillHandedOn) {
    const struct {
        int id;
        bool wrong;
    } cases[] = {{2999, true}, {3000, false}, {4321, false}, {5000, false}, {5001, true}, {-1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        app.ClearCalls();
        AppInfoManager::SetGameId(c.id);
        const std::string text = "GameID=[" + std::to_string(c.id) + "]错误";
        // The whole list is compared, so a valid id after a wrong one must find no toast left from
        // the case before.
        EXPECT_EQ(Toasts(), c.wrong ? std::vector<std::string>{text} : std::vector<std::string>{});
        ASSERT_EQ(app.CallsOf("setGameId").size(), 1u);
        EXPECT_EQ(app.CallsOf("setGameId")[0].args.at(0), platform::android::JavaValue(std::int32_t{c.id}));
        EXPECT_EQ(Logged(text), c.wrong);
    }
}

// The kind comes from the store name, in lower case, and the number from what goes with it. In
// oppovivo3 the first name wins, and since vivo3 is not a number the answer is (1, 0). Spaces
// around the number and a minus sign are accepted. A number too large for an int gives 0, and an
// unknown name such as apple1 gives (0, 0) despite its digit.
TEST_F(AppInfoTest, TheStoreChannelReadsAsKindAndNumber) {
    const struct {
        const char* channel;
        int kind;
        int number;
    } cases[] = {
        {"vivo12", 2, 12}, {"xiaomi_a", 3, 0}, {"oppovivo3", 1, 0}, {"HUAWEI", 0, 0}, {"huawei", 4, 0},
        {"google-7", 5, -7}, {"toutiao 42 ", 6, 42}, {"vivo12vivo", 2, 12}, {"", 0, 0}, {"apple1", 0, 0},
        {"oppo99999999999", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        app.Profile().SetFact("getAppChannel", c.channel);
        EXPECT_EQ(info->GetAppChannel_Override(), std::make_pair(c.kind, c.number));
    }
    // Left by the case with empty text, which is logged besides answering (0, 0).
    EXPECT_TRUE(Logged("AppInfo:APPChannel为空"));
}

TEST_F(AppInfoTest, TheOnlineCountryCodeFallsBackToTheDevicesOwnAndCallsBackEachTime) {
    app.Profile().SetFact("getOsCountryCode", "CN");
    std::vector<std::string> codes;
    // One registration is called twice: first with the device's own code, then again when the
    // platform sends an online one. The lambda captures codes by reference, so the list has to
    // outlive both calls.
    info->GetOnlineOsCountryCode_Override([&](const std::string& code) { codes.push_back(code); });
    player.Step();
    EXPECT_EQ(codes, std::vector<std::string>{"CN"}) << "the profile has no online code";
    EXPECT_TRUE(Logged("AppInfo:通过在线参数获取的设备地区为null，调用本地的："));
    app.Send("OnlineIsoCountryCodeCallback", R"({"result":"US"})");
    player.Step();
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(codes, (std::vector<std::string>{"CN", "US"}));
}

TEST_F(AppInfoTest, TheChannelRecordIsAskedOnceAndKept) {
    app.Profile().SetFact("getChannelInfoStatic", nlohmann::json{{"chnlAzb", "g"}, {"chnlAb", "gp"}, {"chnlCountry", "US"}});
    const Sdk::ChannelInfo& first = info->GetChannelInfoStatic_Override();
    EXPECT_EQ(first.chnlAzb, "g");
    EXPECT_EQ(first.chnlAb, "gp");
    // A member absent from the record reads as empty text.
    EXPECT_EQ(first.chnlFlag, "");
    EXPECT_EQ(first.chnlCountry, "US");
    // From here a second request would get text that cannot be parsed. The same address and a call
    // count of one show that the stored record is returned, so a later change on the platform is
    // not picked up.
    app.Profile().SetFact("getChannelInfoStatic", "not json");
    EXPECT_EQ(&info->GetChannelInfoStatic_Override(), &first);
    EXPECT_EQ(app.CallsOf("getChannelInfoStatic").size(), 1u);
}

} // namespace

namespace {

/// The other platform's SDK of native mini-game mode.
class MiniGameSdk : public Sdk::ISDK {
public:
    // This text appears in the log line written when the SDK is installed.
    std::string ToString() const override { return "MiniGameSdk"; }
    std::string GetVersionName() override { return "mini-9"; }
    // Returns the parameter behind a prefix, so the test can tell that the name was passed
    // through.
    std::string GetOnlineConfigParams(const std::string& param) override { return "mini:" + param; }
};

TEST_F(AppInfoTest, NativeMiniGameModeAsksTheInstalledSdkInsteadOfJava) {
    // Installing the SDK does not route calls to it by itself; the platform type set below decides
    // that.
    Sdk::ROZOVAZadezev::Instance()->OtherPlatformSdk(std::make_shared<MiniGameSdk>());
    EXPECT_TRUE(Logged("设置其他渠道SDK：MiniGameSdk"));
    app.ClearCalls();
    GameFramework::AppSetting::EPlatformType = GameFramework::EReleasePlatform::RPWebGL_DY;
    EXPECT_EQ(AppInfoManager::GetVersionName(), "mini-9");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("EnShare"), "mini:EnShare");
    // MiniGameSdk does not override this query, so the answer is the base class's empty one and
    // the call does not fall back to Java.
    EXPECT_EQ(AppInfoManager::GetDeviceId(), "") << "what the installed SDK does not offer is empty";
    EXPECT_TRUE(app.Calls().empty());
    // Without native mode the same hub calls Java.
    GameFramework::AppSetting::EPlatformType = GameFramework::EReleasePlatform::RPAndroid;
    // The other SDK is still installed, yet the call reaches Java, because the route is chosen at
    // the time of the call.
    AppInfoManager::GetVersionName();
    EXPECT_EQ(app.CallsOf("getVersionName").size(), 1u);
}

} // namespace
