// The look shortcuts of UIExtension over the shipped built-in materials and font, and its
// small layout utilities.
#include "framework/ui/UIExtension.h"

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace GameFramework {
namespace {

// Runs the player on an install folder of its own, which stays without the built-in resources
// until a test calls ShipResources. That lets a test cover both missing and present assets.
class UIExtensionLookTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        install = persistentFolder / "install";
        // The base SetUp has to run first, since the path is built on its persistent folder, and
        // the folder is created before the player is pointed at it.
        std::filesystem::create_directories(install);
        StartPlayer(engine::PlayerSettings{.dataPath = install.string()});
    }
    /// Puts the shipped built-in resources into the install folder.
    void ShipResources() {
        // Call this once in a test: without an overwrite option, a second copy fails on the files
        // that already exist.
        std::filesystem::copy(std::filesystem::path(GF_SOURCE_ASSETS_DIR) / "resources", install / "Resources",
                              std::filesystem::copy_options::recursive);
    }
    engine::GameObject* UI(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    engine::Image* ImageUI(const std::string& name, engine::GameObject* parent = nullptr) {
        return UI(name, parent)->AddComponent<engine::Image>();
    }
    // Gives "none" for a graphic without a material, so tests can compare names without checking
    // for null first.
    static std::string MaterialName(const engine::Graphic* g) { return g->GetMaterial() ? g->GetMaterial()->GetName() : "none"; }

    std::filesystem::path install;
};

// Every case is switched on and off again on the same objects, so each one starts without
// materials. The button overloads leave the text child alone, while the object overloads include
// it.
TEST_F(UIExtensionLookTest, ButtonsAndObjectsTakeTheSharedMaterialsOfActiveGraphicsOnly) {
    ShipResources();
    engine::GameObject* root = UI("Button");
    auto* own = root->AddComponent<engine::Image>();
    auto* button = root->AddComponent<engine::Button>();
    auto* icon = ImageUI("Icon", root);
    auto* hidden = ImageUI("Hidden", root);
    hidden->GetGameObject()->SetActive(false);
    auto* label = UI("Label", root)->AddComponent<engine::Text>();

    struct Case {
        const char* name;
        std::function<void(bool)> apply;
        std::string material;
        // Whether the label below the root is expected to take the material as well.
        bool touchesText;
    };
    const std::vector<Case> cases{
        {"grey button", [&](bool on) { UIExtension::SetGray(button, on); }, "UIGray", false},
        {"light button", [&](bool on) { UIExtension::SetLight(button, on); }, "UILight", false},
        {"flash button", [&](bool on) { UIExtension::Setflash(button, on); }, "UIFlash", false},
        {"grey object", [&](bool on) { UIExtension::SetGray(root, on); }, "UIGray", true},
        {"mark-grey object", [&](bool on) { UIExtension::SetGrayByUIMark(root, on); }, "UIMarkGray", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.apply(true);
        EXPECT_EQ(MaterialName(own), c.material);
        EXPECT_EQ(MaterialName(icon), c.material);
        // Compares pointers, not names: a copy of the material for each image would pass the name
        // checks but fail here.
        EXPECT_EQ(icon->GetMaterial(), own->GetMaterial()) << "one shared material";
        EXPECT_EQ(MaterialName(hidden), "none") << "inactive children are skipped";
        EXPECT_EQ(MaterialName(label), c.touchesText ? c.material : "none");
        c.apply(false);
        EXPECT_EQ(MaterialName(own), "none");
        EXPECT_EQ(MaterialName(icon), "none");
        EXPECT_EQ(MaterialName(label), "none");
    }
    EXPECT_EQ(own->GetMaterial(), nullptr);
    UIExtension::SetGrayButton(button, true);
    EXPECT_EQ(own->GetMaterial(), nullptr) << "SetGrayButton does nothing";
    UIExtension::SetGray(own, true);
    // The image carries the grey material at this point, so CloseAllLight removes more than the
    // light one.
    UIExtension::CloseAllLight(own);
    EXPECT_EQ(own->GetMaterial(), nullptr);
}

// The outline sits on the root and the shadow on a child, so the switch has to reach both levels.
TEST_F(UIExtensionLookTest, GreyingAnObjectSwitchesItsOutlineAndShadowOffAndBackOn) {
    ShipResources();
    engine::GameObject* root = UI("Panel");
    root->AddComponent<engine::Image>();
    auto* outline = root->AddComponent<engine::Outline>();
    engine::GameObject* child = UI("Title", root);
    child->AddComponent<engine::Text>();
    auto* shadow = child->AddComponent<engine::Shadow>();
    // Starts the outline off, to show that its earlier state is not remembered across the grey and
    // restore pair.
    outline->SetEnabled(false);

    // The mark variant goes first, while the shadow is still on; after SetGray this check could
    // not tell the two apart.
    UIExtension::SetGrayByUIMark(root, true);
    EXPECT_TRUE(shadow->IsEnabled()) << "the mark variant leaves the effects";
    UIExtension::SetGray(root, true);
    EXPECT_FALSE(outline->IsEnabled());
    EXPECT_FALSE(shadow->IsEnabled());
    UIExtension::SetGray(root, false);
    EXPECT_TRUE(outline->IsEnabled()) << "restoring enables an outline that was off before";
    EXPECT_TRUE(shadow->IsEnabled());
}

// Lit images share one material, so its brightness is shared too. A is lit at 2.0, then B without
// a value, which applies 1.5, and A reads 1.5 as well. Two images cannot keep different brightness
// values at the same time.
TEST_F(UIExtensionLookTest, TheLastBrightnessAppliesToEveryLitImage) {
    ShipResources();
    auto* a = ImageUI("A");
    auto* b = ImageUI("B");
    UIExtension::SetLight(a, true, 2.0f);
    EXPECT_FLOAT_EQ(a->GetMaterial()->GetFloat("_Bright"), 2.0f);
    UIExtension::SetLight(b, true);
    EXPECT_FLOAT_EQ(a->GetMaterial()->GetFloat("_Bright"), 1.5f);
    EXPECT_FLOAT_EQ(b->GetMaterial()->GetFloat("_Bright"), 1.5f);
    UIExtension::SetLight(a, false);
    EXPECT_EQ(a->GetMaterial(), nullptr);
}

// The first half runs without shipped resources: the calls leave the material and font null
// instead of failing. A failed lookup is not remembered, so the same calls succeed once the files
// are there.
TEST_F(UIExtensionLookTest, MissingAssetsClearInsteadAndAreTriedAgain) {
    auto* img = ImageUI("Img");
    auto* text = UI("Text")->AddComponent<engine::Text>();
    UIExtension::SetGray(img, true);
    UIExtension::SetLight(img, true);
    UIExtension::SetDefultFont(text);
    EXPECT_EQ(img->GetMaterial(), nullptr);
    EXPECT_EQ(text->GetFont(), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, ""), 0) << "nothing is logged";

    ShipResources();
    UIExtension::SetGray(img, true);
    UIExtension::SetDefultFont(text);
    EXPECT_EQ(MaterialName(img), "UIGray");
    ASSERT_NE(text->GetFont(), nullptr);
    EXPECT_EQ(text->GetFont()->GetName(), "SIMHEI");
}

// SetDefultFont only fills in a missing font; one that is already set stays.
TEST_F(UIExtensionLookTest, AFontOfItsOwnIsKept) {
    ShipResources();
    engine::Font own("Own");
    auto* text = UI("Text")->AddComponent<engine::Text>();
    text->SetFont(&own);
    UIExtension::SetDefultFont(text);
    EXPECT_EQ(text->GetFont(), &own);
}

TEST_F(UIExtensionLookTest, AlphaAndTransparentClicks) {
    auto* img = ImageUI("Img");
    img->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // Only alpha changes; the other channels are read back to show that they survive.
    UIExtension::SetAlpha(img, 0.25f);
    const engine::Color c = img->GetColor();
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
    auto* button = img->GetGameObject()->AddComponent<engine::Button>();
    // Called with the button, but the effect shows on the Image of the same object, whose hit
    // threshold becomes 0.3.
    UIExtension::AlphaUnClick(button);
    EXPECT_FLOAT_EQ(img->GetAlphaHitTestMinimumThreshold(), 0.3f);
    // A button without an image is left alone rather than failing.
    UIExtension::AlphaUnClick(UI("Bare")->AddComponent<engine::Button>());
}

// Grandchildren are left out, but inactive children are included, unlike in the material
// shortcuts, which skip them. An object without children gives an empty list.
TEST_F(UIExtensionLookTest, ChildrenAreTheDirectOnesInSiblingOrder) {
    engine::GameObject* root = UI("Root");
    EXPECT_TRUE(UIExtension::GetChildrenTransform(root).empty());
    engine::GameObject* first = UI("First", root);
    engine::GameObject* second = UI("Second", root);
    UI("Grandchild", first);
    second->SetActive(false);
    const auto children = UIExtension::GetChildrenTransform(root);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], first->GetTransform());
    EXPECT_EQ(children[1], second->GetTransform());
}

TEST_F(UIExtensionLookTest, RectangleCornersProjectToScreenPoints) {
    // A camera whose world units are pixels, with world (0, 0) at the screen's origin.
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // The orthographic size is half the visible height, so h / 2 makes h world units fill h
    // pixels. With a height of 600 the size is 300, and one unit is one pixel.
    camera->SetOrthographicSize(h / 2);
    // Centred on the screen, which puts world (0, 0) in its corner; the z of -10 keeps the
    // rectangle at z 0 in front of the camera.
    cameraObject->GetTransform()->SetPosition({w / 2, h / 2, -10});

    engine::GameObject* go = engine::GameObject::Create("Rect");
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 50});
    const auto corners = UIExtension::GetRect4ScreenPointPoint(rect, camera);
    // The order is top left, bottom left, top right, bottom right, not a walk around the edge. A
    // 100 by 50 rectangle around the origin reaches 50 and 25 to each side, and the negative
    // points show that corners off the screen are not clamped.
    const std::array<engine::Vector2, 4> expected{{{-50, 25}, {-50, -25}, {50, 25}, {50, -25}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3) << i;
    }
    // Without a camera the rectangle is taken as on an overlay canvas: world units are pixels.
    const auto overlay = UIExtension::GetRect4ScreenPointPoint(rect, nullptr);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(overlay[i].x, expected[i].x, 1e-3) << i;
}

} // namespace
} // namespace GameFramework
