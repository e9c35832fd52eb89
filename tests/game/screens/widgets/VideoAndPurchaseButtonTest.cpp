// The rewarded-video and purchase buttons on a running SDK layer whose phone plays videos and
// sells products: show reports, guards and cool-downs, the funnel events, result listeners,
// the free state, the price text and the buy on click.
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/app/Application.h"
#include "engine/player/Player.h"
#include "engine/ui/PointerEventData.h"
#include "framework/kernel/SdkServices.h"
#include "engine/ui/Text.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/net/shared/VideoBtnManager.h"
#include "framework/startup/RegisterTypes.h"
#include "game/screens/RegisterTypes.h"
#include "game/screens/widgets/IAPButton.h"
#include "game/screens/widgets/MVRVideoBtn.h"
#include "game/screens/widgets/ModelVideoBtn.h"
#include "framework/kernel/GlobalEventType.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "platform/android/AndroidApp.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/RegisterTypes.h"
#include "sdk/hub/Util.h"
#include "sdk/iap/IapManager.h"
#include "sdk/iap/IapNewProcedureBase.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/report/ReportManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace widgettest {
namespace {

using GameFramework::VideoBtnData;
using Proj_ylm::MVRVideoBtn;
using Proj_ylm::ModelVideoBtn;
using Proj_ylm::UIVideoBtn;
using Lines = std::vector<std::string>;

// The flag and show type decide how a button with this row appears: in SetUp, row 3 with flag 2
// and type 0 is the one whose buttons stay hidden until CheckCanShowVideo is called.
std::shared_ptr<VideoBtnData> Row(int id, int flag, int showType, std::string label) {
    auto row = std::make_shared<VideoBtnData>();
    row->id = id;
    row->VideFlag = flag;
    row->showType = showType;
    row->Video_param1 = "p1";
    row->ReportLable = std::move(label);
    return row;
}

class ButtonTest : public ::testing::Test {
protected:
    // The order matters: types are registered and the phone's answers are in place before the
    // bridge is installed and the SDK layer starts, and the rows are set before a test creates its
    // first button.
    void SetUp() override {
        engine::Debug::SetEcho(false);
        m_log = engine::Debug::AddListener([this](const std::string& t, engine::LogType) { lines.push_back(t); }, false);
        GameFramework::RegisterFrameworkTypes();
        Proj_ylm::RegisterScreensTypes();
        Sdk::RegisterTypes();
        GameFramework::AppSetting::Reset();
        GameFramework::AppSetting::MineGameName = "g1";
        app.Reset();
        app.Profile().SetFact("isShowVideoStatic", true);
        app.Profile().SetFact("isVideoReadyStatic", true);
        app.Profile().SetFact("getDesignModeStatic", 0);
        // A video plays for half a second before its result arrives, so a click followed by 30
        // frames has asked for a video but has no answer yet.
        app.Profile().SetDefaultVideo({"success", 0.5});
        Sdk::InstallFrameworkBridge();
        Sdk::ROZOVAZadezev::InitSDK();
        player.Step();
        GameFramework::VideoBtnManager::SetVideoBtnData({{1, Row(1, 0, 2, "PropVideo")}, {2, Row(2, 1, 1, "")}, {3, Row(3, 2, 0, "Skin")}});
        // The cool-down flags are static and shared by the buttons of a class, so one left set by
        // an earlier test would refuse the first click here.
        UIVideoBtn::isPlayCooling = false;
        ModelVideoBtn::isPlayCooling = false;
        // Calls made during start-up are dropped so that the tests count from zero.
        app.ClearCalls();
    }
    void TearDown() override {
        Sdk::ROZOVAZadezev::Shutdown();
        // One more frame lets the objects given up by Shutdown go before the services and rows
        // they may use are taken away.
        player.Step();
        GameFramework::SdkServices::Install(nullptr);
        GameFramework::VideoBtnManager::MarkUnloaded();
        GameFramework::MsgDispatcher::ClearEvent();
        GameFramework::AppSetting::Reset();
        app.Reset();
        engine::Debug::RemoveListener(m_log);
        engine::Debug::SetEcho(true);
        std::error_code ignored;
        // The parent of the data path is the test's whole folder, which also holds the persistent
        // data. The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(std::filesystem::path(player.Settings().dataPath).parent_path(), ignored);
    }

    // Creates a button of the given class for a row and runs two frames. The returned button may
    // already have hidden its object, as with id 9, which has no row.
    template <class T>
    T* Button(int id) {
        auto* go = engine::GameObject::Create("VideoButton" + std::to_string(id));
        // The object is inactive while the component is added, so the button first becomes active
        // with its videoID set; otherwise it would start up with the default id.
        go->SetActive(false);
        T* button = go->AddComponent<T>();
        button->videoID = id;
        go->SetActive(true);
        player.Run(2);
        return button;
    }
    // Counts play requests since the calls were last cleared. Funnel clears them too, so this has
    // to be read before Funnel.
    int Plays() const { return static_cast<int>(app.CallsOf("showVideoStatic").size()); }
    /// The new-style video events the phone received since the last read.
    Lines Funnel() {
        Lines out;
        for (const auto& call : app.CallsOf("onNewEvent")) {
            const std::string& id = std::get<std::string>(call.args.at(0));
            // rfind with position 0 matches at the start of the text alone, which makes it a
            // prefix test.
            if (id.rfind("video_", 0) == 0) out.push_back(id);
        }
        // This drops all recorded calls, play requests included, not just the events returned.
        app.ClearCalls();
        return out;
    }
    bool Logged(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }

    /// A data folder of the test's own, with the app's streaming assets in it.
    static engine::PlayerSettings Settings() {
        // The process id and test name keep test processes that run side by side out of each
        // other's folders. This runs while the fixture is being built, when the current test is
        // already known.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto folder = std::filesystem::temp_directory_path() / ("gf-widgets-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data" / "StreamingAssets");
        engine::PlayerSettings settings;
        settings.dataPath = (folder / "data").string();
        settings.persistentDataPath = (folder / "persistent").string();
        return settings;
    }

    // Declared first, the player is built before the other members and destroyed after them. The
    // log listener writes into lines, so TearDown has to remove it before lines goes.
    engine::Player player{Settings()};
    platform::android::AndroidApp& app = platform::android::AndroidApp::Instance();
    std::vector<std::string> lines;

private:
    int m_log = 0;
};

TEST_F(ButtonTest, VideoButtonClickTimesAndAnswers) {
    UIVideoBtn* ready = Button<UIVideoBtn>(1);
    UIVideoBtn* other = Button<UIVideoBtn>(2);
    ASSERT_EQ(ready->btnState, Sdk::BtnState::Active);
    // Puts the second button in the state without a ready video, whose clicks are reported to the
    // listener as false.
    other->SetButtonState(Sdk::BtnState::ActiveNotClick);
    std::vector<bool> clicks, results;
    ready->AddVideoBtnEvent([&](bool active) { clicks.push_back(active); });
    ready->AddVideoPlayCallBack([&](bool ok) { results.push_back(ok); });
    other->AddVideoBtnEvent([&](bool active) { clicks.push_back(active); });
    player.Run(90);  // the delayed shown/ready tracking has run
    // The shown and ready events are read and thrown away so that the first step sees click events
    // alone.
    Funnel();

    // The clicks and results are running totals over all steps, while plays and funnel cover one
    // step, because Funnel clears the calls at the end of each.
    struct Step {
        const char* name;
        UIVideoBtn* button;
        float before;        ///< unscaled seconds that pass before the click
        const char* answer;  ///< the phone's outcome of the video this click plays, if it plays one
        float after;         ///< seconds that pass after the click
        int plays;           ///< play requests the click made
        std::vector<bool> clicks, results;
        Lines funnel;
        const char* log;
    };
    // Counted from the first click, the second comes at 0.5 s and the other button's at 3 s; both
    // are refused, so the play cool-down is shared. The click at 5.5 s plays. The success listed
    // in the second step belongs to the first click's video, which ends during that step. A
    // refused click reaches no listener and sends no event.
    const Step steps[] = {
        {"first click plays", ready, 0, "success", 0.5f, 1, {true}, {}, {"video_click", "video_play"}, nullptr},
        {"0.5 s later: the play cool-down answers first", ready, 0, nullptr, 0.5f, 0, {true}, {true}, {"video_success"},
         "目前正处于视频播放CD中"},
        {"3 s after the play, another button: play cool-down", other, 2.0f, nullptr, 0, 0, {true}, {true}, {},
         "目前正处于视频播放CD中"},
        {"after the cool-down: a failed video", ready, 2.5f, "fail", 1.0f, 1, {true, true}, {true, false},
         {"video_click", "video_play", "video_fail"}, nullptr},
        {"no video ready: click report, no play", other, 6.0f, nullptr, 0.5f, 0, {true, true, false}, {true, false},
         {"video_click"}, nullptr},
        {"0.5 s later on that button: click guard", other, 0, nullptr, 0.5f, 0, {true, true, false}, {true, false}, {},
         "目前正处于视频点击CD中"},
    };
    for (const Step& s : steps) {
        lines.clear();
        // The player runs 60 frames to the second, so 2.5 s becomes 150 frames.
        player.Run(static_cast<int>(s.before * 60.0f));
        // An outcome is queued just for clicks that should play; one left unused would answer a
        // later video instead.
        if (s.answer) app.Profile().QueueVideo({s.answer, 0.5});
        engine::PointerEventData click;
        s.button->OnPointerClick(click);
        player.Run(static_cast<int>(s.after * 60.0f));
        EXPECT_EQ(Plays(), s.plays) << s.name;
        EXPECT_EQ(clicks, s.clicks) << s.name;
        EXPECT_EQ(results, s.results) << s.name;
        EXPECT_EQ(Funnel(), s.funnel) << s.name;
        // A null log means that nothing is checked, not that nothing was logged.
        if (s.log) {
            EXPECT_TRUE(Logged(s.log)) << s.name;
        }
    }
}

TEST_F(ButtonTest, ModelVideoButtonClickTimesAnswersAndReadinessNotices) {
    ModelVideoBtn* model = Button<ModelVideoBtn>(1);
    ASSERT_TRUE(model->GetGameObject()->ActiveSelf());
    ASSERT_EQ(model->btnState, Sdk::BtnState::Active);  // a video is ready at its first frame
    std::vector<bool> clicks, results;
    model->AddVideoBtnEvent([&](bool active) { clicks.push_back(active); });
    model->AddVideoPlayCallBack([&](bool ok) { results.push_back(ok); });
    player.Run(90);
    Funnel();
    // The UI buttons' play cool-down is theirs: it does not hold the model buttons back.
    UIVideoBtn::isPlayCooling = true;
    // A deadline far beyond the test's running time keeps the UI buttons' cool-down on throughout.
    UIVideoBtn::playCoolUntil = 1e9;
    // The notices used here are 0 for videos switched off, 1 for no video ready and 2 for ready.
    auto status = [](const char* text) {
        GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::VideoButtonStatus,
                                                  GameFramework::ObjectArray{std::string(text)});
    };

    struct Step {
        const char* name;
        const char* notice;  ///< the readiness notice before the click, if any
        float before;
        const char* answer;
        float after;
        int plays;
        std::vector<bool> clicks, results;
        Lines funnel;
        const char* log;
    };
    // The clicks fall at 0, 0.5, 5.5, 11.5, 12 and 13.5 s. The one at 12 s meets the click guard
    // set at 11.5 s, since the last play is then 6.5 s old; at 13.5 s the guard has run out. The
    // last step runs a full second, so its half-second video answers within the same step.
    const Step steps[] = {
        {"first click plays", nullptr, 0, "success", 0.5f, 1, {true}, {}, {"video_click", "video_play"}, nullptr},
        {"0.5 s later: the play cool-down answers first", nullptr, 0, nullptr, 0.5f, 0, {true}, {true}, {"video_success"},
         "目前正处于视频播放CD中"},
        {"after the cool-down: a failed video", nullptr, 4.5f, "fail", 1.0f, 1, {true, true}, {true, false},
         {"video_click", "video_play", "video_fail"}, nullptr},
        {"no video ready any more: click report, no play", "1", 5.0f, nullptr, 0.5f, 0, {true, true, false}, {true, false},
         {"video_click"}, nullptr},
        {"0.5 s later: the click guard", nullptr, 0, nullptr, 0.5f, 0, {true, true, false}, {true, false}, {},
         "目前正处于视频点击CD中"},
        {"ready again: plays", "2", 1.0f, "success", 1.0f, 1, {true, true, false, true}, {true, false, true},
         {"video_click", "video_play", "video_success"}, nullptr},
    };
    for (const Step& s : steps) {
        lines.clear();
        player.Run(static_cast<int>(s.before * 60.0f));
        // The notice is sent after the wait and right before the click with no frame between, so
        // the button has to take on the new state at once.
        if (s.notice) status(s.notice);
        if (s.answer) app.Profile().QueueVideo({s.answer, 0.5});
        const int before = Plays();
        model->ClickVideoBtn();
        player.Run(static_cast<int>(s.after * 60.0f));
        EXPECT_EQ(Plays() - before, s.plays) << s.name;
        EXPECT_EQ(clicks, s.clicks) << s.name;
        EXPECT_EQ(results, s.results) << s.name;
        EXPECT_EQ(Funnel(), s.funnel) << s.name;
        if (s.log) {
            EXPECT_TRUE(Logged(s.log)) << s.name;
        }
    }
    // Videos switched off for the button: its object hides.
    status("0");
    EXPECT_FALSE(model->GetGameObject()->ActiveSelf());
}

TEST_F(ButtonTest, AModelVideoButtonWithoutARowOrWithAConditionRowHides) {
    ModelVideoBtn* missing = Button<ModelVideoBtn>(9);
    EXPECT_FALSE(missing->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Logged("未找到视频按钮数据===[9]"));
    // A click on the hidden button without a row has to pass without asking for a video.
    missing->ClickVideoBtn();
    EXPECT_EQ(Plays(), 0);
    ModelVideoBtn* condition = Button<ModelVideoBtn>(3);
    EXPECT_FALSE(condition->GetGameObject()->ActiveSelf());
    // The call does more than answer: it also shows the object again and, with a video ready,
    // makes the button active.
    EXPECT_TRUE(condition->CheckCanShowVideo());
    EXPECT_TRUE(condition->GetGameObject()->ActiveSelf());
    EXPECT_EQ(condition->btnState, Sdk::BtnState::Active);
}

TEST_F(ButtonTest, ShowRulesFollowTheRowAndTheSwitch) {
    UIVideoBtn* shown = Button<UIVideoBtn>(1);
    EXPECT_TRUE(shown->GetGameObject()->ActiveSelf());
    UIVideoBtn* condition = Button<UIVideoBtn>(3);
    EXPECT_FALSE(condition->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(condition->CheckCanShowVideo());
    EXPECT_TRUE(condition->GetGameObject()->ActiveSelf());
    UIVideoBtn* missing = Button<UIVideoBtn>(9);
    EXPECT_FALSE(missing->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Logged("未找到视频按钮数据===[9]"));
    // The button already has row 1, so the call is logged as a repeat.
    shown->ResetVideoBtnData(1);
    EXPECT_TRUE(Logged("设置的ID与已有的ID是一样的=[1]"));
    // Re-enabled within half a second of game time: no second show report.
    Funnel();
    // Three buttons with two frames each have passed since this one first appeared, about 0.1 s,
    // so the half second is not over.
    shown->GetGameObject()->SetActive(false);
    shown->GetGameObject()->SetActive(true);
    EXPECT_TRUE(Logged("激励视频多次激活，CD未好"));
    EXPECT_TRUE(Funnel().empty());
}

TEST_F(ButtonTest, AnotherRowTakesItsReportTextsOnTheUIButtonOnly) {
    UIVideoBtn* ui = Button<UIVideoBtn>(1);
    ModelVideoBtn* model = Button<ModelVideoBtn>(1);
    ASSERT_EQ(ui->reportLabel, "PropVideo");
    ASSERT_EQ(model->reportLabel, "PropVideo");
    ui->ResetVideoBtnData(3);
    // The model button takes the new id and row but keeps the report label of its first row, so
    // code that reads reportLabel must not expect it to match btnData.
    model->ResetVideoBtnData(3);
    EXPECT_EQ(ui->videoID, 3);
    EXPECT_EQ(model->videoID, 3);
    EXPECT_EQ(ui->btnData->id, 3);
    EXPECT_EQ(model->btnData->id, 3);
    EXPECT_EQ(ui->reportLabel, "Skin");
    EXPECT_EQ(model->reportLabel, "PropVideo");
    // A row that does not exist hides both.
    ui->ResetVideoBtnData(9);
    model->ResetVideoBtnData(9);
    EXPECT_FALSE(ui->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(model->GetGameObject()->ActiveSelf());
}

TEST_F(ButtonTest, AClickWithoutTheAdsManagerLogsAndAsksForNoVideo) {
    UIVideoBtn* ui = Button<UIVideoBtn>(1);
    ModelVideoBtn* model = Button<ModelVideoBtn>(1);
    ASSERT_NE(Sdk::AdsManager::Instance(), nullptr);
    engine::Object::Destroy(Sdk::AdsManager::Instance());
    // Destroy takes effect with the frame, so the instance is gone only after a step.
    player.Step();
    ASSERT_EQ(Sdk::AdsManager::Instance(), nullptr);
    // Both buttons are set active by hand, so their clicks go on to the play request rather than
    // ending at the branch for no ready video.
    ui->SetButtonState(Sdk::BtnState::Active);
    model->SetButtonState(Sdk::BtnState::Active);
    std::vector<bool> clicks;
    ui->AddVideoBtnEvent([&](bool active) { clicks.push_back(active); });
    model->AddVideoBtnEvent([&](bool active) { clicks.push_back(active); });
    lines.clear();
    engine::PointerEventData click;
    ui->OnPointerClick(click);
    model->ClickVideoBtn();
    // The listeners hear of the click although no video can follow. Both clicks fall in one frame
    // and both pass, so neither button holds the other back.
    EXPECT_EQ(clicks, (std::vector<bool>{true, true}));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("激励视频：广告管理器未启动") != std::string::npos; }),
              2);
    EXPECT_EQ(Plays(), 0);
}

TEST_F(ButtonTest, FreeStateGrantsAtOnceWithoutAVideo) {
    MVRVideoBtn* button = Button<MVRVideoBtn>(1);
    std::vector<bool> results;
    button->AddVideoPlayCallBack([&](bool ok) { results.push_back(ok); });
    button->RefresState(MVRVideoBtn::VideoBtnState::Free);
    engine::PointerEventData click;
    // A button that is not interactable ignores the click even in the free state.
    button->SetInteractable(false);
    button->OnPointerClick(click);
    EXPECT_TRUE(results.empty());
    button->SetInteractable(true);
    button->OnPointerClick(click);
    // The grant arrives inside the click itself, with no frame run in between.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Plays(), 0);
    button->RefresState(MVRVideoBtn::VideoBtnState::Video);
    // This click follows the free grant in the same frame and still plays, so a free grant starts
    // neither the play cool-down nor the click guard. The 60 frames outlast the default
    // half-second video.
    button->OnPointerClick(click);
    player.Run(60);
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

// Stands in for the game's side of a purchase: it accepts whatever is delivered and keeps the keys
// in order of arrival.
class ShopProcedure : public Sdk::IapNewProcedureBase {
public:
    std::vector<std::string> granted;
    bool ReceiveConsumableCommodity(Sdk::CommdityChannel, const std::vector<std::string>& keys) override {
        granted.insert(granted.end(), keys.begin(), keys.end());
        return true;
    }
    // Overriding one overload hides the base class's others of the same name; the
    // using-declaration after it brings them back.
    bool ReshNonConsumableState(const std::string& key) override {
        granted.push_back(key);
        return true;
    }
    using Sdk::IapNewProcedureBase::ReshNonConsumableState;
    // The callback is dropped, so a question about unfinished orders would stay unanswered; the
    // tests have no screens to ask it on.
    void ShowUnFinishOrderTips(std::function<void(int)>) override {}
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
};

TEST_F(ButtonTest, PurchaseButtonShowsThePriceReportsTheOfferAndBuys) {
    // The temporary stream closes at the end of the statement, so the product list is on disk
    // before InitIap runs. It ties the game key gold1 to the shop's com.g.gold1 under g1, the game
    // name set in SetUp.
    std::ofstream(engine::Application::StreamingAssetsFolder() + "/ProductConfigs.xml")
        << R"(<Products><P GameKey="gold1" productID="com.g.gold1" productType="1" GameName="g1"/></Products>)";
    app.Purchases().productInfo["com.g.gold1"] = R"({"sku":"com.g.gold1","price":"0.99","priceCountryApiCode":"US$"})";
    ShopProcedure procedure;
    // The manager keeps a pointer to the local procedure. Locals are destroyed in reverse order,
    // so this one closes the purchase layer while the procedure is still alive, even when a failed
    // ASSERT leaves the test early.
    struct Close {
        ~Close() { Sdk::IapManager::Instance()->CloseIapProcedure(); }
    } close;
    procedure.InitIap(true, true);
    player.Run(6);
    ASSERT_EQ(Sdk::IapManager::Instance()->IapImp, &procedure);

    auto* go = engine::GameObject::Create("Buy");
    // As in the Button helper, the object stays inactive until the key, price text and default
    // price are filled in.
    go->SetActive(false);
    go->AddComponent<engine::Button>();
    auto* price = go->AddComponent<engine::Text>();
    auto* buy = go->AddComponent<Proj_ylm::IAPButton>();
    buy->m_GameKey = "gold1";
    buy->m_PriceText = price;
    buy->m_DefaultPrice = "--";
    app.ClearCalls();
    go->SetActive(true);
    player.Run(2);
    // The currency code and the price from the phone's product info are joined, US$ and 0.99, and
    // take the place of the default dashes.
    EXPECT_EQ(price->GetText(), "US$0.99");
    EXPECT_EQ(buy->Currency(), "US$");
    const auto shows = app.CallsOf("onNewEvent");
    // This has to stop the test when nothing was reported, because back on an empty vector is
    // undefined.
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(std::get<std::string>(shows.back().args.at(1)), R"({"sku":"com.g.gold1","game_name":"g1"})");

    buy->OnClick();
    // The purchase takes some frames to come back, so the granted keys are read after running
    // them.
    player.Run(4);
    EXPECT_EQ(procedure.granted, std::vector<std::string>{"gold1"});
    buy->ResetIapBtnData("gold1", nullptr, 5);
    EXPECT_TRUE(Logged("设置的ID与已有的ID是一样的=[gold1]"));
    // A repeat of the same key is refused as a whole: the audio id 5 passed with it is not taken
    // over.
    EXPECT_EQ(buy->m_AudioId, 0);
}

} // namespace
} // namespace widgettest
