#include "tests/framework/ui/UIFrameworkTestSupport.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/AppSetting.h"
#include "framework/ui/IUILang.h"

namespace uitest {
namespace {

using GameFramework::BaseUI;
using GameFramework::EUIAnim;
using GameFramework::EUINode;

/// Screens of the namespace "Proj_ylm.UI.Test": templates "UI/Test/<class>".
class HallUI : public BaseUI {
    ENGINE_TYPE("Proj_ylm.UI.Test.HallUI")

public:
    std::vector<std::string> hooks;
    engine::Text* title = nullptr;
    void InitializeComponent() override {
        hooks.push_back("InitializeComponent");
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
    ShopUI() { OpenAnim = EUIAnim::ScaleIn; }
};
class TipUI : public BaseUI {
    ENGINE_TYPE("Proj_ylm.UI.Test.TipUI")

public:
    TipUI() { UINode = EUINode::UITip; }
};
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
    void SetUp() override {
        UIFrameworkTest::SetUp();
        engine::TypeRegistry::Instance().Register<HallUI>().Base<BaseUI>();
        StartUI();
    }
    void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
};

TEST_F(UIModuleTest, UsageOpenAScreenAndCloseIt) {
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
    EXPECT_EQ(hall->hooks, (std::vector<std::string>{"InitializeComponent", "Initialize", "InitializeSkin", "Awake", "Refresh", "OpenLater"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"GF_VisibleUI:HallUI:true", "OpenUI:HallUI"}));

    messages.clear();
    ui->Close<HallUI>();
    EXPECT_EQ(ui->GetUI<HallUI>(), nullptr) << "removed at once";
    Frames(5);
    EXPECT_EQ(messages, (std::vector<std::string>{"GF_VisibleUI:HallUI:false", "CloseUI:HallUI"}));
    EXPECT_EQ(engine::GameObject::Find("HallUI"), nullptr);
}

TEST_F(UIModuleTest, WindowsGetIndexesAndSortingOrders) {
    HallUI* hall = ui->Show<HallUI>();
    ShopUI* shop = ui->Show<ShopUI>();
    EXPECT_EQ(ui->GetWindowNum(), 0) << "screens still loading do not count";
    Frames(10);
    EXPECT_EQ(hall->m_windowIndex, 1);
    EXPECT_EQ(shop->m_windowIndex, 2);
    auto* canvas = shop->sceneObject->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->GetOverrideSorting());
    EXPECT_EQ(canvas->GetSortingOrder(), 13);
    EXPECT_EQ(hall->sceneObject->GetComponent<engine::Canvas>()->GetSortingOrder(), 10);
    EXPECT_EQ(canvas->GetSortingLayerName(), "UIWindow");
    EXPECT_NE(shop->sceneObject->GetComponent<engine::GraphicRaycaster>(), nullptr);

    ui->Close<ShopUI>();
    Frames(20);
    TipUI* tip = ui->Show<TipUI>();
    Frames(5);
    EXPECT_EQ(tip->m_windowIndex, 0) << "only UIWindow screens are windows";
    EXPECT_EQ(tip->sceneObject->GetComponent<engine::Canvas>(), nullptr);
    ShopUI* again = ui->Show<ShopUI>();
    Frames(10);
    EXPECT_EQ(again->m_windowIndex, 2) << "the index is used again after the highest closed";

    ui->UIWindowCanvasSortingOrderBy300 = true;
    ui->Close<ShopUI>();
    Frames(20);
    ShopUI* third = ui->Show<ShopUI>();
    Frames(10);
    EXPECT_EQ(third->sceneObject->GetComponent<engine::Canvas>()->GetSortingOrder(), 300);
}

TEST_F(UIModuleTest, ScaleInRunsBeforeOpenUI) {
    ShopUI* shop = ui->Show<ShopUI>();
    Frames(4);
    ASSERT_TRUE(shop->sceneObject);
    EXPECT_LT(shop->sceneObject->GetTransform()->GetLocalScale().x, 1.0f) << "growing from 0";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "OpenUI:ShopUI"), 0);
    Frames(40);
    EXPECT_FLOAT_EQ(shop->sceneObject->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "OpenUI:ShopUI"), 1);
}

TEST_F(UIModuleTest, ClosingWhileLoadingDisposesTheArrivingCopy) {
    HallUI* hall = ui->Show<HallUI>();
    auto keep = std::static_pointer_cast<BaseUI>(hall->shared_from_this());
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
    ui->CloseAllExclude<ShopUI>();
    ASSERT_EQ(ui->UIList().size(), 1u);
    EXPECT_EQ(ui->UIList()[0].first, "ShopUI");
    ui->Show<HallUI>();
    Frames(10);
    ui->CloseAllNow();
    EXPECT_TRUE(ui->UIList().empty());
    Frames(3);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "CloseUI:ShopUI"), 0) << "no messages when closing at once";
    ui->Show<TipUI>();
    ui->CloseAll();
    EXPECT_TRUE(ui->UIList().empty());
}

TEST_F(UIModuleTest, OpenByNameAndAMissingTemplate) {
    EXPECT_EQ(ui->Open("Proj_ylm.UI.Test", "NoSuchUI"), nullptr);
    BaseUI* hall = ui->Open("Proj_ylm.UI.Test", "HallUI");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(ui->GetUI("HallUI"), hall);

    MissingUI* missing = ui->Show<MissingUI>();
    Frames(10);
    EXPECT_FALSE(missing->sceneObject) << "its template never arrives";
    EXPECT_EQ(ui->GetUI<MissingUI>(), missing) << "it stays registered";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "OpenUI:MissingUI"), 0);
}

TEST_F(UIModuleTest, MissingNodeFallsBackToTheCanvasOnce) {
    EXPECT_EQ(ui->_GetUINode("NoSuchNode"), canvasObject->GetTransform());
    EXPECT_EQ(ui->_GetUINode("NoSuchNode"), canvasObject->GetTransform());
    EXPECT_EQ(capture->Count("未找到UI节点:NoSuchNode"), 1);
    EXPECT_NE(ui->Loading(), nullptr);
    EXPECT_EQ(ui->Canvas(), canvasObject->GetComponent<engine::Canvas>());
}

TEST_F(UIModuleTest, RefreshLangReachesInactiveLabels) {
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->GetTransform()->SetParent(ui->_GetUINode("UIMain"), false);
    auto* lang = label->AddComponent<CountingLang>();
    label->SetActive(false);
    ui->RefreshLang();
    EXPECT_EQ(lang->refreshes, 1);
}

TEST(UIPathTest, LastNamespaceSegmentAndClass) {
    EXPECT_EQ(BaseUI::PathOf("Proj_ylm.UI.MainMenu.HallUI"), "MainMenu/HallUI");
    EXPECT_EQ(BaseUI::PathOf("Game.HallUI"), "Game/HallUI") << "a namespace without a dot is used whole";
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
        engine::Screen::SetResolution(c.width, c.height);
        GameFramework::AppSetting::IsPortrait = true;
        if (auto* existing = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) {
            existing->isInit = false;
        }
        StartUI();
        // 1620 x 1920 at 1.5 pixels per unit is 1080 units wide: (1080 - 720) / 2 each side.
        EXPECT_FLOAT_EQ(ui->UIRoot->GetOffsetMin().x, c.inset);
        EXPECT_FLOAT_EQ(ui->UIRoot->GetOffsetMax().x, -c.inset);
        GameFramework::AppSetting::IsPortrait = false;
    }
}

} // namespace
} // namespace uitest
