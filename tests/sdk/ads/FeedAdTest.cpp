// The native feed ad inside a UI rectangle: the rectangle maths, the layouts by status, removal,
// re-layout after a screen-size change, and the game-over big ad.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIOutlet.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/ads/AdsManager.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using namespace sdktest;
using Sdk::AdsManager;
using Sdk::PlatformRect;

// Builds a small feed tree for the layouts to work on: PictureRect holds Title, and PictureRect,
// FooterRect and SnowflakeImg hang under the root. PictureMask is left out on purpose, because the
// first-layout test checks that ShowInformationFlow makes it.
class FeedAdTest : public SdkTest {
protected:
    // The order matters: the base fixture comes first, the bridge is installed before the SDK
    // starts, and the AdsManager instance is fetched after StartSdk.
    void SetUp() override {
        SdkTest::SetUp();
        Sdk::InstallFrameworkBridge();
        StartSdk();
        ads = AdsManager::Instance();
        root = UiObject("Feed", nullptr);
        picture = UiObject("PictureRect", root);
        picture->AddComponent<engine::Image>();
        auto* title = UiObject("Title", picture);
        text = title->AddComponent<engine::Text>();
        footer = UiObject("FooterRect", root);
        footer->AddComponent<engine::Image>();
        snowflake = UiObject("SnowflakeImg", root);
    }
    // Install(nullptr) takes the framework services out again, so they do not stay in place for
    // tests that run later in the same process.
    void TearDown() override {
        SdkTest::TearDown();
        GameFramework::SdkServices::Install(nullptr);
    }
    // Gives the object a RectTransform of 100 by 50 before it is parented. A null parent leaves
    // the object at the top, which is how the root is made.
    engine::GameObject* UiObject(const char* name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 50});
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        return go;
    }
    engine::RectTransform* Root() const { return root->GetComponent<engine::RectTransform>(); }
    // Looked up on each call and not stored, since the mask may come into being during a layout.
    // Returns null while PictureRect has no child of that name.
    engine::GameObject* Mask() const {
        auto* t = picture->GetTransform()->Find("PictureMask");
        return t ? t->GetGameObject() : nullptr;
    }
    AdsManager* ads = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* picture = nullptr;
    engine::GameObject* footer = nullptr;
    engine::GameObject* snowflake = nullptr;
    engine::Text* text = nullptr;
};

// Unity-style points count y upwards and the platform counts it downwards, so y is the screen
// height minus the top edge: 1280 - 500 = 780. Width and height are subtracted first and truncated
// afterwards: 110.5 - 10.9 = 99.6 gives 99, while truncating first would give 110 - 10 = 100.
// Truncation goes towards zero, so -5.5 becomes -5, and a top edge above the screen gives a
// negative y (1280 - 1300 = -20).
TEST_F(FeedAdTest, APlatformRectangleIsMeasuredFromTheTopLeftAndTruncated) {
    const struct {
        std::array<engine::Vector2, 4> points;  // top-left, bottom-left, top-right, bottom-right
        PlatformRect rect;
    } cases[] = {
        {{{{100, 500}, {100, 300}, {400, 500}, {400, 300}}}, {100, 780, 300, 200}},
        {{{{10.9f, 500.7f}, {10.9f, 300.2f}, {110.5f, 500.7f}, {110.5f, 300.2f}}}, {10, 779, 99, 200}},
        {{{{-5.5f, 1300}, {-5.5f, 1250.5f}, {20, 1300}, {20, 1250.5f}}}, {-5, -20, 25, 49}},
        {{{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, {0, 1280, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(AdsManager::CalculationPlatformRect(c.points, 1280.0f), c.rect);
}

// Status 0 shows the plain picture and places no widget. Statuses 1 to 3 place one: 1 with the
// mask, 2 with mask and footer, 3 with picture, footer and visible text. The cases share one tree
// and run in order, so a layout also has to undo the one before it; status 3, for instance, must
// hide the mask that status 2 showed.
TEST_F(FeedAdTest, TheFirstLayoutFollowsTheStatusThePlatformAnswers) {
    const struct {
        int status;
        bool pictureImage;
        bool maskShown;
        bool footerImage;
        float textAlpha;
        bool widget;
    } cases[] = {
        {0, true, false, false, 0, false},
        {1, false, true, false, 0, true},
        {2, false, true, true, 0, true},
        {3, true, false, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The call log is emptied per case, otherwise the count of showAdsStatic would add up over
        // the loop.
        app.ClearCalls();
        // One manager serves the four cases, so the id left by the previous widget is put back to
        // -1 and a case starts with no widget on record.
        ads->currInformationFlowId = -1;
        app.Profile().SetFact("getAdsStatusStatic", c.status);
        const int id = ads->ShowInformationFlow(Root());
        // Must hold before the Mask() calls below, which dereference the result. It covers status
        // 0 too, where the mask is made but stays hidden.
        ASSERT_NE(Mask(), nullptr) << "made when the layout has none";
        EXPECT_EQ(picture->GetComponent<engine::Image>()->IsEnabled(), c.pictureImage);
        EXPECT_EQ(Mask()->ActiveSelf(), c.maskShown);
        EXPECT_EQ(footer->GetComponent<engine::Image>()->IsEnabled(), c.footerImage);
        EXPECT_EQ(text->GetColor().a, c.textAlpha);
        EXPECT_FALSE(snowflake->ActiveSelf());
        EXPECT_EQ(app.CallsOf("showAdsStatic").size(), c.widget ? 1u : 0u);
        if (c.widget) {
            // The returned id and the stored one must agree, because later removal works from the
            // stored id.
            EXPECT_GT(id, 0);
            EXPECT_EQ(ads->currInformationFlowId, id);
            const auto calls = app.CallsOf("showAdsStatic");
            const auto& args = calls[0].args;
            // The first two arguments are the scene and the id, as the bridge's log line names
            // them. The int32_t is spelled out because a JavaValue compares its type along with
            // its value.
            EXPECT_EQ(args.at(0), platform::android::JavaValue(std::int32_t{2}));
            EXPECT_EQ(args.at(1), platform::android::JavaValue(std::int32_t{99}));
        } else {
            // Without a widget the method answers -1, the same value that marks "nothing shown" in
            // currInformationFlowId.
            EXPECT_EQ(id, -1);
            EXPECT_EQ(ads->currInformationFlowId, -1);
        }
    }
}

// This layout switches whole objects on and off where the first one switches Image components and
// text alpha. The afterAd object has no part in the first layout and appears at status 3 alone.
TEST_F(FeedAdTest, TheSecondLayoutSwitchesItsOutletsByStatus) {
    auto* afterAd = UiObject("afterAd", root);
    // Made by hand here, since the outlet below has to find the mask by its path before the layout
    // runs.
    auto* mask = UiObject("PictureMask", picture);
    // An outlet entry pairs a name with a path from the root, so PictureMask has to go through its
    // parent PictureRect.
    auto* outlet = root->AddComponent<GameFramework::UIOutlet>();
    outlet->Add("afterAd", "afterAd");
    outlet->Add("PictureRect", "PictureRect");
    outlet->Add("FooterRect", "FooterRect");
    outlet->Add("PictureMask", "PictureRect/PictureMask");
    outlet->Add("SnowflakeImg", "SnowflakeImg");
    const struct {
        int status;
        bool picture, mask, footer, after;
        bool widget;
    } cases[] = {
        {0, true, false, false, false, false},
        {1, false, true, false, false, true},
        {2, false, true, true, false, true},
        {3, true, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        app.ClearCalls();
        app.Profile().SetFact("getAdsStatusStatic", c.status);
        const int id = ads->ShowInformationFlowNew(Root(), 5);
        EXPECT_TRUE(ads->isUseNewInfoFlow);
        EXPECT_EQ(picture->ActiveSelf(), c.picture);
        // ActiveSelf reads the object's own flag. At statuses 1 and 2 the mask is therefore true
        // although its parent PictureRect is switched off.
        EXPECT_EQ(mask->ActiveSelf(), c.mask);
        EXPECT_EQ(footer->ActiveSelf(), c.footer);
        EXPECT_EQ(afterAd->ActiveSelf(), c.after);
        EXPECT_FALSE(snowflake->ActiveSelf());
        EXPECT_EQ(id > 0, c.widget);
        // The status is asked once per layout, with the 5 passed to ShowInformationFlowNew as its
        // argument.
        const auto status = app.CallsOf("getAdsStatusStatic");
        ASSERT_EQ(status.size(), 1u);
        EXPECT_EQ(status[0].args.at(0), platform::android::JavaValue(std::int32_t{5})) << "the scene number given";
    }
}

// The platform answers 2, which would normally place a widget, but the cached RemoveAdsState of 1
// wins. The status is turned into 0 before it is logged, and no widget is asked for.
TEST_F(FeedAdTest, RemovedAdsForceTheEmptyLayout) {
    app.Profile().SetFact("getAdsStatusStatic", 2);
    Sdk::CashDataUtility::SDKCashData().RemoveAdsState = 1;
    EXPECT_EQ(ads->ShowInformationFlow(Root()), -1);
    EXPECT_TRUE(app.CallsOf("showAdsStatic").empty());
    EXPECT_TRUE(Logged("Ads:信息流状态=====0"));
}

TEST_F(FeedAdTest, RemovingTakesTheStoredWidgetAndAScreenChangeLaysItOutAgain) {
    app.Profile().SetFact("getAdsStatusStatic", 2);
    // With no feed shown yet, a size change just logs that there is nothing to lay out again.
    ads->NotifyScreenSizeChanged();
    EXPECT_TRUE(Logged("Ads:InformationFlow====信息流还没有显示，不用处理分辨率变化导致信息流错位问题"));

    const int id = ads->ShowInformationFlow(Root());
    // The platform's message starts a delayed re-layout. One step is too short for it; passing
    // 0.25 seconds gets beyond the 0.2 second delay.
    app.Send("notifyScreenSizeChanged", "{}");
    player.Step();
    EXPECT_TRUE(app.CallsOf("removeAdsWidgetStatic").empty()) << "after 0.2 seconds of game time";
    Pass(0.25f);
    ASSERT_EQ(app.CallsOf("removeAdsWidgetStatic").size(), 1u);
    // The re-layout removes the widget under its old id and then shows a new one, hence two
    // showAdsStatic calls in total.
    EXPECT_EQ(app.CallsOf("removeAdsWidgetStatic")[0].args.at(0), platform::android::JavaValue(std::int32_t{id}));
    EXPECT_EQ(app.CallsOf("showAdsStatic").size(), 2u);

    // The stored id takes precedence over the argument: with 7 stored, a request to remove 5
    // removes 7 and sets the stored id back to -1.
    ads->currInformationFlowId = 7;
    ads->RemoveInformationFlow(5);
    EXPECT_EQ(app.CallsOf("removeAdsWidgetStatic").back().args.at(0), platform::android::JavaValue(std::int32_t{7}));
    EXPECT_EQ(ads->currInformationFlowId, -1);
    // With nothing stored and -1 given, no call crosses. The count stays at two: one from the
    // re-layout and one from the removal of 7.
    ads->RemoveInformationFlow(-1);
    EXPECT_EQ(app.CallsOf("removeAdsWidgetStatic").size(), 2u);
}

TEST_F(FeedAdTest, TheBigAdAnswerRemovesTheWidgetOnlyForResultThree) {
    app.Profile().SetFact("getAdsStatusStatic", 2);
    const int id = ads->ShowInformationFlow(Root());
    // Switched on by hand, because the layouts leave the snowflake hidden and the check would pass
    // without the answer doing anything.
    snowflake->SetActive(true);
    app.Profile().SetFact("requestGameOverBigAdsStatic", 1);
    ads->RequestGameOverBigAdsStatic();
    // The effect of the answer is checked after a step of the player loop. Result 1 hides the
    // snowflake and leaves the widget in place.
    player.Step();
    EXPECT_FALSE(snowflake->ActiveSelf());
    EXPECT_TRUE(app.CallsOf("removeAdsWidgetStatic").empty());

    app.Profile().SetFact("requestGameOverBigAdsStatic", 3);
    ads->RequestGameOverBigAdsStatic();
    player.Step();
    ASSERT_EQ(app.CallsOf("removeAdsWidgetStatic").size(), 1u);
    // Unlike RemoveInformationFlow, this path does not set the id to -1, although the widget is
    // removed and the tree goes back to the look of status 0.
    EXPECT_EQ(ads->currInformationFlowId, id) << "the id is kept";
    EXPECT_TRUE(picture->GetComponent<engine::Image>()->IsEnabled());
    EXPECT_FALSE(footer->GetComponent<engine::Image>()->IsEnabled());
    EXPECT_FALSE(Mask()->ActiveSelf());
}

} // namespace
