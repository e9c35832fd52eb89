// The tools component on the hub object: creation, the tester gate, the answers of the general
// tools, test-domain mode, CDN paths, the asset-pack table and downloads, launch extras.
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/ui/LangModule.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/hub/DomainIsolationMgr.h"
#include "sdk/tools/SDKToolManager.h"
#include "tests/sdk/SdkTestSupport.h"

#include <fstream>

namespace {

using Sdk::SDKToolManager;
namespace fs = std::filesystem;

// Exercises the tools component against a simulated phone whose facts and online parameters a test
// sets up front. Start then launches the SDK layer, runs one frame and hands back the component.
// Answers come back in two ways: the phone delivers them over the next frames, or a test calls the
// callback method directly with a payload. Tests that loop over cases shut the hub down and step a
// frame before the next start. The event helper accepts a match on the id or anywhere in the
// event's text.
bool HasEvent(const platform::android::AndroidApp& app, std::string_view id) {
    for (const auto& e : app.Events())
        if (e.id == id || e.text.find(std::string(id)) != std::string::npos) return true;
    return false;
}

// Leaves the SDK unstarted after SetUp, so a test can still write files, facts and parameters that
// the start will read.
class ToolsTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Sdk::InstallFrameworkBridge();
        GameFramework::UserDataPrefs::Reset();
        GameFramework::UserDataPrefs::OnInit();
    }
    void TearDown() override {
        // The settings-page test switches this static flag off, so it goes back to true for the
        // tests that follow.
        GameFramework::LangModule::IsChinaPhone = true;
        GameFramework::UserDataPrefs::Reset();
        SdkTest::TearDown();
        GameFramework::SdkServices::Install(nullptr);
    }
    /// Starts the SDK layer as a release (or debug) build and lets the tools' first frame run.
    SDKToolManager& Start(bool debugBuild) {
        // Has to precede StartSdk, as the component takes its debug flag from this fact during the
        // start.
        app.Profile().SetFact("isDebugVersion", debugBuild);
        StartSdk();
        // The debug-build toast appears in the component's first frame, so without this step it
        // would be missing.
        player.Step();
        SDKToolManager* tools = SDKToolManager::Instance();
        EXPECT_NE(tools, nullptr);
        return *tools;
    }
    void WriteStreaming(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the caller starts the SDK. An existing file of that name is replaced.
        std::ofstream(fs::path(engine::Application::StreamingAssetsFolder()) / name) << text;
    }
};

TEST_F(ToolsTest, TheHubObjectCarriesTheToolsAndTheirAnswersReachThem) {
    // Nothing creates the component before the SDK starts, so callers have to allow for null until
    // then.
    EXPECT_EQ(SDKToolManager::Instance(), nullptr);
    SDKToolManager& tools = Start(false);
    ASSERT_NE(tools.GetGameObject(), nullptr);
    EXPECT_EQ(tools.GetGameObject()->GetName(), "ROZOVAZadezev");
    EXPECT_FALSE(tools.IsDebugVer);
    // The double negative asks for a release version, matching the false passed to Start.
    EXPECT_FALSE(GameFramework::GlobalData::IsReleaseVersion() == false);
    // Sent as the platform would send it, by method name; the two frames give the message time to
    // reach the component on the hub object.
    app.Send("checkTestModeCallback", R"({"code":"1"})");
    player.Run(2);
    EXPECT_TRUE(tools.IntranetResult);
    EXPECT_TRUE(tools.IsIntranetCheckOver);
    EXPECT_TRUE(Logged("获取内网情况："));
}

TEST_F(ToolsTest, ADebugBuildWarnsAtItsFirstFrameAndASwitchedOffSdkCountsAsDebug) {
    Start(true);
    EXPECT_TRUE(SDKToolManager::Instance()->IsDebugVer);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"请注意，这个包是测试包！！！！"});
    // The first hub has to be gone before a second start; the extra frame lets the shutdown
    // finish.
    Sdk::ROZOVAZadezev::Shutdown();
    player.Step();
    // Clears the first start's traffic, so the empty call list at the end covers the whole
    // switched-off run, its StartSdk included.
    app.ClearCalls();
    GameFramework::AppSetting::IsIgnoreSDK = true;
    StartSdk();
    EXPECT_TRUE(SDKToolManager::Instance()->IsDebugVer);
    EXPECT_EQ(SDKToolManager::GetServerTimeStatic(), 0);
    EXPECT_EQ(SDKToolManager::PlayEffect("a", false, 1, 0, 1), 0);
    EXPECT_TRUE(app.Calls().empty());
}

// With no parameter the device decides. With one, the parameter decides alone: 1 opens the gate
// even on other devices, while 2 or a text that is not a number closes it even on a test device.
TEST_F(ToolsTest, TheTesterGateAnswersOnlyAfterThePlatformAndTheOnlineParameterOverridesIt) {
    const struct {
        const char* name;
        std::optional<int> code;
        std::optional<std::string> param;
        bool expected;
        const char* toast;
    } cases[] = {
        {"test device, no parameter", 1, std::nullopt, true, "警告：正式包开启GM模块"},
        {"other device, parameter 1", 0, "1", true, "警告！，GM在线参数为1"},
        {"test device, parameter not a number", 1, "abc", false, nullptr},
        {"other device, no parameter", 0, std::nullopt, false, nullptr},
        {"test device, parameter 2", 1, "2", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the facts and parameters of the previous case; the parameter abc would otherwise
        // still be there for the case without one.
        app.Reset();
        if (c.code) app.Profile().SetFact("checkTestModeStatic", *c.code);
        if (c.param) app.Profile().SetOnlineParam("gm_tool_param", *c.param);
        SDKToolManager& tools = Start(false);
        app.ClearCalls();
        engine::Task<bool> gate = tools.IsCanShowGM();
        // The request stays pending even when the parameter alone would settle it, because the
        // platform's answer is awaited first.
        EXPECT_FALSE(gate.IsCompleted());
        EXPECT_EQ(app.CallsOf("checkTestModeStatic").size(), 1u);
        player.Run(3);
        ASSERT_TRUE(gate.IsCompleted());
        EXPECT_EQ(gate.Result(), c.expected);
        if (c.toast) {
            EXPECT_EQ(Toasts().back(), c.toast);
        }
        // The event depends on the device and not on the outcome: it is sent for a test device
        // even where the parameter refuses the gate.
        if (c.code == 1) {
            EXPECT_TRUE(HasEvent(app, "gmtool_showlog"));
        }
        // Each case needs a new component, so the old hub is shut down and given a frame before
        // the next Start.
        Sdk::ROZOVAZadezev::Shutdown();
        player.Step();
    }
}

TEST_F(ToolsTest, OverlappingGateRequestsEndTogetherAndADebugBuildPassesAtOnce) {
    SDKToolManager& tools = Start(false);
    engine::Task<bool> first = tools.IsCanShowGM();
    // The second request joins the pending one, and a single platform answer completes both tasks.
    engine::Task<bool> second = tools.IsCanShowGM();
    // An answer without "code" refuses both.
    tools.checkTestModeCallback("{}");
    player.Step();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    // With the debug flag on, the task is already completed when it is returned, so no platform
    // answer and no frame are needed.
    tools.IsDebugVer = true;
    engine::Task<bool> debug = tools.IsCanShowGM();
    EXPECT_TRUE(debug.IsCompleted());
    EXPECT_TRUE(debug.Result());
}

TEST_F(ToolsTest, ToolsWithRulesOfTheirOwn) {
    Start(true);
    app.Profile().SetFact("getServerTimeByServerTimeZoneStatic", std::int64_t{1700000000000});
    // The platform's value is moved back by eight hours: 1700000000000 - 28800000 = 1699971200000
    // milliseconds.
    EXPECT_EQ(SDKToolManager::GetServerTimeByServerTimeZone(), 1699971200000);
    app.Profile().SetFact("getServerTimeByServerTimeZoneStatic", 0);
    // Zero is passed through as it is; subtracting the eight hours would give a negative time.
    EXPECT_EQ(SDKToolManager::GetServerTimeByServerTimeZone(), 0);

    // The player's vibration setting is checked before the phone is called, so 0 suppresses the
    // call altogether.
    GameFramework::GlobalData::Vibration(0);
    SDKToolManager::VibrateStatic_Override(100, 2);
    EXPECT_TRUE(app.CallsOf("vibrateStatic").empty());
    GameFramework::GlobalData::Vibration(1);
    SDKToolManager::VibrateStatic_Override(100, 2);
    EXPECT_EQ(app.CallsOf("vibrateStatic").size(), 1u);
    EXPECT_TRUE(Logged("调用安卓vibrateStatic: milliseconds[100]shakeLevel[2]"));
    GameFramework::GlobalData::Vibration(0);

    // An empty title is replaced by a default Chinese one while IsChinaPhone is true. With the
    // flag off, the same call hands the empty title to the phone unchanged.
    SDKToolManager::StartSettingStatic_M("");
    GameFramework::LangModule::IsChinaPhone = false;
    SDKToolManager::StartSettingStatic_M("");
    const auto pages = app.CallsOf("startSettingStatic");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(std::get<std::string>(pages[0].args[0]), "更多设置");
    EXPECT_EQ(std::get<std::string>(pages[1].args[0]), "");

    SDKToolManager::VexGameStart_Override();
    EXPECT_EQ(app.CallsOf("vexGameStart").size(), 1u);
    SDKToolManager::CopyMsgToClipboard("code-7");
    EXPECT_EQ(SDKToolManager::GetClipboardMsg(), "code-7");
}

// The value of result is JSON text inside JSON, so the payload is parsed twice. A failure at
// either level, or a flag that is not a boolean, gives a refusal and a warning; a readable refusal
// gives no warning.
TEST_F(ToolsTest, TheExternalTextCheckIsOkOnlyForCode200WithItsFlag) {
    SDKToolManager& tools = Start(true);
    const struct {
        const char* name;
        std::string payload;
        bool ok;
        bool warned;
    } cases[] = {
        {"200 and flag", R"({"result":"{\"code\":\"200\",\"msg\":\"\",\"data\":{\"levelFlag\":true}}"})", true, false},
        {"200 without flag", R"({"result":"{\"code\":\"200\",\"data\":{\"levelFlag\":false}}"})", false, false},
        {"other code with flag", R"({"result":"{\"code\":\"500\",\"data\":{\"levelFlag\":true}}"})", false, false},
        {"result not JSON", R"({"result":"oops"})", false, true},
        {"no result", R"({})", false, true},
        {"payload not JSON", "oops", false, true},
        {"flag of the wrong type", R"({"result":"{\"code\":\"200\",\"data\":{\"levelFlag\":\"yes\"}}"})", false, true},
    };
    std::vector<bool> seen;
    // Registered once and then answered by all the payloads in the loop, so the receiver has to
    // stay in place after its first answer.
    tools.CheckThirdSensitiveInfo_M("text", [&](const Sdk::CheckSensitiveReult& r) { seen.push_back(r.IsOk); }, 1, "scene");
    const auto call = app.CallsOf("checkThirdSensitiveInfoStatic");
    ASSERT_EQ(call.size(), 1u);
    // The phone's argument order differs from the method's: the number comes first and the text
    // second.
    EXPECT_EQ(std::get<std::int32_t>(call[0].args[0]), 1);
    EXPECT_EQ(std::get<std::string>(call[0].args[1]), "text");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        // Emptied for each payload, so the check further down proves exactly one answer per
        // callback and not just a correct last one.
        seen.clear();
        tools.checkThirdSensitiveInfoCallback(c.payload);
        EXPECT_EQ(seen, std::vector<bool>{c.ok});
        EXPECT_EQ(Logged("解析checkThirdSensitiveInfoCallback回调数据异常："), c.warned);
    }
}

TEST_F(ToolsTest, CameraQrAndFileAnswersReachTheirReceiversAndUnclaimedOnesAreDropped) {
    SDKToolManager& tools = Start(true);
    tools.showPhotoCameraAuthorizationCallback("{}");  // no receiver yet: dropped
    std::vector<std::pair<int, int>> camera;
    tools.ShowPhotoCameraAuthorizationStatic_Override(2, [&](int t, int r) { camera.emplace_back(t, r); });
    // Missing fields count as 0, giving the pair 0, 0. In the next payload the text 1 is read as a
    // number, while the unreadable x becomes 0.
    tools.showPhotoCameraAuthorizationCallback("{}");
    tools.showPhotoCameraAuthorizationCallback(R"({"type":"1","result":"x"})");
    EXPECT_EQ(camera, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));

    // The facts are what the simulated phone will answer. The answers arrive over later frames, so
    // qr and file are checked after the run.
    app.Profile().SetFact("createQRcodeAsyncStatic", "/tmp/qr.png");
    app.Profile().SetFact("fileSelectorStatic", "/sdcard/a.txt");
    std::string qr, file;
    tools.createQRcodeAsyncStatic_Override("hello", 10, 10, 1, [&](const std::string& p) { qr = p; });
    tools.FileSelector("txt", [&](const std::string& p) { file = p; });
    player.Run(3);
    EXPECT_EQ(qr, "/tmp/qr.png");
    EXPECT_EQ(file, "/sdcard/a.txt");
    EXPECT_TRUE(Logged("serverFileSelectorCallBack："));
}

// Value 2 in a release build turns the mode on and also raises a toast and an event, while 3 in a
// debug build is accepted silently. The empty value and 1 leave the mode off.
TEST_F(ToolsTest, TestDomainModeIsFlaggedInAReleaseBuildButStaysOn) {
    const struct {
        const char* value;
        bool release;
        bool active;
        bool flagged;
    } cases[] = {{"", true, false, false}, {"1", true, false, false}, {"2", true, true, true}, {"3", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        app.Reset();
        app.Profile().SetOnlineParam("NetDType", c.value);
        // Start takes a debug flag, hence the negation of release.
        SDKToolManager& tools = Start(!c.release);
        EXPECT_EQ(tools.IsActiveD, c.active);
        const auto toasts = Toasts();
        EXPECT_EQ(std::find(toasts.begin(), toasts.end(), "错误!，非法的域名获取模式") != toasts.end(), c.flagged);
        EXPECT_EQ(HasEvent(app, "GetDomain_illegal"), c.flagged);
        if (!c.active) {
            lines.clear();
            // With the mode off, the request yields an empty domain and a log line naming the
            // parameter to switch on; the default passed in is not returned.
            EXPECT_EQ(tools.GetGameBizDomainStatic_Override("Arena", 2, "default"), "");
            EXPECT_TRUE(Logged("要获取测试域名，请打开[NetDType]在线参数"));
        }
        Sdk::ROZOVAZadezev::Shutdown();
        player.Step();
    }
}

TEST_F(ToolsTest, ReleaseDomainsComeFromThePlatformAndCdnPathsFromTheRegionKey) {
    app.Profile().SetFact("getGameBizDomainStatic", {{"Arena/default", "api.arena.example"}});
    app.Profile().SetFact("getGameCDNDomainStatic", {{"cdn-xjp", "https://xjp.example"}, {"cdn-hz", "https://hz.example"}, {"tavoroapposs", "https://old.example"}});
    SDKToolManager& tools = Start(true);
    EXPECT_EQ(tools.GetGameBizDomainStatic_Override("Arena", 1, "default"), "api.arena.example");
    // With no country code set, the old type resolves through cdn-xjp. Once the code is 100, the
    // same request resolves through tavoroapposs, so the region is read anew on each call.
    EXPECT_EQ(SDKToolManager::GetGameCDNDomainStatic_Override(Sdk::CdnType::Old), "https://xjp.example");
    app.Profile().SetFact("getLocaleCountryCode", 100);
    EXPECT_EQ(SDKToolManager::GetGameCDNDomainStatic_Override(Sdk::CdnType::Old), "https://old.example");
    EXPECT_EQ(SDKToolManager::GetGameCDNDomainStatic_Override(Sdk::CdnType::New), "https://hz.example");
    // A value outside the enum gives no result at all, which callers can tell from an empty
    // address.
    EXPECT_EQ(SDKToolManager::GetGameCDNDomainStatic_Override(static_cast<Sdk::CdnType>(5)), std::nullopt);
    // The game name becomes a segment of the path. It is a static setting, so the test clears it
    // again at the end.
    GameFramework::AppSetting::MineGameName = "Arena";
    EXPECT_EQ(SDKToolManager::GetGameNewCDNDomainByTeam(GameFramework::TeamType::Team5), "https://hz.example/ziz-az/Test/Arena/Android");
    EXPECT_TRUE(Logged("获取的CDN地址：https://hz.example/ziz-az/Test/Arena/Android"));
    GameFramework::AppSetting::MineGameName.clear();
}

// Of the four rows two survive: the second ball row loses to the first and is logged, and the row
// whose index is text is skipped and logged without ending the read.
TEST_F(ToolsTest, TheAssetPackTableIsReadOnceWithTheFirstRowOfANameAndBadRowsSkipped) {
    WriteStreaming("GADConfig", R"([{"GameIndex":1,"GameName":"ball","GPAssetPackType":3,"GPAssetPackName":"pack_ball"},)"
                                R"({"GameIndex":2,"GameName":"ball","GPAssetPackType":1,"GPAssetPackName":"other"},)"
                                R"({"GameIndex":"x","GameName":"bad"},)"
                                R"({"GameIndex":3,"GameName":"cube","GPAssetPackType":0,"GPAssetPackName":""}])");
    SDKToolManager& tools = Start(true);
    // The table is loaded over several frames, so it is not asked for straight after the start.
    player.Run(3);
    ASSERT_TRUE(SDKToolManager::GameInfoReadOver());
    ASSERT_NE(tools.GameInfos(), nullptr);
    EXPECT_EQ(tools.GameInfos()->size(), 2u);
    EXPECT_EQ(tools.GetGameAssetType("ball"), GameFramework::GPAssetPackType::Ondemand);
    EXPECT_EQ(tools.GetGameAssetType("cube"), GameFramework::GPAssetPackType::Disable);
    // An unknown name gives the same answer as a row that says Disable, so this value does not
    // prove that a game is listed.
    EXPECT_EQ(tools.GetGameAssetType("none"), GameFramework::GPAssetPackType::Disable);
    EXPECT_TRUE(Logged("多玩法信息表中有重复的GameName=[ball]"));
    EXPECT_TRUE(Logged("多玩法信息表中的一行无法读取"));
    EXPECT_TRUE(Logged("加载玩法信息文件完成"));
}

TEST_F(ToolsTest, AMissingOrBrokenTableStillEndsTheReadWithNoTable) {
    // The empty text stands for no file at all. It has to come first, because nothing in the loop
    // deletes the file the second case writes.
    for (const char* text : {"", "not a list"}) {
        SCOPED_TRACE(text);
        // The read-over flag is static and true after the first case; left alone, it would let the
        // second pass without any read.
        SDKToolManager::ResetStatics();
        if (*text) WriteStreaming("GADConfig", text);
        SDKToolManager& tools = Start(true);
        player.Run(3);
        EXPECT_TRUE(SDKToolManager::GameInfoReadOver());
        EXPECT_EQ(tools.GameInfos(), nullptr);
        // Without a table the state is still answerable: 0, the same value as for a pack not yet
        // downloaded.
        EXPECT_EQ(tools.GetGameAssetState("ball"), 0);
        EXPECT_TRUE(Logged("GameInfo集合未null"));
        Sdk::ROZOVAZadezev::Shutdown();
        player.Step();
    }
}

// The states seen are 0 for absent, 2 while downloading and 1 once on the device, so they do not
// rise in step with the progress.
TEST_F(ToolsTest, AnAssetPackGoesFromAbsentThroughDownloadingToOnTheDevice) {
    WriteStreaming("GADConfig", R"([{"GameIndex":1,"GameName":"ball","GPAssetPackType":3,"GPAssetPackName":"pack_ball"}])");
    // The simulated download splits 300 into 3 steps, which gives the progress reports 100, 200
    // and 300.
    app.Profile().SetFact("downloadGoogleAsset", {{"ball", {{"totalSize", 300}, {"steps", 3}}}});
    SDKToolManager& tools = Start(true);
    player.Run(3);
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    std::vector<std::pair<std::string, int>> results;
    tools.AddDownloadGoogleAssetProgressEvent([&](const std::string&, std::int64_t d, std::int64_t t) { progress.emplace_back(d, t); });
    tools.AddDownloadGoogleAssetResultCallBack([&](const std::string& m, int code) { results.emplace_back(m, code); });
    EXPECT_EQ(tools.GetGameAssetState("ball"), 0);
    tools.DownGameAsset("ball");
    EXPECT_TRUE(Logged("开始下载[ball]资源"));
    EXPECT_EQ(tools.GetGameAssetState("ball"), 2);
    player.Run(3);
    EXPECT_EQ(progress, (std::vector<std::pair<std::int64_t, std::int64_t>>{{100, 300}, {200, 300}, {300, 300}}));
    EXPECT_EQ(results, (std::vector<std::pair<std::string, int>>{{"ball", 0}}));
    EXPECT_EQ(tools.GetGameAssetState("ball"), 1);
    // The name has to leave the set of running downloads once the result arrives.
    EXPECT_FALSE(tools.DowningGameAssets().contains("ball"));
    // A pack already on the device is logged and not fetched again.
    tools.DownGameAsset("ball");
    EXPECT_TRUE(Logged("本地拥有[ball]资源包,不进行重复下载"));

    // Both lists are emptied so the checks at the end see just the three hand-made callbacks.
    results.clear();
    progress.clear();
    // An error code that is not a number is reported as 2. The unreadable payload further down
    // also gives 2, with an empty name, so listeners still hear of the failure.
    tools.downloadGoogleAssetFailCallBack(R"({"moduleName":"ball","errorCode":"abc"})");
    // The total size is missing and counts as 0, so a listener computing a percentage has to allow
    // for a zero total.
    tools.downloadGoogleAssetScheduleCallBack(R"({"moduleName":"ball","downloadSize":"7"})");
    tools.downloadGoogleAssetFailCallBack("not json");
    EXPECT_EQ(results, (std::vector<std::pair<std::string, int>>{{"ball", 2}, {"", 2}}));
    EXPECT_EQ(progress, (std::vector<std::pair<std::int64_t, std::int64_t>>{{7, 0}}));
}

TEST_F(ToolsTest, LaunchExtrasBecomeNotifyParams) {
    Start(true);
    app.Profile().SetFact("getGlobeIntent", R"({"CM_TYPE":"1"})");
    Sdk::NotifyParams params = SDKToolManager::GetNotifyParams();
    EXPECT_EQ(params.CM_TYPE, "1");
    EXPECT_EQ(params.CM_ACTION, "");
    EXPECT_EQ(params.CM_DATAFIELD, "");
    // An unreadable extra gives a record with empty fields instead of failing.
    app.Profile().SetFact("getGlobeIntent", "not json");
    EXPECT_EQ(SDKToolManager::GetNotifyParams().CM_TYPE, "");
    // No permission fact is set, so the check reads 0 and goes on to request the permission.
    SDKToolManager::CheckAllowedUserNotification();
    EXPECT_TRUE(Logged("检查APP是否拥有消息权限结果=0"));
    EXPECT_TRUE(Logged("请求开启通知权限"));
}

// A file that cannot be played returns 0, yet the call still reaches the phone. Playing leaves no
// log line, unlike the volume and preload calls.
TEST_F(ToolsTest, TheSoundPoolPlaysThroughThePhoneWithoutPlayLogLines) {
    Start(true);
    EXPECT_EQ(SDKToolManager::PlayEffect("missing.ogg", false, 1, 0, 1), 0);
    EXPECT_EQ(app.CallsOf("playEffect").size(), 1u);
    EXPECT_FALSE(Logged("调用安卓playEffect"));
    SDKToolManager::SetEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(SDKToolManager::GetEffectsVolume(), 0.5f);
    EXPECT_TRUE(Logged("调用代理层getEffectsVolume: 结果为:[0.5]"));
    // The comma-separated list goes to the phone as one text, trailing comma included; it is not
    // split on this side.
    SDKToolManager::PreloadEffect("a.ogg,b.ogg,c.ogg,");
    EXPECT_TRUE(Logged("调用安卓preloadEffect: path[a.ogg,b.ogg,c.ogg,]"));
}

} // namespace
