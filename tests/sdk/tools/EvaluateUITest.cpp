// The store-rating dialog from the built-in template: its three layouts, its count and stored
// flags, the store page or feedback it opens and the analytics events of each version.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "framework/ui/IUIoutlet.h"
#include "sdk/tools/EvaluateUI.h"
#include "sdk/report/ReportManager.h"
#include "tests/sdk/SdkTestSupport.h"

#include <map>

namespace {

using GameFramework::GlobalData;
using Sdk::EvaluateUI;
using Sdk::EvaluateVersion;

// Drives the rating dialog against the simulated phone, from opening by version text to the click
// that ends it. Open creates the dialog, the click helpers fire its buttons through the outlet
// list, and the tests then read three places: the dialog instance, the stored values in
// GlobalData, and the calls the phone recorded. The stored values outlive a single dialog, so a
// second Open inside one test sees what the first left behind. Teardown clears the dialog and the
// stored values before the base fixture goes down.
class EvaluateUITest : public sdktest::SdkTest {
protected:
    // The report type and the built-in resources are in place before the SDK starts. The calls are
    // cleared last, so the counts and event lists of a test begin with its own first Open and not
    // with the startup traffic.
    void SetUp() override {
        SdkTest::SetUp();
        UseBuiltInResources();
        Sdk::ReportManager::useReportType = Sdk::UseReportType::ALL;
        StartSdk();
        app.ClearCalls();
    }
    void TearDown() override {
        EvaluateUI::Reset();
        GameFramework::UserDataPrefs::Reset();
        SdkTest::TearDown();
    }
    // The close callback captures this fixture, so it may run only while the fixture lives. The
    // counter it raises lets a test prove that a dialog ended exactly once.
    void Open(const std::string& version) {
        EvaluateUI::Open(version, nullptr, [this] { ++closed; });
    }
    /// The dialog's part `name` (through its outlet list).
    engine::GameObject* Part(const std::string& name) {
        // Needs a dialog instance, which a closed dialog still has, since the tests go on asking
        // Instance() after closing. The first outlet entry with the name wins; an unknown name, or
        // an entry that is not a GameObject, gives null.
        engine::GameObject* root = EvaluateUI::Instance()->Root();
        for (const auto& c : root->GetAllComponents())
            if (auto* outlet = dynamic_cast<GameFramework::IUIoutlet*>(c.get()))
                for (const auto& info : outlet->OutletInfos())
                    if (info.Name == name) return dynamic_cast<engine::GameObject*>(info.Object.Get());
        return nullptr;
    }
    // False for a hidden part and for a name missing from the outlets alike, so a misspelt name
    // also satisfies EXPECT_FALSE. ActiveInHierarchy makes a part under a hidden parent count as
    // hidden.
    bool Shown(const std::string& name) { return Part(name) && Part(name)->ActiveInHierarchy(); }
    // Invokes the handler directly, without asking whether the button is visible. The part must
    // exist and carry a Button.
    void Click(const std::string& name) { Part(name)->GetComponent<engine::Button>()->onClick.Invoke(); }
    // The star buttons are not outlets themselves: they are found by child name under the NoChoise
    // group. The handler runs even when that group is hidden, which lets a test try a second
    // choice.
    void ClickStar(const std::string& star) {
        engine::GameObject* group = Part("NoChoise");
        group->GetTransform()->Find(star)->GetGameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    std::string TextOf(const std::string& name) { return Part(name)->GetComponentInChildren<engine::Text>(true)->GetText(); }
    /// The analytics events sent, as "key:label".
    std::vector<std::string> Events() const {
        // Looks at onEvent calls alone, so an event sent through another method would not appear
        // here. Reading does not clear the calls; the list grows until the next ClearCalls.
        std::vector<std::string> out;
        for (const auto& call : app.CallsOf("onEvent"))
            out.push_back(std::get<std::string>(call.args.at(0)) + ":" + std::get<std::string>(call.args.at(1)));
        return out;
    }
    int Calls(const char* method) const { return static_cast<int>(app.CallsOf(method).size()); }
    /// The language table's text of `key`.
    static std::string Lang(const char* key) { return GameFramework::GameFrameWorkLang::Get(std::string_view(key)); }
    // Starts at 0 for each test because gtest builds a new fixture object, but calling SetUp again
    // by hand does not reset it.
    int closed = 0;
};

TEST_F(EvaluateUITest, UsageExample) {
    Open("2.5");
    ASSERT_NE(EvaluateUI::Instance(), nullptr);
    EXPECT_EQ(EvaluateUI::Instance()->Version(), EvaluateVersion::new2Point5);
    EXPECT_TRUE(Shown("New"));
    EXPECT_FALSE(Shown("Old"));
    EXPECT_FALSE(Shown("XunWenpingjia"));
    ClickStar("5");
    EXPECT_EQ(Calls("showEvaluate"), 1) << "the store page";
    EXPECT_FALSE(EvaluateUI::Instance()->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"xingpinjia:open1", "xingpinjia:click5"}));
}

// The empty text, 3.4 and 3.5 all fall to the 2.5 layout, while 0 and the unlisted 7 mean that no
// dialog opens.
TEST_F(EvaluateUITest, VersionTexts) {
    const std::pair<const char*, EvaluateVersion> cases[] = {
        {"1", EvaluateVersion::old},          {"2.1", EvaluateVersion::new2Point1},  {"2.4", EvaluateVersion::new2Point4},
        {"2.5", EvaluateVersion::new2Point5}, {"", EvaluateVersion::new2Point5},     {"2.51", EvaluateVersion::new2Point51},
        {"3.4", EvaluateVersion::new2Point5}, {"3.5", EvaluateVersion::new2Point5},  {"0", EvaluateVersion::Close},
        {"7", EvaluateVersion::Close},
    };
    for (const auto& [text, version] : cases) EXPECT_EQ(Sdk::EvaluateVersionOf(text), version) << text;
}

TEST_F(EvaluateUITest, TheQuestionLayoutStaysForLaterShowingsAndSendsNoEvent) {
    Open("2.51");
    EXPECT_TRUE(Shown("XunWenpingjia"));
    EXPECT_FALSE(Shown("New"));
    EXPECT_EQ(TextOf("XwTitle"), Lang("EvaluateUI.xunwenTitle"));
    EXPECT_EQ(TextOf("btnXwGoEvaluate"), Lang("EvaluateUI.xunwenYes"));
    Click("btnXwNo");
    EXPECT_EQ(closed, 1);
    GlobalData::LastShowEvaluateUIDay(-1);
    // Classic is asked for here, yet the stored question layout of the first showing wins, so
    // Version() stays new2Point51.
    Open("1");
    EXPECT_EQ(EvaluateUI::Instance()->Version(), EvaluateVersion::new2Point51);
    EXPECT_TRUE(Shown("XunWenpingjia"));
    Click("btnXwGoEvaluate");
    EXPECT_EQ(Calls("showEvaluate"), 1);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(EvaluateUITest, ClassicLayoutClicks) {
    struct Case {
        const char* button;
        const char* event;
        int store, feedback, rated;
    };
    const Case cases[] = {{"btnWait", "pingjia:close", 0, 0, 0}, {"btnGoEvaluate", "pingjia:like", 1, 0, 1}, {"btnUnLike", "pingjia:feedback", 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // gtest has already run SetUp once, so each round tears down first and sets up again. That
        // drops the stored rating and the recorded calls of the previous button, and leaves the
        // fixture set up for the final TearDown.
        TearDown();
        SetUp();
        Open("1");
        EXPECT_TRUE(Shown("Old"));
        Click(c.button);
        EXPECT_EQ(Events(), (std::vector<std::string>{"pingjia:open1", c.event}));
        EXPECT_EQ(Calls("showEvaluate"), c.store);
        EXPECT_EQ(Calls("showFeedback"), c.feedback);
        // Waiting leaves the rating flag at 0, while both liking and giving feedback set it to 1.
        EXPECT_EQ(GlobalData::IsShowEvaluate(), c.rated);
        EXPECT_FALSE(EvaluateUI::Instance()->IsOpen());
    }
}

TEST_F(EvaluateUITest, ALowStarChoiceShowsTheChosenStarsAndTheFeedbackButtons) {
    Open("2.4");
    EXPECT_FALSE(Shown("NewBtnTrue"));
    EXPECT_TRUE(Shown("NewBtnNext"));
    EXPECT_EQ(TextOf("New_title"), Lang("EvaluateUI.Title"));
    EXPECT_EQ(TextOf("NewBtnNext"), Lang("EvaluateUI.Ignore"));
    ClickStar("3");
    EXPECT_TRUE(EvaluateUI::Instance()->IsOpen());
    EXPECT_TRUE(Shown("Choise"));
    EXPECT_TRUE(Shown("NewBtnTrue"));
    EXPECT_TRUE(Shown("NewBtnFasle"));
    EXPECT_FALSE(Shown("NewBtnNext"));
    engine::Transform* stars = Part("Choise")->GetTransform();
    std::vector<bool> lit;
    // ActiveSelf reads each star's own switch, whatever its parents do. With star 3 chosen,
    // children 0 to 2 are on and 3 to 4 are off, so child order has to follow star order.
    for (int i = 0; i < stars->GetChildCount(); ++i) lit.push_back(stars->GetChild(i)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));
    // The second choice must have no effect: no store page opens, and the event list further down
    // still ends with click3.
    ClickStar("4");
    EXPECT_EQ(Calls("showEvaluate"), 0) << "one star choice per install";
    Click("NewBtnTrue");
    EXPECT_EQ(Calls("showFeedback"), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"xingpinjia:open1", "xingpinjia:click3"}));
}

// A single star opens the store page in this version, whereas three stars in 2.4 keep the dialog
// open for feedback.
TEST_F(EvaluateUITest, OneStarIsEnoughFor2Point1) {
    Open("2.1");
    ClickStar("1");
    EXPECT_EQ(Calls("showEvaluate"), 1);
}

TEST_F(EvaluateUITest, TheThirdShowingIsTheLast) {
    // Nothing is reset between rounds, so the stored count runs 1, 2, 3. The button pressed never
    // rates, yet the rating flag turns to 1 on the third round.
    for (int i = 1; i <= 3; ++i) {
        Open("2.5");
        EXPECT_TRUE(EvaluateUI::Instance()->IsOpen());
        Click("NewBtnNext");
        EXPECT_EQ(GlobalData::ShowEvaluateUICount(), i);
        EXPECT_EQ(GlobalData::IsShowEvaluate(), i == 3 ? 1 : 0);
    }
    EXPECT_EQ(GlobalData::LastShowEvaluateUIDay(), GlobalData::Day());
}

// The text maps to Close, so no instance is created and the showing is not counted.
TEST_F(EvaluateUITest, AVersionOutsideTheTableNeverOpens) {
    Open("7");
    EXPECT_EQ(EvaluateUI::Instance(), nullptr);
    EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 0);
}

} // namespace
