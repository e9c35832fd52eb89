// The SDK hub: start-up (twice), the feature switches with their bound buttons, the video-button
// contract, the back key, the tester gesture and the answers the app sends to the hub.
#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/kernel/SdkServices.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/IZELVideoBtn.h"
#include "sdk/iap/IapManager.h"
#include "sdk/report/ReportManager.h"
#include "sdk/user/AppUserManager.h"
#include "framework/net/shared/VideoBtnManager.h"
#include "platform/crash/CrashReportAgent.h"
#include "tests/sdk/SdkTestSupport.h"

#include <map>

namespace {

using namespace sdktest;
using GameFramework::SDKExtension;
using GameFramework::SDKOpenFunction;
using Sdk::ROZOVAZadezev;

/// Input by frame: touches starting at heights (pixels from the bottom) and key presses.
class ScriptedInput : public engine::InputSource {
public:
    // Keys are the same frame numbers that Poll receives, so tests build them from
    // engine::Time::FrameCount(). A key already in the past is not polled again.
    std::map<int, engine::InputFrame> frames;
    engine::InputFrame Poll(int frame) override {
        // Uses find rather than operator[], so polling an unscripted frame yields empty input
        // without adding an entry to the map.
        auto it = frames.find(frame);
        return it == frames.end() ? engine::InputFrame{} : it->second;
    }
};

/// A rewarded-video button's state holder.
class VideoButton : public engine::Behaviour, public Sdk::IZELVideoBtn {
    ENGINE_TYPE("ROZOVAZadezevTest.VideoButton")

public:
    // Keeps the full sequence instead of the last value, which lets a test check both the order of
    // the changes and that none arrived.
    void SetButtonState(Sdk::BtnState state) override { states.push_back(state); }
    std::vector<Sdk::BtnState> states;
};

// Keeps its own shared pointer to the input source after handing it to the player, so a test can
// script further frames while the player is already running.
class HubTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Sdk::InstallFrameworkBridge();
        input = std::make_shared<ScriptedInput>();
        player.SetInputSource(input);
    }
    void TearDown() override {
        // The base teardown runs first, while the services are still installed. Clearing them
        // afterwards keeps one test's installation from reaching the next.
        SdkTest::TearDown();
        GameFramework::SdkServices::Install(nullptr);
    }
    engine::GameObject* NewButton(const char* name) {
        auto* go = engine::GameObject::Create(name);
        // The tests fire clicks through this component's onClick. Video state is not part of it: a
        // test that needs it adds a VideoButton as well.
        go->AddComponent<engine::Button>();
        return go;
    }
    /// Schedules a touch start at height `y` in the frame after the next `frame` frames.
    void TouchAt(int frame, float y) {
        engine::Touch touch;
        touch.position = {10.0f, y};
        touch.phase = engine::TouchPhase::Began;
        // The frame number is used as the map key unchanged, so callers add the current frame
        // count themselves. Touches given for the same frame pile up in that frame's list.
        input->frames[frame].touches.push_back(touch);
    }
    std::shared_ptr<ScriptedInput> input;
};

TEST_F(HubTest, StartingTwiceAddsEachManagerOnceAndOnlyReArmsReporting) {
    // The fact is true for the first start and false before the second. A second start that asked
    // the platform again would therefore turn the AdsVideo switch off.
    app.Profile().SetFact("isShowVideoStatic", true);
    StartSdk();
    ROZOVAZadezev* hub = ROZOVAZadezev::Instance();
    EXPECT_TRUE(hub->IsInstance());
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false));
    // Set to a value the second start has to undo, like CloseAdsTips below; both are expected to
    // be false again after InitSDK.
    Sdk::AdsManager::Instance()->IsOpenAdsRepory = true;

    app.Profile().SetFact("isShowVideoStatic", false);
    ROZOVAZadezev::CloseAdsTips = true;
    ROZOVAZadezev::InitSDK();

    engine::GameObject* go = hub->GetGameObject();
    EXPECT_EQ(go->GetComponents<Sdk::AdsManager>().size(), 1u);
    EXPECT_EQ(go->GetComponents<Sdk::AppInfoManager>().size(), 1u);
    EXPECT_EQ(go->GetComponents<ROZOVAZadezev>().size(), 1u);
    EXPECT_FALSE(Sdk::AdsManager::Instance()->IsOpenAdsRepory);
    EXPECT_FALSE(ROZOVAZadezev::CloseAdsTips);
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false)) << "the cache is left as it was";
    // Counts calls over the whole test: one platform call serves both IsOpen checks and both
    // starts.
    EXPECT_EQ(app.CallsOf("isShowVideoStatic").size(), 1u);
}

// The second argument of IsOpen asks for a refresh. The first read caches true, the platform then
// turns to false, and a plain read still answers true with one call made. The refreshing read
// makes the second call and answers false.
TEST_F(HubTest, ASwitchCrossesToThePlatformOnlyWhenNotCachedOrRefreshed) {
    StartSdk();
    app.Profile().SetFact("isInstallVersion", true);
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::InstallVersion, false));
    app.Profile().SetFact("isInstallVersion", false);
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::InstallVersion, false));
    EXPECT_EQ(app.CallsOf("isInstallVersion").size(), 1u);
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::InstallVersion, true));
    EXPECT_EQ(app.CallsOf("isInstallVersion").size(), 2u);
    // The log keeps both reads: the True line matches the first answer and the False line the
    // refreshed one.
    EXPECT_TRUE(Logged("InstallVersion==IsRefresh==True"));
    EXPECT_TRUE(Logged("InstallVersionAdd======True"));
    EXPECT_TRUE(Logged("InstallVersion======False"));
    // DesignMode is open when the platform answers 0; an unknown number stays closed.
    app.Profile().SetFact("getDesignModeStatic", 0);
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false));
    EXPECT_FALSE(SDKExtension::IsOpen(static_cast<SDKOpenFunction>(3), false));
}

TEST_F(HubTest, AButtonBoundInTheStartFrameIsShownButGetsNoClickAction) {
    app.Profile().SetFact("isShowVideoStatic", true);
    app.Profile().SetFact("isVideoReadyStatic", false);
    // Calls InitSDK directly and binds a button before any frame has run. The player.Step() below
    // ends the start frame, and only the button bound after it gets a click action.
    ROZOVAZadezev::InitSDK();
    auto* early = NewButton("EarlyVideo");
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {early});
    player.Step();
    auto* late = NewButton("LateVideo");
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {late});
    auto* hidden = NewButton("Share");
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, {hidden});

    EXPECT_TRUE(early->ActiveSelf());
    EXPECT_TRUE(late->ActiveSelf());
    // No fact was set for sharing, so its switch is closed and binding hides the button. The two
    // video buttons stay visible because their switch is open.
    EXPECT_FALSE(hidden->ActiveSelf());
    // With no video ready, a working click action would raise a toast. An empty toast list
    // therefore shows that the early button has no action.
    early->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(Toasts().empty());
    late->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_EQ(Toasts().size(), 1u) << "no video is ready";
    // Silences the "no video" toast, so the second click on the same button leaves the count at
    // one. The flag is static, and InitSDK sets it back to false.
    ROZOVAZadezev::CloseAdsTips = true;
    late->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(HubTest, VideoButtonsFollowTheReadinessOnlyWhileVideosAreOffered) {
    app.Profile().SetFact("isShowVideoStatic", false);
    StartSdk();
    ROZOVAZadezev* hub = ROZOVAZadezev::Instance();
    auto* closedButton = NewButton("Video");
    auto* closed = closedButton->AddComponent<VideoButton>();
    hub->BindFunctionBtn(SDKOpenFunction::AdsVideo, {closedButton}, {});
    // While the AdsVideo switch is closed the call stops early: no button state changes, the
    // platform is not asked for readiness, and nothing is logged about VideoIsReady.
    hub->ChangeVideoBtnState(true);
    EXPECT_TRUE(closed->states.empty());
    EXPECT_TRUE(app.CallsOf("isVideoReadyStatic").empty());
    EXPECT_FALSE(Logged("VideoIsReady"));

    // Opens the switch from the game side; the platform's fact is still false at this point.
    hub->SetSDKFunctionState(SDKOpenFunction::AdsVideo, true);
    auto* gone = NewButton("Gone");
    auto* kept = NewButton("Kept");
    auto* keptState = kept->AddComponent<VideoButton>();
    hub->BindFunctionBtn(SDKOpenFunction::AdsVideo, {gone, kept}, {});
    engine::Object::Destroy(gone);
    // The destroyed button needs a frame to go away before the state changes run. The hub must
    // then skip it and drop it from its list.
    player.Step();
    hub->ChangeVideoBtnState(false);
    hub->ChangeVideoBtnState(true);
    // Not ready maps to ActiveNotClick and ready to Active, in the order of the two calls above.
    EXPECT_EQ(keptState->states, (std::vector<Sdk::BtnState>{Sdk::BtnState::ActiveNotClick, Sdk::BtnState::Active}));
    // The button bound while the switch was closed is still listed, ahead of the later one.
    // Binding again adds to the list and does not replace it.
    EXPECT_EQ(hub->BoundButtons(SDKOpenFunction::AdsVideo), (std::vector<engine::GameObject*>{closedButton, kept}));
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false));
}

TEST_F(HubTest, TheBackKeySendsItsMessageAndAsksForTheExitDialogUnlessIgnored) {
    StartSdk();
    Listen("AndroidBackKey");
    // The key must lie in a frame that has not been polled yet. The press is scripted both as an
    // event and as a held key, as a real press would appear.
    const int frame = engine::Time::FrameCount() + 1;
    input->frames[frame].keyEvents.push_back({engine::KeyCode::Escape, true});
    input->frames[frame].keysHeld.push_back(engine::KeyCode::Escape);
    player.Run(2);
    EXPECT_EQ(MessagesNamed("AndroidBackKey").size(), 1u);
    EXPECT_EQ(app.CallsOf("showExitDialog").size(), 1u);

    ROZOVAZadezev::Instance()->IsIgnoreBackKey(true);
    const int next = engine::Time::FrameCount() + 1;
    input->frames[next].keyEvents.push_back({engine::KeyCode::Escape, true});
    input->frames[next].keysHeld.push_back(engine::KeyCode::Escape);
    player.Run(2);
    // The counts run on from the first half, so staying at one means the ignored press sent no
    // message and asked for no dialog.
    EXPECT_EQ(MessagesNamed("AndroidBackKey").size(), 1u);
    EXPECT_EQ(app.CallsOf("showExitDialog").size(), 1u);
}

TEST_F(HubTest, FiveQuickEdgeTouchesSwitchTheTesterModeOn) {
    // Heights are measured from the bottom, so this point lies 50 pixels below the top edge,
    // inside the upper band.
    const float top = static_cast<float>(engine::Screen::Height()) - 50.0f;
    // Five touches in the edge bands within about a second make one trigger, and the two bands
    // count together. A touch at 600 does not count. Touches at frames 1 to 80 are too far apart.
    // Ten quick touches give two triggers rather than six, so counting starts afresh after each
    // fifth touch.
    const struct {
        const char* what;
        std::vector<std::pair<int, float>> touches;  // (frames from now, height)
        int triggers;
    } cases[] = {
        {"five in one second, mixing the bands", {{1, 20}, {5, top}, {9, 30}, {13, top}, {17, 50}}, 1},
        {"four at the bottom, then one in the middle", {{1, 20}, {5, 20}, {9, 20}, {13, 20}, {17, 600}}, 0},
        {"five spread over more than a second", {{1, 20}, {20, 20}, {40, 20}, {60, 20}, {80, 20}}, 0},
        {"ten quick ones trigger twice", {{1, 20}, {3, 20}, {5, 20}, {7, 20}, {9, 20}, {11, 20}, {13, 20}, {15, 20}, {17, 20}, {19, 20}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartSdk();
        Listen("AppChangeTestMode");
        player.Run(70);  // a fresh one-second window
        messages.clear();
        const int now = engine::Time::FrameCount();
        for (const auto& [frame, y] : c.touches) TouchAt(now + frame, y);
        // Long enough to pass the latest scripted touch, 80 frames from now.
        player.Run(100);
        EXPECT_EQ(MessagesNamed("AppChangeTestMode").size(), static_cast<std::size_t>(c.triggers));
        for (const auto& m : MessagesNamed("AppChangeTestMode")) EXPECT_EQ(m.args, std::vector<std::string>{"1"});
        // Each case starts its own hub and registers its own listener. Without the shutdown, the
        // extra frame and ClearEvent, a later case could count messages through an earlier case's
        // listener. The script is emptied for the same reason.
        ROZOVAZadezev::Shutdown();
        player.Step();
        GameFramework::MsgDispatcher::ClearEvent();
        input->frames.clear();
    }
}

// Case and surrounding spaces are ignored, and a JSON boolean works like the word. Other words, a
// missing key and text that is not JSON all count as false.
TEST_F(HubTest, TheConsentAnswerSetsItsSwitchFromABooleanWord) {
    const struct {
        const char* answer;
        bool inEea;
    } cases[] = {
        {R"({"result":"true"})", true}, {R"({"result":" TRUE "})", true}, {R"({"result":true})", true},
        {R"({"result":"false"})", false}, {R"({"result":"yes"})", false}, {"{}", false}, {"not json", false},
    };
    StartSdk();
    ROZOVAZadezev* hub = ROZOVAZadezev::Instance();
    auto* button = NewButton("Consent");
    hub->BindFunctionBtn(SDKOpenFunction::GDPRUser, {button}, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        app.Send("isRequestLocationInEeaOrUnknownCallback", c.answer);
        player.Step();
        // Read without a refresh, so the value comes from the answer itself. The button was bound
        // before the answers arrived and still follows each one.
        EXPECT_EQ(SDKExtension::IsOpen(SDKOpenFunction::GDPRUser, false), c.inEea);
        EXPECT_EQ(button->ActiveSelf(), c.inEea);
        EXPECT_TRUE(Logged(std::string("收到SDK发送的GDPR消息：") + (c.inEea ? "True" : "False")));
    }
}

TEST_F(HubTest, TheBackAnswerAndTheStartGameAnswerReachTheirCallbacks) {
    StartSdk();
    ROZOVAZadezev* hub = ROZOVAZadezev::Instance();
    std::vector<std::string> codes;
    std::vector<std::string> games;
    hub->AddBackPressed([&](const std::string& code) { codes.push_back(code); });
    // Arrives before a callback is registered, so it is only logged. It is not kept for later
    // either: the final list holds a single Arena.
    app.Send("showVexaGame", R"({"gameName":"Arena"})");
    player.Step();
    EXPECT_TRUE(Logged("没有启动游戏的回调"));
    hub->AdddStartGameAction([&](const std::string& name) { games.push_back(name); });
    // Only the first answer carries a usable code. The empty code and the array do not reach the
    // callback.
    for (const char* answer : {R"({"code":"7"})", R"({"code":""})", "[1]"}) app.Send("onBackPressedCallback", answer);
    app.Send("showVexaGame", R"({"gameName":"Arena"})");
    app.Send("showVexaGame", "{");
    player.Step();
    EXPECT_EQ(codes, std::vector<std::string>{"7"});
    EXPECT_TRUE(Logged("callback data invalid"));
    // Unlike the back answer, a broken start-game answer still reaches its callback, with an empty
    // name. Callbacks must accept "".
    EXPECT_EQ(games, (std::vector<std::string>{"Arena", ""}));
}

TEST_F(HubTest, ShuttingDownLetsTheNextStartBuildAFreshHub) {
    StartSdk();
    ROZOVAZadezev::Shutdown();
    // The managers are gone only after this frame, so Instance() is checked after it, and the next
    // start follows it too.
    player.Step();
    EXPECT_EQ(Sdk::AdsManager::Instance(), nullptr);
    StartSdk();
    EXPECT_NE(ROZOVAZadezev::Instance(), nullptr);
    EXPECT_TRUE(ROZOVAZadezev::Instance()->IsInstance());
    EXPECT_NE(Sdk::AdsManager::Instance(), nullptr);
}

} // namespace

namespace {

// The first start puts all six managers on the hub object, in order and by their registered
// names, turns the crash-report handler on and marks the video-button table to be read again.
TEST_F(HubTest, TheFirstStartAddsEveryManagerByItsRegisteredName) {
    // Fills the table before the start, so the IsLoaded check further down sees the effect of the
    // start and not a table that was never set.
    GameFramework::VideoBtnManager::SetVideoBtnData({});
    StartSdk();
    EXPECT_TRUE(platform::crash::CrashReportAgent::IsExceptionHandlerEnabled());
    engine::GameObject* go = ROZOVAZadezev::Instance()->GetGameObject();
    std::vector<std::string> types;
    // rfind with position 0 is a prefix test. It leaves out components whose type name does not
    // start with "Sdk.", while the vector keeps the order of addition, hub first.
    for (const auto& component : go->GetAllComponents())
        if (component->GetTypeName().rfind("Sdk.", 0) == 0) types.emplace_back(component->GetTypeName());
    EXPECT_EQ(types, (std::vector<std::string>{"Sdk.ROZOVAZadezev", "Sdk.AdsManager", "Sdk.IapManager", "Sdk.ReportManager",
                                               "Sdk.AppInfoManager", "Sdk.AppUserManager", "Sdk.SDKToolManager"}));
    // Each static Instance() must be the very component on the hub object, not a second copy
    // living elsewhere.
    EXPECT_EQ(Sdk::AdsManager::Instance(), go->GetComponent<Sdk::AdsManager>());
    EXPECT_EQ(Sdk::IapManager::Instance(), go->GetComponent<Sdk::IapManager>());
    EXPECT_EQ(Sdk::ReportManager::Instance(), go->GetComponent<Sdk::ReportManager>());
    EXPECT_EQ(Sdk::AppInfoManager::Instance(), go->GetComponent<Sdk::AppInfoManager>());
    EXPECT_EQ(Sdk::AppUserManager::Instance(), go->GetComponent<Sdk::AppUserManager>());
    EXPECT_EQ(Sdk::SDKToolManager::Instance(), go->GetComponent<Sdk::SDKToolManager>());
    EXPECT_FALSE(GameFramework::VideoBtnManager::IsLoaded());

    // A name the registry does not know is named in an error and adds nothing.
    EXPECT_FALSE(ROZOVAZadezev::Instance()->AddManager("Sdk.NoSuchManager"));
    EXPECT_TRUE(Logged("SDK组件类型未注册，未能添加：Sdk.NoSuchManager"));
    // Adding a manager that is already present reports success but adds no second component, which
    // is what lets a start be repeated.
    EXPECT_TRUE(ROZOVAZadezev::Instance()->AddManager("Sdk.AdsManager"));
    EXPECT_EQ(go->GetComponents<Sdk::AdsManager>().size(), 1u);

    // A later start marks the table again too.
    GameFramework::VideoBtnManager::SetVideoBtnData({});
    ROZOVAZadezev::InitSDK();
    EXPECT_FALSE(GameFramework::VideoBtnManager::IsLoaded());
}

} // namespace

namespace {

// Shared by two tests. In the click test the method is the operation a click runs, not the
// question behind the switch.
struct SwitchCase {
    SDKOpenFunction function;
    const char* method;  // the Java method its manager asks
};

// Each switch is decided by its manager, which asks its own Java method once per refresh.
TEST_F(HubTest, EachSwitchAsksTheJavaMethodOfItsManager) {
    StartSdk();
    const std::vector<SwitchCase> cases{
        {SDKOpenFunction::InstallVersion, "isInstallVersion"},
        {SDKOpenFunction::FirstStartVer, "isFirstStartVer"},
        {SDKOpenFunction::IsWifi, "isWifi"},
        {SDKOpenFunction::ShowMoreGameStatic, "showMoreGameStatic"},
        {SDKOpenFunction::AdsVideo, "isShowVideoStatic"},
        {SDKOpenFunction::DesignMode, "getDesignModeStatic"},
        {SDKOpenFunction::ShowShare, "isShowShare"},
        {SDKOpenFunction::ShowLogin, "showLogin"},
        {SDKOpenFunction::ShowFeedback, "isShowFeedback"},
        {SDKOpenFunction::GDPRUser, "isRequestLocationInEeaOrUnknownStatic"},
        {SDKOpenFunction::ShowPolicy, "isShowPolicy"},
        {SDKOpenFunction::ShowUserProtocol, "isShowPolicy"},
        {SDKOpenFunction::ShowRealName, "isShowRealNameRegistration"},
        {SDKOpenFunction::ShowContactInfo, "isShowContactInformation"},
        {SDKOpenFunction::VideoIsReady, "isVideoReadyStatic"},
        {SDKOpenFunction::ShowEvaluate, "isShowEvaluate"},
        {SDKOpenFunction::ShowGameBanHao, "getGameBanHaoType"},
        {SDKOpenFunction::isSupportIap, "isSupportPayStatic"},
        {SDKOpenFunction::isNeedResotre, "isNeedResotreStatic"},
        {SDKOpenFunction::ShowOppoGameCenter, "canShowOppoGameCenterStatic"},
        {SDKOpenFunction::DrawVideo, "getDrawVideoButtonStatusStatic"},
        {SDKOpenFunction::PrivacyRecall, "showPrivacyRecallStatic"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.method);
        // Compares with the count just before the call, because earlier calls may have used the
        // same method: ShowPolicy and ShowUserProtocol both ask isShowPolicy. The refresh argument
        // forces the call even when a value is cached.
        const std::size_t before = app.CallsOf(c.method).size();
        SDKExtension::IsOpen(c.function, true);
        EXPECT_EQ(app.CallsOf(c.method).size(), before + 1);
    }
    // This line is logged when a Java error ends an SDK operation, so its absence shows that no
    // question in the table failed.
    EXPECT_FALSE(Logged("SDK操作异常结束："));
}

// A button bound to a switch with a click action runs its manager's operation when clicked.
TEST_F(HubTest, EachClickActionReachesItsManager) {
    StartSdk();
    const std::vector<SwitchCase> cases{
        {SDKOpenFunction::ShowLogin, "loginComStatic"},
        {SDKOpenFunction::ShowFeedback, "showFeedback"},
        {SDKOpenFunction::GDPRUser, "showGDPRDialogStatic"},
        {SDKOpenFunction::ShowPolicy, "gotoPrivacyPolicyStatic"},
        {SDKOpenFunction::ShowUserProtocol, "gotoTermsServiceStatic"},
        {SDKOpenFunction::ShowGameBanHao, "showGameBanHao"},
        {SDKOpenFunction::isNeedResotre, "startRestoreStatic"},
        {SDKOpenFunction::ShowOppoGameCenter, "openOppoGameCenterStatic"},
        {SDKOpenFunction::DrawVideo, "showDrawVideoStatic"},
        {SDKOpenFunction::PrivacyRecall, "openPrivacyRecallActStatic"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.method);
        auto* button = NewButton(c.method);
        // Binding works here because StartSdk has already taken the hub past its start frame; a
        // button bound during that frame would get no click action.
        SDKExtension::BindFunctionBtn(c.function, {button});
        // Stops the test when the action is missing, since the click below would then do nothing
        // and the count would mislead.
        ASSERT_TRUE(ROZOVAZadezev::Instance()->HasClickAction(c.function));
        const std::size_t before = app.CallsOf(c.method).size();
        button->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(app.CallsOf(c.method).size(), before + 1);
    }
    // Sharing has an action that does nothing.
    EXPECT_TRUE(ROZOVAZadezev::Instance()->HasClickAction(SDKOpenFunction::ShowShare));
    EXPECT_FALSE(Logged("SDK操作异常结束："));
}

} // namespace

namespace {

// Whatever the hub object's components take, the phone side can send (and a journey's
// `device answer` step with it).
TEST_F(HubTest, ThePhoneCanSendEveryAnswerTheHubObjectTakes) {
    StartSdk();
    auto& registry = engine::TypeRegistry::Instance();
    // Collected from the type registry at run time, so a handler added to a manager later is
    // covered without editing this test. Components whose type is not registered are skipped.
    std::vector<std::string> taken;
    for (const auto& component : ROZOVAZadezev::Instance()->GetGameObject()->GetAllComponents())
        if (const engine::TypeInfo* type = registry.Find(component->GetTypeName()))
            for (const auto& [method, handler] : type->messages) taken.push_back(method);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(taken.empty());
    for (const std::string& method : taken) EXPECT_TRUE(platform::android::AndroidApp::IsAnswer(method)) << method;

    Listen("GF_ApplicationWillResignActive");
    // Follows one answer the whole way, from the phone through the hub object to the dispatched
    // message, which must arrive exactly once.
    app.Send("applicationWillResignActive", "{}");
    player.Run(2);
    EXPECT_EQ(MessagesNamed("GF_ApplicationWillResignActive").size(), 1u);
}

} // namespace
