// Scene utilities: parenting, lookup, clearing children, clones, placement shortcuts, UI hit
// tests at a screen point and the camera fit to the design resolution.

#include "framework/data/CameraAdjust.h"
#include "framework/data/ClickIsOverUI.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/data/GlobalEngineAPI.h"
#include "framework/data/Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

/// A component the type registry can create, so clones carry it.
class Marker : public engine::Behaviour {
    ENGINE_TYPE("SceneUtilsTest.Marker")
public:
    // Tells markers apart, so a test can see which component a lookup or a clone answered.
    int value = 0;
};

/// A raycaster that hits its own object inside a screen rectangle.
class BoxRaycaster : public engine::BaseRaycaster {
public:
    // The hit tests pick their points around this square: {50, 50} is inside, {0, 0} on its corner
    // still counts, {150, 50} and {50, -1} are outside.
    engine::Rect area{0, 0, 100, 100};
    void Raycast(const engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) override {
        // Appends to the list instead of replacing it, and names the raycaster's own object as the
        // one hit.
        if (area.Contains(eventData.position)) results.push_back({GetGameObject(), this, 1.0f});
    }
};

class SceneUtilsTest : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first test of the suite. Registering the value field
    // is what lets a clone arrive with the number of its original, such as the 7 checked in the
    // AddChildByGUI test.
    static void SetUpTestSuite() {
        engine::TypeRegistry::Instance().Register<Marker>().Base<engine::Behaviour>().Field("value", &Marker::value);
    }

    // Without a parent the object stays at the root of the scene. Callers get a raw pointer; tests
    // that look at an object after its destruction hold it in a Ref instead.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        return go;
    }

    // GoogleTest builds a new fixture for each test, so each test starts with a Player of its own,
    // which exists before the body makes its first object.
    std::optional<engine::Player> player{std::in_place};
};

// ---- Parenting -----------------------------------------------------------------------------

TEST_F(SceneUtilsTest, UsageBuildAndLookUpAHierarchy) {
    GameObject* root = Make("Root");
    GameObject* panel = Utils::NewSceneObject(root, "Panel");
    GameObject* button = Utils::NewSceneObject(panel, "Button");
    Utils::NewSceneObject(panel, "Label");

    EXPECT_EQ(Utils::Child(root->GetTransform(), "Panel"), panel);
    EXPECT_EQ(Utils::Child(root->GetTransform(), "Panel/Button"), button);
    // Peer looks among the children of the button's parent, so it finds Label, which sits beside
    // the button and not below it.
    EXPECT_EQ(Utils::Peer(button, "Label")->GetName(), "Label");
    // The search starts at the object itself, so the button's own transform is the answer and not
    // the panel's.
    EXPECT_EQ(Utils::FindInParents<Transform>(button), button->GetTransform());
}

// Runs the same child through both modes. Without a reset the local position and scale survive and
// the layer stays 0; with a reset the placement returns to zero position, unit scale and no
// rotation, and the child takes the parent's layer 5.
TEST_F(SceneUtilsTest, SetParentKeepsOrResetsThePlacement) {
    struct Case {
        bool reset;
        Vector3 position;
        Vector3 scale;
        int layer;
    };
    for (const Case& c : {Case{false, {1, 2, 3}, {2, 2, 2}, 0}, Case{true, {0, 0, 0}, {1, 1, 1}, 5}}) {
        SCOPED_TRACE(c.reset);
        GameObject* parent = Make("Parent");
        // The parent stands away from the origin so that keeping the local position differs from
        // keeping the world position: the latter would leave the child with a local x of 1 - 10 =
        // -9 instead of 1.
        parent->GetTransform()->SetPosition({10, 0, 0});
        parent->SetLayer(5);
        GameObject* child = Make("Child");
        child->GetTransform()->SetLocalPosition({1, 2, 3});
        child->GetTransform()->SetLocalEulerAngles({0, 90, 0});
        child->GetTransform()->SetLocalScale({2, 2, 2});

        Utils::SetParent(parent, child, c.reset);

        EXPECT_EQ(child->GetTransform()->GetParent(), parent->GetTransform());
        EXPECT_TRUE(Vector3::Approximately(child->GetTransform()->GetLocalPosition(), c.position));
        EXPECT_TRUE(Vector3::Approximately(child->GetTransform()->GetLocalScale(), c.scale));
        EXPECT_EQ(child->GetLayer(), c.layer);
        // The child was turned by 90 degrees, so its rotation equals identity only after a reset;
        // the comparison must therefore match the flag itself.
        EXPECT_EQ(engine::Quaternion::Approximately(child->GetTransform()->GetLocalRotation(), engine::Quaternion::Identity()),
                  c.reset);
    }
}

TEST_F(SceneUtilsTest, MissingObjectsGiveNullOrDoNothing) {
    GameObject* lone = Make("Lone");
    Utils::SetParent(nullptr, lone, true);
    Utils::SetParent(lone, nullptr, true);
    // Neither call above may have an effect: a null parent does not detach or reset, and a null
    // child is ignored.
    EXPECT_EQ(lone->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(Utils::Child(static_cast<const Transform*>(nullptr), "x"), nullptr);
    EXPECT_EQ(Utils::Child(lone->GetTransform(), "missing"), nullptr);
    EXPECT_EQ(Utils::Peer(lone, "Lone"), nullptr) << "a root has no siblings to look through";
    EXPECT_EQ(Utils::Peer(static_cast<const GameObject*>(nullptr), "x"), nullptr);
    // A missing prefab gives null even under a valid parent. The reverse, a prefab without a
    // parent, does give a clone, as the AddChildByGUI test shows.
    EXPECT_EQ(Utils::AddChildByGUI(lone, nullptr), nullptr);
    EXPECT_EQ(Utils::FindInParents<Marker>(nullptr), nullptr);
    EXPECT_EQ(Utils::FindInParents<Marker>(lone), nullptr);
    Utils::ClearChild(nullptr);
    GlobalEngineAPI::Destroy(nullptr);
    // The cast gives the null a type, which selects between the object form and the component form
    // of Instantiate.
    EXPECT_EQ(GlobalEngineAPI::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(GlobalEngineAPI::Instantiate(static_cast<const Marker*>(nullptr)), nullptr);
}

TEST_F(SceneUtilsTest, NewSceneObjectIsNamedOnlyWhenANameIsGiven) {
    GameObject* parent = Make("Parent");
    // A layer other than the default 0 shows that the new object takes over its parent's layer.
    parent->SetLayer(3);
    GameObject* unnamed = Utils::NewSceneObject(parent, "");
    GameObject* root = Utils::NewSceneObject(nullptr, "Root");
    // An empty name leaves the engine's default name in place instead of blanking it.
    EXPECT_EQ(unnamed->GetName(), "New Game Object");
    EXPECT_EQ(unnamed->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(unnamed->GetLayer(), 3);
    EXPECT_EQ(root->GetTransform()->GetParent(), nullptr);
}

// Markers are added from the top down, so each new one is nearer to the leaf and must take over
// the answer: first 1 from two levels up, then 2 from the parent, then 3 from the leaf itself.
TEST_F(SceneUtilsTest, FindInParentsTakesTheNearestHolder) {
    GameObject* top = Make("Top");
    GameObject* middle = Make("Middle", top);
    GameObject* leaf = Make("Leaf", middle);
    top->AddComponent<Marker>()->value = 1;
    EXPECT_EQ(Utils::FindInParents<Marker>(leaf)->value, 1);
    middle->AddComponent<Marker>()->value = 2;
    EXPECT_EQ(Utils::FindInParents<Marker>(leaf)->value, 2);
    leaf->AddComponent<Marker>()->value = 3;
    EXPECT_EQ(Utils::FindInParents<Marker>(leaf)->value, 3);
}

// ---- Clearing and clones -------------------------------------------------------------------

TEST_F(SceneUtilsTest, ClearChildDestroysEveryChildAtTheEndOfTheFrame) {
    GameObject* parent = Make("Parent");
    // Refs are needed because the objects are gone after the step below, where raw pointers would
    // dangle. A Ref tests false once its object is destroyed.
    std::vector<Ref<GameObject>> children;
    for (const char* name : {"A", "B", "C"}) children.emplace_back(Make(name, parent));
    // Hangs below B, which is cleared only as a child of the parent, to show that destruction
    // takes the whole subtree along.
    GameObject* grandchild = Make("Grandchild", children[1].Get());
    Ref<GameObject> grandchildRef(grandchild);

    Utils::ClearChild(parent->GetTransform());

    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 3) << "still listed until the end of the frame";
    for (const auto& child : children) EXPECT_TRUE(child->IsDestroyRequested());
    // Ends the frame, which is when the requested destructions are carried out. Code that counts
    // children right after ClearChild still sees the old ones.
    player->Step();
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0);
    for (const auto& child : children) EXPECT_FALSE(child);
    EXPECT_FALSE(grandchildRef);
}

TEST_F(SceneUtilsTest, AddChildByGUIClonesUnderTheParentWithAResetPlacement) {
    GameObject* parent = Make("Parent");
    parent->SetLayer(4);
    GameObject* prefab = Make("Item");
    // Placed off the origin so that the reset of the clone can be seen.
    prefab->GetTransform()->SetLocalPosition({5, 5, 5});
    prefab->AddComponent<Marker>()->value = 7;
    Make("Icon", prefab);

    GameObject* clone = Utils::AddChildByGUI(parent, prefab);

    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, prefab);
    EXPECT_EQ(clone->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_TRUE(Vector3::Approximately(clone->GetTransform()->GetLocalPosition(), Vector3::Zero()));
    EXPECT_EQ(clone->GetLayer(), 4);
    EXPECT_EQ(clone->GetComponent<Marker>()->value, 7);
    EXPECT_NE(Utils::Child(clone->GetTransform(), "Icon"), nullptr);

    // Without a parent the clone becomes a root object.
    GameObject* loose = Utils::AddChildByGUI(nullptr, prefab);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetTransform()->GetParent(), nullptr);
}

TEST_F(SceneUtilsTest, InstantiateAComponentAnswersTheClonesMatchingComponent) {
    GameObject* original = Make("Original");
    original->AddComponent<Marker>()->value = 1;
    // The original carries two markers of the same type, so the clone must answer the one in the
    // matching place. Taking the first marker found on the clone would give the value 1 instead of
    // 2.
    Marker* second = original->AddComponent<Marker>();
    second->value = 2;

    Marker* cloned = GlobalEngineAPI::Instantiate(static_cast<const Marker*>(second));
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned->GetGameObject(), original);
    EXPECT_EQ(cloned->value, 2);

    const engine::Quaternion turn = engine::Quaternion::Euler(0, 45, 0);
    // With a placement given, the position and rotation are checked on the clone's object in world
    // terms, even though the caller passed and received a component.
    Marker* placed = GlobalEngineAPI::Instantiate(static_cast<const Marker*>(second), Vector3{1, 2, 3}, turn);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(Vector3::Approximately(placed->GetTransform()->GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(engine::Quaternion::Approximately(placed->GetTransform()->GetRotation(), turn));

    GameObject* copy = GlobalEngineAPI::Instantiate(static_cast<const GameObject*>(original), Vector3{4, 0, 0}, turn);
    EXPECT_TRUE(Vector3::Approximately(copy->GetTransform()->GetPosition(), {4, 0, 0}));
}

// One frame must not use up the delay of 0.05, while six frames together must exceed it.
TEST_F(SceneUtilsTest, DestroyWithADelayWaitsForScaledTime) {
    Ref<GameObject> later(Make("Later"));
    GlobalEngineAPI::Destroy(later.Get(), 0.05f);
    player->Step();
    EXPECT_TRUE(later);
    player->Run(5);
    EXPECT_FALSE(later);
}

// ---- Placement shortcuts -------------------------------------------------------------------

TEST_F(SceneUtilsTest, SetVisibleActivatesAndScales) {
    GameObject* go = Make("Panel");
    // Starts inactive to show that SetVisible activates the object in both directions. Hiding is
    // done through the scale, so after SetVisible(false) the object is active and still reads as
    // not visible.
    go->SetActive(false);

    ExtensionMethods::SetVisible(go, false);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FALSE(ExtensionMethods::IsVisible(go));

    ExtensionMethods::SetVisible(go->GetTransform(), true);
    EXPECT_TRUE(ExtensionMethods::IsVisible(go->GetTransform()));
    // The squared length is 1e-6 * 1e-6 = 1e-12, below the limit of 1e-10, so a scale that is not
    // exactly zero can still count as hidden.
    go->GetTransform()->SetLocalScale({1e-6f, 0, 0});
    EXPECT_FALSE(ExtensionMethods::IsVisible(go)) << "a squared length below 1e-10 reads invisible";
    EXPECT_FALSE(ExtensionMethods::IsVisible(static_cast<const GameObject*>(nullptr)));
}

// The position is reset in world space but the scale and rotation are reset locally. With the
// parent at x = 3, a world position of zero means a local x of -3, not 0.
TEST_F(SceneUtilsTest, ResetTransformationZeroesTheWorldPosition) {
    GameObject* parent = Make("Parent");
    parent->GetTransform()->SetPosition({3, 0, 0});
    GameObject* child = Make("Child", parent);
    child->GetTransform()->SetLocalPosition({1, 1, 1});
    child->GetTransform()->SetLocalScale({3, 3, 3});
    child->GetTransform()->SetLocalEulerAngles({10, 20, 30});

    ExtensionMethods::ResetTransformation(child);

    EXPECT_TRUE(Vector3::Approximately(child->GetTransform()->GetPosition(), Vector3::Zero()));
    EXPECT_TRUE(Vector3::Approximately(child->GetTransform()->GetLocalPosition(), {-3, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(child->GetTransform()->GetLocalScale(), Vector3::One()));
    EXPECT_TRUE(engine::Quaternion::Approximately(child->GetTransform()->GetLocalRotation(), engine::Quaternion::Identity()));
}

// ---- UI hit tests --------------------------------------------------------------------------

TEST_F(SceneUtilsTest, HitTestThroughTheEventSystem) {
    const ClickIsOverUI& ui = ClickIsOverUI::Instance();
    // Must run before the event system below is made, since this answer depends on there being
    // none.
    EXPECT_TRUE(ui.IsPointerOverUIObject(Vector2{50, 50})) << "without an event system everything counts as UI";

    Make("EventSystem")->AddComponent<engine::EventSystem>();
    EXPECT_FALSE(ui.IsPointerOverUIObject(Vector2{50, 50})) << "no raycaster finds anything";

    GameObject* canvasObject = Make("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    // A plain BaseRaycaster beside a canvas reports no hit, so the presence of a canvas alone does
    // not make a point count as UI.
    canvasObject->AddComponent<engine::BaseRaycaster>();
    EXPECT_FALSE(ui.IsPointerOverUIObject(Vector2{50, 50})) << "the UI's graphics do not exist yet";

    BoxRaycaster* box = Make("Popup")->AddComponent<BoxRaycaster>();
    struct Case {
        Vector2 at;
        bool hit;
    };
    for (const Case& c : {Case{{50, 50}, true}, Case{{0, 0}, true}, Case{{150, 50}, false}, Case{{50, -1}, false}})
        EXPECT_EQ(ui.IsPointerOverUIObject(c.at), c.hit) << c.at.x << "," << c.at.y;

    box->SetEnabled(false);
    EXPECT_FALSE(ui.IsPointerOverUIObject(Vector2{50, 50})) << "a disabled raycaster takes no part";
    // Enabled again so that the inactive object is the only reason left for the next miss.
    box->SetEnabled(true);
    box->GetGameObject()->SetActive(false);
    EXPECT_FALSE(ui.IsPointerOverUIObject(Vector2{50, 50})) << "nor one on an inactive object";
}

// Covers the form that is given a canvas. It needs no event system: none is made here, and a point
// outside the box still answers false, unlike the form that takes only a point.
TEST_F(SceneUtilsTest, HitTestOfOneCanvas) {
    const ClickIsOverUI& ui = ClickIsOverUI::Instance();
    GameObject* withBox = Make("Hud");
    engine::Canvas* hud = withBox->AddComponent<engine::Canvas>();
    withBox->AddComponent<BoxRaycaster>();
    GameObject* bare = Make("Bare");
    engine::Canvas* bareCanvas = bare->AddComponent<engine::Canvas>();
    // Covers the same screen area as the HUD's box, so the bare canvas would report a hit at {10,
    // 10} if raycasters on other objects were consulted.
    Make("Elsewhere")->AddComponent<BoxRaycaster>();

    EXPECT_TRUE(ui.IsPointerOverUIObject(hud, Vector2{10, 10}));
    EXPECT_FALSE(ui.IsPointerOverUIObject(hud, Vector2{200, 10}));
    EXPECT_FALSE(ui.IsPointerOverUIObject(bareCanvas, Vector2{10, 10})) << "only the canvas's own raycaster counts";
    EXPECT_FALSE(ui.IsPointerOverUIObject(nullptr, Vector2{10, 10}));
}

TEST_F(SceneUtilsTest, ClickOnUIUsesTheFirstTouch) {
    auto input = std::make_shared<engine::ScriptedInput>();
    player->SetInputSource(input);
    Make("EventSystem")->AddComponent<engine::EventSystem>();
    Make("Popup")->AddComponent<BoxRaycaster>();
    // The next frame the player will run. The first tap lands on it inside the popup's box, the
    // second three frames later outside the box, which matches the Step and Run(3) calls below.
    const int frame = engine::Time::FrameCount() + 1;
    input->Tap(frame, Vector2{20, 20});
    input->Tap(frame + 3, Vector2{500, 500});

    EXPECT_FALSE(Utils::IsClickOnUI()) << "no touch";
    player->Step();
    EXPECT_TRUE(Utils::IsClickOnUI());
    player->Run(3);
    // Confirms that the second tap is really down; otherwise the false below could just mean that
    // there was no touch, as in the first check.
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_FALSE(Utils::IsClickOnUI()) << "a touch outside the UI";
}

// ---- Camera fit ----------------------------------------------------------------------------

struct CameraCase {
    // Labels the row in the generated test name and in GoogleTest's messages.
    const char* name;
    int screenWidth;
    int screenHeight;
    int manualWidth;
    int manualHeight;
    float scale;  ///< expected factor on the camera
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CameraCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

// Does not build on SceneUtilsTest, because each row needs a player made with its own screen size.
class CameraAdjustTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraAdjustTest, FitsOrthographicSizeAndFieldOfViewOnStart) {
    const CameraCase& c = GetParam();
    engine::Player player(engine::PlayerSettings{.screen = engine::Screen::State{.width = c.screenWidth, .height = c.screenHeight}});
    GameObject* ortho = GameObject::Create("Ortho");
    auto* orthoCamera = ortho->AddComponent<engine::Camera>();
    orthoCamera->SetOrthographic(true);
    orthoCamera->SetOrthographicSize(5.0f);
    GameObject* perspective = GameObject::Create("Perspective");
    auto* perspectiveCamera = perspective->AddComponent<engine::Camera>();
    perspectiveCamera->SetFieldOfView(60.0f);
    // The design size is set after AddComponent and is still respected, because the fit does not
    // run until the first step.
    for (GameObject* go : {ortho, perspective}) {
        auto* adjust = go->AddComponent<CameraAdjust>();
        adjust->ManualWidth = c.manualWidth;
        adjust->ManualHeight = c.manualHeight;
    }

    player.Step();

    EXPECT_FLOAT_EQ(orthoCamera->GetOrthographicSize(), 5.0f * c.scale);
    EXPECT_FLOAT_EQ(orthoCamera->GetFieldOfView(), 60.0f) << "an orthographic camera keeps its field of view";
    EXPECT_FLOAT_EQ(perspectiveCamera->GetFieldOfView(), 60.0f * c.scale);
    // A fit that ran again would multiply twice: with the factor 1.21875, a size of 5 becomes
    // 6.09375 once but about 7.43 after a second pass.
    player.Step();
    EXPECT_FLOAT_EQ(orthoCamera->GetOrthographicSize(), 5.0f * c.scale) << "the fit runs once";
}

// The factor is the screen's height at design width over the design height, and never below 1.
// TallerScreen: 2340 * 720 / 1080 = 1560, and 1560 / 1280 = 1.21875. WiderScreen: 1920 * 720 /
// 1440 = 960, less than 1280, so the camera is left as it is. FittedHeightTiesToEven: 2881 * 720 /
// 1440 = 1440.5, which rounds to the even 1440 and not to 1441.
INSTANTIATE_TEST_SUITE_P(
    Utils, CameraAdjustTest,
    ::testing::Values(CameraCase{"TallerScreen", 1080, 2340, 720, 1280, 1.21875f},
                      CameraCase{"DesignRatio", 1080, 1920, 720, 1280, 1.0f},
                      CameraCase{"WiderScreen", 1440, 1920, 720, 1280, 1.0f},
                      CameraCase{"FittedHeightTiesToEven", 1440, 2881, 720, 1280, 1440.0f / 1280.0f},
                      CameraCase{"OwnDesign", 1080, 2400, 1080, 1920, 1.25f}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

// The step must get through an object that has no camera, and the component must not add one for
// itself.
TEST(CameraAdjust, WithoutACameraNothingHappens) {
    engine::Player player(engine::PlayerSettings{.screen = engine::Screen::State{.width = 1080, .height = 2340}});
    GameObject* go = GameObject::Create("NoCamera");
    go->AddComponent<CameraAdjust>();
    player.Step();
    EXPECT_EQ(go->GetComponent<engine::Camera>(), nullptr);
}

} // namespace
} // namespace GameFramework
