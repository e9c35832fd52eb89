// Scene-object shortcuts: visibility, re-parenting with reset, depth-first search, layers,
// rotation steps, the notch shift, colours, component lookups by path and the path table.
#include "game/support/MVRObjectTool.h"
#include "game/support/MVRPathTool.h"
#include "game/support/MethodExtension.h"

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/player/Player.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

namespace Proj_ylm {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = MVRObjectTool;

// Two empty behaviours of different types, so that a lookup by type on the same object can succeed
// for Marker and miss for Other.
class Marker : public engine::Behaviour {};
class Other : public engine::Behaviour {};

// Compares component by component with a tolerance of 1e-3, since placements worked out through a
// parent or through Euler angles pick up float rounding. A failure is reported at these lines, not
// at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class MVRObjectToolTest : public gametest::SceneObjectTest {};

// The shortcuts are given a behaviour or a transform, and the result is read from the game object
// that carries it.
TEST_F(MVRObjectToolTest, ShowAndHideReachTheOwningObject) {
    GameObject* go = Make("a");
    Marker* marker = go->AddComponent<Marker>();
    T::Hide(marker);
    EXPECT_FALSE(go->ActiveSelf());
    T::Show(go->GetTransform());
    EXPECT_TRUE(go->ActiveSelf());
    T::SetActive(marker, false);
    EXPECT_FALSE(go->ActiveSelf());
    // The casts give the null a type and so pick the overload. The calls are expected to return
    // quietly.
    T::Show(static_cast<GameObject*>(nullptr));
    T::Hide(static_cast<engine::Component*>(nullptr));
}

// The steps build on each other: from the first successful call on, the child stays under the
// parent at (10, 0, 0), so the expected numbers are offsets from that point.
TEST_F(MVRObjectToolTest, ReParentingKeepsTheWorldPlacementOrResets) {
    GameObject* parent = Make("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    GameObject* child = Make("child");
    child->GetTransform()->SetPosition({1, 2, 3});
    // A null parent is refused with false. It does not mean "detach to the scene root".
    EXPECT_FALSE(T::SetParent(child->GetTransform(), nullptr));
    EXPECT_EQ(child->GetTransform()->GetParent(), nullptr);  // left where it was
    ExpectNear(child->GetTransform()->GetPosition(), {1, 2, 3});

    // Without further arguments the world position is kept, so the local one becomes (1 - 10, 2,
    // 3) = (-9, 2, 3).
    ASSERT_TRUE(T::SetParent(child->GetTransform(), parent->GetTransform()));
    EXPECT_EQ(child->GetTransform()->GetParent(), parent->GetTransform());
    ExpectNear(child->GetTransform()->GetPosition(), {1, 2, 3});

    // With true the vectors are local values: 10 + 1 gives 11 in world x.
    ASSERT_TRUE(T::SetParent(child->GetTransform(), parent->GetTransform(), true, {1, 0, 0}, {0, 90, 0}, {2, 2, 2}));
    ExpectNear(child->GetTransform()->GetPosition(), {11, 0, 0});
    ExpectNear(child->GetTransform()->GetLocalScale(), {2, 2, 2});
    // With false the same (1, 0, 0) is a world position, so the local x is 1 - 10 = -9.
    ASSERT_TRUE(T::SetParent(child->GetTransform(), parent->GetTransform(), false, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}));
    ExpectNear(child->GetTransform()->GetLocalPosition(), {-9, 0, 0});

    GameObject* reference = Make("ref", parent);
    reference->GetTransform()->SetLocalPosition({0, 5, 0});
    // The cast selects the overload that copies from a reference transform instead of taking
    // vectors. Without a reference the call is refused.
    EXPECT_FALSE(T::SetParent(child->GetTransform(), parent->GetTransform(), true, static_cast<Transform*>(nullptr)));
    // With true the local position of the reference is copied. Both objects hang under the same
    // parent, so they end up in the same place, (10, 5, 0) in the world.
    ASSERT_TRUE(T::SetParent(child->GetTransform(), parent->GetTransform(), true, reference->GetTransform()));
    ExpectNear(child->GetTransform()->GetLocalPosition(), {0, 5, 0});

    // The flag again chooses the space that is reset: true zeroes the local position, which puts
    // the child on its parent at x = 10, and false zeroes the world position, which leaves a local
    // x of -10.
    ASSERT_TRUE(T::SetParentToNorm(child->GetTransform(), parent->GetTransform(), true));
    ExpectNear(child->GetTransform()->GetPosition(), {10, 0, 0});
    ExpectNear(child->GetTransform()->GetLocalScale(), {1, 1, 1});
    ASSERT_TRUE(T::SetParentToNorm(child->GetTransform(), parent->GetTransform(), false));
    ExpectNear(child->GetTransform()->GetPosition(), {0, 0, 0});
}

TEST_F(MVRObjectToolTest, NormalisingATreeResetsAndActivatesEveryObject) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", root);
    GameObject* grandchild = Make("grandchild", child);
    for (GameObject* go : {root, child, grandchild}) {
        go->GetTransform()->SetLocalPosition({1, 1, 1});
        go->GetTransform()->SetLocalScale({3, 3, 3});
    }
    // Switched off beforehand, so that the later ActiveSelf check proves the reset also activates
    // objects, down to the second level.
    grandchild->SetActive(false);
    T::SetTransformAllToNorm(root->GetTransform());
    for (GameObject* go : {root, child, grandchild}) {
        ExpectNear(go->GetTransform()->GetLocalPosition(), {0, 0, 0});
        ExpectNear(go->GetTransform()->GetLocalScale(), {1, 1, 1});
        EXPECT_TRUE(go->ActiveSelf());
    }
    GameObject* source = Make("source");
    source->GetTransform()->SetPosition({4, 5, 6});
    source->GetTransform()->SetLocalScale({2, 1, 1});
    // The root was just reset, so the child's world and local positions coincide here and only the
    // source's values matter.
    T::SetTransformValue(child->GetTransform(), source->GetTransform(), false);
    ExpectNear(child->GetTransform()->GetPosition(), {4, 5, 6});
    ExpectNear(child->GetTransform()->GetLocalScale(), {2, 1, 1});
    // A null source is accepted. The call only has to return.
    T::SetTransformValue(child->GetTransform(), nullptr, false);
}

TEST_F(MVRObjectToolTest, LayersReachEveryDescendant) {
    GameObject* root = Make("root");
    // Two levels below the root, so a pass over the direct children alone would not reach it.
    GameObject* grandchild = Make("g", Make("c", root));
    T::SetLayer(root, 8);
    EXPECT_EQ(root->GetLayer(), 8);
    EXPECT_EQ(grandchild->GetLayer(), 8);
    T::SetLayer(nullptr, 8);
}

// Two objects are named "twin". The one under "first" lies deeper but comes earlier, because
// "first" is searched to the bottom before its sibling is looked at. A breadth-first search would
// return the other one.
TEST_F(MVRObjectToolTest, SearchByNameIsDepthFirst) {
    GameObject* root = Make("root");
    GameObject* first = Make("first", root);
    GameObject* deep = Make("twin", first);
    Make("twin", root);
    EXPECT_EQ(T::GetOutChild(root, "twin"), deep);
    // The starting object takes part in the search, so it can be its own result.
    EXPECT_EQ(T::GetOutChild(root, "root"), root);
    EXPECT_EQ(T::GetOutChild(root->GetTransform(), "Twin"), nullptr);  // case-sensitive
    EXPECT_EQ(T::GetOutChild(static_cast<GameObject*>(nullptr), "twin"), nullptr);

    Marker* marker = deep->AddComponent<Marker>();
    EXPECT_EQ((T::GetOutChild<Marker>(root, "twin")), marker);
    // The object exists but lacks the component: the result is null and the log names both the
    // object and the type.
    EXPECT_EQ((T::GetOutChild<Other>(root->GetTransform(), "twin")), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Log, "twin 物体没有这个组件Other"), 1);
    EXPECT_EQ((T::GetOutChild<Marker>(root, "nobody")), nullptr);
    EXPECT_EQ(capture->Count("nobody"), 0);  // a missing object is not logged here
    // This variant starts from a component and, unlike GetOutChild, does log when the object is
    // missing.
    EXPECT_EQ((T::GetOutChildCompent<Marker>(marker, "nobody")), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Log, "没有找到该物体:nobody"), 1);
}

TEST_F(MVRObjectToolTest, RotationStepsCountAndWrap) {
    GameObject* go = Make("turn");
    Transform* t = go->GetTransform();
    t->SetLocalEulerAngles({0, 270, 0});
    // The count is the current angle divided by the step on the chosen axis, index 1 being y: 270
    // / 90 = 3.
    EXPECT_EQ(T::GetTransformSingleAxisRotateNum(t, {0, 90, 0}, 1, false, false), 3);
    EXPECT_EQ(T::GetTransformSingleAxisRotateNum(t, {0, -90, 0}, 1, false, false), 1);  // n = -3, u = 4, r = 1
    EXPECT_EQ(T::GetTransformSingleAxisRotateNum(t, {0, 90, 0}, 1, true, false), 3);
    EXPECT_EQ(T::GetTransformSingleAxisRotateNum(t, {0, 90, 0}, 0, false, false), 0);  // x angle is 0
    // A step of zero gives a count of 0 instead of a division by zero.
    EXPECT_EQ(T::GetTransformSingleAxisRotateNum(t, {0, 0, 0}, 1, false, false), 0);
    go->SetActive(false);
    // With the last argument true an inactive object counts as 0, although its angle is still 270.
    EXPECT_EQ(T::GetTransformSingleAxisRotateNum(t, {0, 90, 0}, 1, false, true), 0);
    EXPECT_EQ(T::GetTransformSingleAxisRotateNum(nullptr, {0, 90, 0}, 1, false, false), 0);

    // Two steps of 45 make 90. The x and z parts of the step are ignored, because axis 1 was
    // chosen.
    T::SetTransformSingleAxisRotateNum(t, 2, {5, 45, 5}, 1, false);
    ExpectNear(t->GetLocalEulerAngles(), {0, 90, 0});
    // With true the turn is added to the current angle: 90 + 45 = 135.
    T::SetTransformSingleAxisRotateNum(t, 1, {5, 45, 5}, 1, true);
    ExpectNear(t->GetLocalEulerAngles(), {0, 135, 0});
}

TEST_F(MVRObjectToolTest, NotchShiftOnlyAboveTwoToOne) {
    GameObject* panel = Make("panel");
    GameObject* item = Make("item", panel);
    // 2160 / 1080 is exactly 2, which does not count as a notch screen. 2340 / 1080 is about 2.17
    // and does.
    engine::Screen::SetResolution(1080, 2160);
    EXPECT_FALSE(T::IsBang(panel->GetTransform(), true, 50));
    engine::Screen::SetResolution(1080, 2340);
    EXPECT_TRUE(T::IsBang(panel->GetTransform(), true, 50));
    ExpectNear(panel->GetTransform()->GetLocalPosition(), {0, 50, 0});
    // With false the shift goes to the children instead of the panel. The item's local y was still
    // 0 after the panel moved, so it now reads 20.
    EXPECT_TRUE(T::IsBang(panel->GetTransform(), false, 20));
    ExpectNear(item->GetTransform()->GetLocalPosition(), {0, 20, 0});
    EXPECT_FALSE(T::IsBang(nullptr, true, 50));
}

TEST_F(MVRObjectToolTest, ColoursFromHexText) {
    // Six digits leave out the alpha, which then becomes 1. With eight digits the last pair is the
    // alpha: 80 is 128 of 255.
    EXPECT_EQ(T::GetColor("FF0000"), engine::Color(1, 0, 0, 1));
    const engine::Color half = T::GetColor("FF000080");
    EXPECT_NEAR(half.a, 128.0f / 255.0f, 1e-4f);
    // Unreadable text gives black with zero alpha, so the caller gets a colour and no error value.
    EXPECT_EQ(T::GetColor("nonsense"), engine::Color(0, 0, 0, 0));
}

TEST_F(MVRObjectToolTest, ComponentsByPathAndGetOrAdd) {
    GameObject* root = Make("root");
    GameObject* leaf = Make("leaf", Make("mid", root));
    Marker* marker = leaf->AddComponent<Marker>();
    // The path starts below the given object, so "root" itself is not part of it.
    EXPECT_EQ((MethodExtension::GetComponentByPath<Marker>(root, "mid/leaf")), marker);
    EXPECT_EQ((MethodExtension::GetComponentByPath<Marker>(root, "mid/none")), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "GetComponentByPath: no object found at path mid/none"), 1);
    // A missing object and a missing component both give null, but they are logged as different
    // errors.
    EXPECT_EQ((MethodExtension::GetComponentByPath<Other>(root->GetTransform(), "mid/leaf")), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "Other at path mid/leaf"), 1);

    // The component lands on the marker's own object, the leaf.
    Other* added = MethodExtension::GetOrAddComponent<Other>(marker, "");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetGameObject(), leaf);
    // The second request reaches the same leaf from the root and returns the existing component,
    // so no duplicate is added.
    EXPECT_EQ(MethodExtension::GetOrAddComponent<Other>(root, "mid/leaf"), added);
    // Only the component is created on demand. A missing object is an error and gives null.
    EXPECT_EQ(MethodExtension::GetOrAddComponent<Other>(root, "gone"), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "GetOrAddComponent: no object found at path gone"), 1);
}

TEST(MVRPathToolTest, PathsByKind) {
    EXPECT_EQ(MVRPathTool::GetPath("glow", PathEnum::MaterialsStar), "Materials/materials/glow.mat");
    EXPECT_EQ(MVRPathTool::GetPath("a", PathEnum::Entity), "Model/Entity/a");
    EXPECT_EQ(MVRPathTool::GetPath("a", PathEnum::WayLine), "Model/WayLine/a");
    EXPECT_EQ(MVRPathTool::GetPath("a", PathEnum::Textures), "Model/Textures/a");
    EXPECT_EQ(MVRPathTool::GetPath("L1", PathEnum::QmrLevelCfg), "Data/QmrLevelCfg/L1.Json");
    EXPECT_EQ(MVRPathTool::GetPath("s", PathEnum::SpineDataAssete), "Animation/Spine/s.asset");
    // An absent name still yields a path, made of the folder and the extension alone.
    EXPECT_EQ(MVRPathTool::GetPath(std::nullopt, PathEnum::MaterialsModel), "Materials/Model/.mat");
    // A kind without an entry in the table gives an absent path, which callers can tell from an
    // empty one.
    EXPECT_EQ(MVRPathTool::GetPath("a", static_cast<PathEnum>(4)), std::nullopt);
}

} // namespace
} // namespace Proj_ylm
