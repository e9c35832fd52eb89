/*
 * Takes the UI module through whole screen lives: a test shows a screen, steps frames until its
 * template has loaded, then compares the object tree, the hooks the screen recorded and the
 * messages the fixture collected. Small BaseUI subclasses supply the variations, such as an
 * opening animation, another layer or a template that never comes. Show and Close change the
 * module's list of screens at once, while binding and destruction take frames, so the frame counts
 * between steps matter. Further tests time the standard animations and start the module on altered
 * canvases and resolutions.
 */
#include "tests/framework/ui/UIFrameworkTestSupport.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/AppSetting.h"
#include "framework/ui/IUILang.h"
#include "framework/ui/UIUtils.h"

#include <functional>

namespace uitest {
namespace {

using GameFramework::BaseUI;
using GameFramework::EUIAnim;
using GameFramework::EUINode;

/// Screens of the namespace "Proj_ylm.UI.Test": templates "UI/Test/<class>".
class HallUI : public BaseUI {
    // The last namespace segment and the class name in this string decide the template path, here
    // "Test/HallUI".
    ENGINE_TYPE("Proj_ylm.UI.Test.HallUI")

public:
    // Each override appends its own name, so one vector comparison checks both which hooks ran and
    // their order.
    std::vector<std::string> hooks;
    engine::Text* title = nullptr;
    void InitializeComponent() override {
        hooks.push_back("InitializeComponent");
        // Runs in the first hook after the template is bound, so title stays null for as long as
        // the screen is loading.
        title = Get<engine::Text>("Title");
    }
    void Initialize() override { hooks.push_back("Initialize"); }
    void InitializeSkin() override { hooks.push_back("InitializeSkin"); }
    void Awake() override { hooks.push_back("Awake"); }
    void Refresh() override { hooks.push_back("Refresh"); }
    void OpenLater() override { hooks.push_back("OpenLater"); }
    void CloseBefore() override { hooks.push_back("CloseBefore"); }
};
class ShopUI : public BaseUI {
    ENGINE_TYPE("Proj_ylm.UI.Test.ShopUI")

public:
    // Set in the constructor so that the choice is in place before Show starts the load.
    ShopUI() { OpenAnim = EUIAnim::ScaleIn; }
};
class TipUI : public BaseUI {
    ENGINE_TYPE("Proj_ylm.UI.Test.TipUI")

public:
    // Puts the screen on a layer other than UIWindow, so it gets no window index and no Canvas of
    // its own.
    TipUI() { UINode = EUINode::UITip; }
};
// Has a type name but no template behind it, so Show succeeds and the load does not.
class MissingUI : public BaseUI {
    ENGINE_TYPE("Proj_ylm.UI.Test.MissingUI")
};

/// A localised label that counts its refreshes.
class CountingLang : public engine::Behaviour, public GameFramework::IUILang {
public:
    std::string_view GetTypeName() const override { return "UIModuleTest.CountingLang"; }
    int refreshes = 0;
    std::string key, value;
    const std::string& GetKey() const override { return key; }
    void SetKey(const std::string& k) override { key = k; }
    std::string GetValue() const override { return value; }
    void SetValue(const std::string& v) override { value = v; }
    void Refresh() override { ++refreshes; }
};

class UIModuleTest : public UIFrameworkTest {
protected:
    // Opening by name needs the registry entry for HallUI. Show with a type argument manages
    // without one, which is why the other screens are not registered here.
    void SetUp() override {
        UIFrameworkTest::SetUp();
        engine::TypeRegistry::Instance().Register<HallUI>().Base<BaseUI>();
        StartUI();
    }
    // Loads and animations advance only inside Frame, so n stands for time: at 60 frames a second,
    // 40 frames are about 0.67 s.
    void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
};

TEST_F(UIModuleTest, UsageOpenAScreenAndCloseIt) {
    // The returned pointer can be used at once, but sceneObject and title are filled only after
    // the template arrives. The argument passed here has to survive that wait, as it is read back
    // ten frames later.
    HallUI* hall = ui->Show<HallUI>({std::string("from-test")});
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->UIPath(), "Test/HallUI");
    EXPECT_EQ(ui->GetUI<HallUI>(), hall) << "registered before its template arrives";
    EXPECT_EQ(ui->Show<HallUI>(), hall) << "a second Show answers the same screen";
    Frames(10);
    ASSERT_TRUE(hall->sceneObject);
    EXPECT_EQ(hall->sceneObject->GetTransform()->GetParent(), ui->_GetUINode("UIWindow"));
    EXPECT_EQ(hall->GetArg<std::string>(0), "from-test");
    EXPECT_EQ(hall->GetArg<std::string>(1), "") << "past the end";
    ASSERT_NE(hall->title, nullptr) << "the outlet was found";
    // The exact list matters: InitializeComponent must come first because later hooks may use the
    // outlets it finds, and OpenLater comes last, after Refresh.
    EXPECT_EQ(hall->hooks, (std::vector<std::string>{"InitializeComponent", "Initialize", "InitializeSkin", "Awake", "Refresh", "OpenLater"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"GF_VisibleUI:HallUI:true", "OpenUI:HallUI"}));

    // Emptied so that the next comparison holds the closing messages alone.
    messages.clear();
    ui->Close<HallUI>();
    EXPECT_EQ(ui->GetUI<HallUI>(), nullptr) << "removed at once";
    // The screen has already left the list, but its closing messages and the destruction of its
    // object are checked only after these frames. The hall pointer is not used again, since
    // nothing here keeps the screen alive.
    Frames(5);
    EXPECT_EQ(messages, (std::vector<std::string>{"GF_VisibleUI:HallUI:false", "CloseUI:HallUI"}));
    EXPECT_EQ(engine::GameObject::Find("HallUI"), nullptr);
}

TEST_F(UIModuleTest, WindowsGetIndexesAndSortingOrders) {
    // Both screens are requested before either has loaded, and the indexes 1 and 2 follow the
    // order of the Show calls.
    HallUI* hall = ui->Show<HallUI>();
    ShopUI* shop = ui->Show<ShopUI>();
    EXPECT_EQ(ui->GetWindowNum(), 0) << "screens still loading do not count";
    Frames(10);
    EXPECT_EQ(hall->m_windowIndex, 1);
    EXPECT_EQ(shop->m_windowIndex, 2);
    auto* canvas = shop->sceneObject->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->GetOverrideSorting());
    // The first window sorts at 10 and the second at 13, which leaves two free orders between
    // neighbouring windows.
    EXPECT_EQ(canvas->GetSortingOrder(), 13);
    EXPECT_EQ(hall->sceneObject->GetComponent<engine::Canvas>()->GetSortingOrder(), 10);
    EXPECT_EQ(canvas->GetSortingLayerName(), "UIWindow");
    EXPECT_NE(shop->sceneObject->GetComponent<engine::GraphicRaycaster>(), nullptr);

    ui->Close<ShopUI>();
    // Lets the close finish before the next screens open, so that index 2 is free again.
    Frames(20);
    // Opened between two windows to show that a tip does not use up an index: the shop shown after
    // it still gets 2.
    TipUI* tip = ui->Show<TipUI>();
    Frames(5);
    EXPECT_EQ(tip->m_windowIndex, 0) << "only UIWindow screens are windows";
    EXPECT_EQ(tip->sceneObject->GetComponent<engine::Canvas>(), nullptr);
    ShopUI* again = ui->Show<ShopUI>();
    Frames(10);
    EXPECT_EQ(again->m_windowIndex, 2) << "the index is used again after the highest closed";

    // Changes the spacing for windows opened from now on. The shop is closed and shown again to
    // pick it up, and the second window moves from order 13 to 300.
    ui->UIWindowCanvasSortingOrderBy300 = true;
    ui->Close<ShopUI>();
    Frames(20);
    ShopUI* third = ui->Show<ShopUI>();
    Frames(10);
    EXPECT_EQ(third->sceneObject->GetComponent<engine::Canvas>()->GetSortingOrder(), 300);
}

TEST_F(UIModuleTest, ScaleInRunsBeforeOpenUI) {
    ShopUI* shop = ui->Show<ShopUI>();
    // Four frames are enough for the template to arrive but not for the animation to end, so the
    // scale is caught part way.
    Frames(4);
    ASSERT_TRUE(shop->sceneObject);
    EXPECT_LT(shop->sceneObject->GetTransform()->GetLocalScale().x, 1.0f) << "growing from 0";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "OpenUI:ShopUI"), 0);
    // Another 40 frames, about 0.67 s, outlast the 0.5 s of ScaleIn. OpenUI must have been sent
    // exactly once by then, and not before the scale was done.
    Frames(40);
    EXPECT_FLOAT_EQ(shop->sceneObject->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "OpenUI:ShopUI"), 1);
}

TEST_F(UIModuleTest, ClosingWhileLoadingDisposesTheArrivingCopy) {
    HallUI* hall = ui->Show<HallUI>();
    // Close drops the module's hold on the screen, so this shared pointer keeps it alive for the
    // checks on its flag and hooks.
    auto keep = std::static_pointer_cast<BaseUI>(hall->shared_from_this());
    // Closed before a single frame has run, so the template arrives for a screen that is already
    // disposed. The copy must not stay in the scene, and no OpenUI may follow, yet CloseUI is
    // still sent once.
    ui->Close<HallUI>();
    Frames(10);
    EXPECT_TRUE(keep->m_isDispose);
    EXPECT_EQ(static_cast<HallUI*>(keep.get())->hooks, std::vector<std::string>{"CloseBefore"}) << "no binding hooks ran";
    EXPECT_EQ(engine::GameObject::Find("HallUI"), nullptr);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "OpenUI:HallUI"), 0);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "CloseUI:HallUI"), 1);
}

TEST_F(UIModuleTest, CloseAllExcludeAllAndNow) {
    ui->Show<HallUI>();
    ui->Show<ShopUI>();
    ui->Show<TipUI>();
    Frames(10);
    // Closes the hall and the tip and leaves one entry. The shop therefore has to be closed by
    // CloseAllNow below, so a CloseUI:ShopUI message could come only from there.
    ui->CloseAllExclude<ShopUI>();
    ASSERT_EQ(ui->UIList().size(), 1u);
    EXPECT_EQ(ui->UIList()[0].first, "ShopUI");
    ui->Show<HallUI>();
    Frames(10);
    ui->CloseAllNow();
    EXPECT_TRUE(ui->UIList().empty());
    // Gives a delayed message time to show up before its absence is checked.
    Frames(3);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "CloseUI:ShopUI"), 0) << "no messages when closing at once";
    // Closed again without a frame between, so CloseAll is also tried on a screen that is still
    // loading.
    ui->Show<TipUI>();
    ui->CloseAll();
    EXPECT_TRUE(ui->UIList().empty());
}

TEST_F(UIModuleTest, OpenByNameAndAMissingTemplate) {
    // The name is not in the type registry, so there is no screen to create and the answer is
    // null. The next call finds the HallUI entry made in SetUp.
    EXPECT_EQ(ui->Open("Proj_ylm.UI.Test", "NoSuchUI"), nullptr);
    BaseUI* hall = ui->Open("Proj_ylm.UI.Test", "HallUI");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(ui->GetUI("HallUI"), hall);

    MissingUI* missing = ui->Show<MissingUI>();
    // The failed load leaves the screen without an object but does not remove it, so callers must
    // test sceneObject before they use it.
    Frames(10);
    EXPECT_FALSE(missing->sceneObject) << "its template never arrives";
    EXPECT_EQ(ui->GetUI<MissingUI>(), missing) << "it stays registered";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "OpenUI:MissingUI"), 0);
}

TEST_F(UIModuleTest, MissingNodeFallsBackToTheCanvasOnce) {
    EXPECT_EQ(ui->_GetUINode("NoSuchNode"), canvasObject->GetTransform());
    // Asked twice on purpose: both calls answer with the canvas, but the log below may hold the
    // error only once.
    EXPECT_EQ(ui->_GetUINode("NoSuchNode"), canvasObject->GetTransform());
    EXPECT_EQ(capture->Count("未找到UI节点:NoSuchNode"), 1);
    EXPECT_NE(ui->Loading(), nullptr);
    EXPECT_EQ(ui->Canvas(), canvasObject->GetComponent<engine::Canvas>());
}

TEST_F(UIModuleTest, RefreshLangReachesInactiveLabels) {
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->GetTransform()->SetParent(ui->_GetUINode("UIMain"), false);
    auto* lang = label->AddComponent<CountingLang>();
    // Deactivated after the component is added, so the refresh has to search inactive objects too
    // in order to reach the label.
    label->SetActive(false);
    ui->RefreshLang();
    EXPECT_EQ(lang->refreshes, 1);
}

/// A screen that shows the loading overlay while its template loads.
class LoadingHallUI : public HallUI {
    // Repeats the name of HallUI, so this class loads the same template and its messages also read
    // "HallUI".
    ENGINE_TYPE("Proj_ylm.UI.Test.HallUI")

public:
    LoadingHallUI() { EnableLoading = true; }
};

TEST_F(UIModuleTest, AwaitReportsTheLoadAndTheOverlayFollowsIt) {
    engine::GameObject* overlay = ui->Loading();
    ASSERT_NE(overlay, nullptr);
    // The overlay is shown and hidden through its scale. Starting from zero proves that the 1 read
    // after Show was set by the module.
    overlay->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    auto* hall = ui->Show<LoadingHallUI>();
    EXPECT_FLOAT_EQ(overlay->GetTransform()->GetLocalScale().x, 1.0f) << "shown while the template loads";
    bool awaited = false;
    // The lambda captures nothing because the closure is destroyed at the end of this statement
    // while the coroutine is still suspended. Parameters live in the coroutine frame instead. The
    // flag is passed by reference, so the local it refers to must outlive the routine.
    [](BaseUI* screen, bool& done) -> engine::Task<> {
        co_await screen->Await();
        done = true;
    }(hall, awaited)
                                           .Forget();
    // One frame is too short for the load, so the await must still be pending and its message
    // unsent.
    Frames(1);
    EXPECT_FALSE(awaited);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "GF_LoadUIOver:HallUI"), 0);
    Frames(10);
    EXPECT_TRUE(awaited);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "GF_LoadUIOver:HallUI"), 1) << "sent by the poll that saw the load";
    EXPECT_FLOAT_EQ(overlay->GetTransform()->GetLocalScale().x, 0.0f) << "hidden once bound";

    // A screen without the setting leaves the overlay alone.
    ui->Show<ShopUI>();
    EXPECT_FLOAT_EQ(overlay->GetTransform()->GetLocalScale().x, 0.0f);
}

TEST_F(UIModuleTest, AwaitOfAScreenClosedWhileLoadingEndsWithoutTheMessage) {
    auto* hall = ui->Show<HallUI>();
    auto keep = hall->shared_from_this();
    bool awaited = false;
    [](BaseUI* screen, bool& done) -> engine::Task<> {
        // Here the wait ends because the screen was disposed, not because it loaded. GF_LoadUIOver
        // must stay unsent, so listeners are not told of a load that never completed.
        co_await screen->Await();
        done = true;
    }(hall, awaited)
                                           .Forget();
    ui->Close<HallUI>();
    Frames(3);
    EXPECT_TRUE(awaited) << "disposed counts as done";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "GF_LoadUIOver:HallUI"), 0);
}

TEST_F(UIModuleTest, CloseSelfRunsTheCloseActionThenCloses) {
    auto* hall = ui->Show<HallUI>();
    Frames(10);
    std::vector<std::string> order;
    // Records whether the screen is still registered when the action runs. It must be, so that an
    // action can still look up its own screen.
    hall->CloseAction = [&] {
        order.push_back(ui->GetUI<HallUI>() ? "action:registered" : "action:gone");
    };
    auto keep = hall->shared_from_this();
    hall->CloseSelf();
    // Checked without stepping a frame: CloseSelf runs the action and removes the screen before it
    // returns.
    EXPECT_EQ(order, std::vector<std::string>{"action:registered"});
    EXPECT_EQ(ui->GetUI<HallUI>(), nullptr);
    Frames(5);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "CloseUI:HallUI"), 1);
    EXPECT_EQ(hall->hooks.back(), "CloseBefore");

    auto* again = ui->Show<HallUI>();  // without an action it just closes
    Frames(10);
    again->CloseSelf();
    EXPECT_EQ(ui->GetUI<HallUI>(), nullptr);
}

/// A host for animation routines.
class AnimHost : public engine::Behaviour {
public:
    std::string_view GetTypeName() const override { return "UIModuleTest.AnimHost"; }
};

// Runs each animation from a table on a fresh object and checks it near its start, over its length
// and at its end. Fades on a CanvasGroup run the full range from 0 to 1 or back, whatever alpha
// the group had. Fades on plain graphics, and the scales, use the object's own value as the
// visible end, such as 0.8 or 2.
TEST_F(UIModuleTest, StandardAnimationsFadeAndScaleOverTheirTimes) {
    struct Case {
        const char* name;
        EUIAnim anim;
        std::function<engine::GameObject*()> make;
        std::function<float(engine::GameObject*)> read;  ///< alpha or scale
        float first;                                   ///< read after one frame, roughly
        float last;                                    ///< read at the end
        float seconds;                                 ///< the module's time for the animation
        // The default lets table rows without a hidden child leave this last value out.
        bool hasHiddenChild = false;                   ///< an inactive graphic the fade leaves alone
    };
    auto withGroup = [](float alpha) {
        // Captures alpha by value, because the inner lambda is called from the table long after
        // this parameter has gone.
        return [alpha] {
            auto* go = engine::GameObject::Create("Grouped");
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::CanvasGroup>()->SetAlpha(alpha);
            // A graphic beside the group, so the animation has both to choose from and must take
            // the group.
            go->AddComponent<engine::Image>();
            return go;
        };
    };
    auto groupAlpha = [](engine::GameObject* go) { return go->GetComponent<engine::CanvasGroup>()->GetAlpha(); };
    auto withImages = [] {
        auto* go = engine::GameObject::Create("Images");
        go->AddComponent<engine::RectTransform>();
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor({1, 1, 1, 0.8f});
        auto* child = engine::GameObject::Create("Child");
        child->GetTransform()->SetParent(go->GetTransform(), false);
        child->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.8f});
        auto* hidden = engine::GameObject::Create("Hidden");
        hidden->GetTransform()->SetParent(go->GetTransform(), false);
        hidden->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.6f});
        hidden->SetActive(false);
        return go;
    };
    // Reads the child and not the root, which shows that the fade reaches graphics further down
    // the tree.
    auto childAlpha = [](engine::GameObject* go) { return go->GetTransform()->Find("Child")->GetGameObject()->GetComponent<engine::Image>()->GetColor().a; };
    auto scaled = [](float scale) {
        return [scale] {
            auto* go = engine::GameObject::Create("Scaled");
            go->GetTransform()->SetLocalScale(engine::Vector3::One() * scale);
            return go;
        };
    };
    auto scaleX = [](engine::GameObject* go) { return go->GetTransform()->GetLocalScale().x; };
    const Case cases[] = {
        {"FadeInOfAGroupStartsAtZero", EUIAnim::FadeIn, withGroup(0.5f), groupAlpha, 0.0f, 1.0f, 0.5f},
        {"FadeOutOfAGroupStartsAtOne", EUIAnim::FadeOut, withGroup(0.3f), groupAlpha, 1.0f, 0.0f, 0.35f},
        {"FadeInOfGraphicsRisesToTheirAlpha", EUIAnim::FadeIn, withImages, childAlpha, 0.0f, 0.8f, 0.5f, true},
        {"FadeOutOfGraphics", EUIAnim::FadeOut, withImages, childAlpha, 0.8f, 0.0f, 0.35f, true},
        {"ScaleInGrowsToTheScale", EUIAnim::ScaleIn, scaled(2.0f), scaleX, 0.0f, 2.0f, 0.5f},
        {"ScaleOutShrinksToZero", EUIAnim::ScaleOut, scaled(2.0f), scaleX, 2.0f, 0.0f, 0.2f},
    };
    // Routines need a running Behaviour to step them. One host serves the whole table, as each
    // routine ends before the next row starts.
    auto* host = engine::GameObject::Create("AnimHost")->AddComponent<AnimHost>();
    for (const Case& c : cases) {
        engine::GameObject* target = c.make();
        const float spread = std::abs(c.last - c.first);
        engine::RoutineHandle handle = host->StartRoutine(GameFramework::UIModule::UIAnim(target, c.anim));
        Frame();
        // One frame has already moved the value, so the margin is a quarter of the range plus
        // 0.02: 0.27 for a fade from 0 to 1, 0.52 for a scale from 0 to 2.
        EXPECT_NEAR(c.read(target), c.first, 0.25f * spread + 0.02f) << c.name << ": near its start after a frame";
        // Starts at 1 to count the frame stepped above. The limit of 200 frames, over 3 s, stops a
        // routine that never ends from hanging the test.
        int frames = 1;
        while (handle.IsRunning() && frames < 200) {
            Frame();
            ++frames;
        }
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        // Allows four frames either way: a 0.5 s fade is 30 frames, so roughly 26 to 34 pass.
        EXPECT_NEAR(static_cast<float>(frames) / 60.0f, c.seconds, 4.0f / 60.0f) << c.name << ": the routine lasts the animation's time";
        Frames(2);
        EXPECT_NEAR(c.read(target), c.last, 1e-3f) << c.name;
        if (c.hasHiddenChild) {
            const auto* hidden = target->GetTransform()->Find("Hidden")->GetGameObject();
            EXPECT_FLOAT_EQ(hidden->GetComponent<engine::Image>()->GetColor().a, 0.6f) << "inactive graphics are left alone";
        }
    }
    // Two rows use a CanvasGroup, and each should log that the group was preferred.
    EXPECT_GE(capture->Count("找到了CanvasGroup，优先使用CanvasGroup控制UI渐隐"), 2);
}

// PathOf works on the string alone, so no fixture or started module is needed.
TEST(UIPathTest, LastNamespaceSegmentAndClass) {
    EXPECT_EQ(BaseUI::PathOf("Proj_ylm.UI.MainMenu.HallUI"), "MainMenu/HallUI");
    EXPECT_EQ(BaseUI::PathOf("Game.HallUI"), "Game/HallUI") << "a namespace without a dot is used whole";
}

/// The UI module's start without a tagged canvas, or without its camera: the errors, and the
/// start still completes.
class UIStartErrors : public UIFrameworkTest {};

TEST_F(UIStartErrors, AMissingCanvasOrCameraIsReportedAndStartGoesOn) {
    struct Case {
        const char* name;
        bool removeCanvasTag;
        bool removeCamera;
        int canvasErrors;
        int cameraErrors;
    };
    for (const Case& c : {Case{"NoCamera", false, true, 0, 1}, Case{"NoCanvas", true, false, 1, 1}}) {
        SCOPED_TRACE(c.name);
        if (c.removeCamera)
            if (engine::Transform* camera = canvasObject->GetTransform()->Find("UICamera"))
                engine::Object::DestroyImmediate(camera->GetGameObject());
        // The module looks for its canvas by tag, so changing the tag hides the canvas without
        // destroying it.
        if (c.removeCanvasTag) canvasObject->SetTag("Untagged");
        // A module left from the previous case would count as started. Clearing the flag makes
        // StartUI go through the start again.
        if (auto* existing = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) existing->isInit = false;
        // The captured log grows over both cases, so each case compares the increase and not the
        // total.
        const int canvasBefore = capture->Count("UIcanvas未找到");
        const int cameraBefore = capture->Count("UI相机未找到");
        StartUI();
        EXPECT_EQ(capture->Count("UIcanvas未找到") - canvasBefore, c.canvasErrors);
        EXPECT_EQ(capture->Count("UI相机未找到") - cameraBefore, c.cameraErrors);
        EXPECT_FALSE(ui->UICamera);
    }
}

/// The pillarbox: a canvas wider than 720 units in portrait with height matching.
class UIRootPillarbox : public UIFrameworkTest {};

TEST_F(UIRootPillarbox, WideCanvasInsetsTheRootTo720Units) {
    struct Case {
        int width, height;
        float inset;
    };
    for (const Case& c : {Case{1620, 1920, 180.0f}, Case{1080, 1920, 0.0f}}) {
        SCOPED_TRACE(c.width);
        // Resolution and orientation are set before StartUI, because the root is laid out during
        // the start. At 1080 x 1920 the same 1.5 pixels per unit give exactly 720 units, so no
        // inset is left.
        engine::Screen::SetResolution(c.width, c.height);
        GameFramework::AppSetting::IsPortrait = true;
        if (auto* existing = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) {
            existing->isInit = false;
        }
        StartUI();
        // 1620 x 1920 at 1.5 pixels per unit is 1080 units wide: (1080 - 720) / 2 each side.
        EXPECT_FLOAT_EQ(ui->UIRoot->GetOffsetMin().x, c.inset);
        // The right edge is measured inwards from its anchor, so the same inset appears here with
        // a minus sign.
        EXPECT_FLOAT_EQ(ui->UIRoot->GetOffsetMax().x, -c.inset);
        // A static setting that would otherwise carry over into later tests. The checks above are
        // EXPECTs, which do not return early, so this line is reached even when one fails.
        GameFramework::AppSetting::IsPortrait = false;
    }
}

} // namespace
} // namespace uitest
