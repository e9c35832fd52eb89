// Transforms: re-parenting with and without keeping the world pose, world pose through nested
// parents, path lookup and sibling order.
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Transform.h"
#include "engine/player/Player.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
    // Returns an AssertionResult instead of a bool, so a failed EXPECT_TRUE prints both vectors.
    // The tolerance of 1e-4 absorbs rounding from the rotations.
    if (Vector3::Approximately(actual, expected, 1e-4f)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult Near(const Quaternion& actual, const Quaternion& expected) {
    if (Quaternion::Approximately(actual, expected, 1e-4f)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ") != ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

// Keeps a player alive for each test and offers a short way to build a hierarchy of named
// transforms.
class TransformTest : public ::testing::Test {
protected:
    engine::Player player;

    static Transform* Make(const char* name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->GetTransform();
        // Attaches without keeping the world pose, so a new child sits at its parent's origin with
        // an untouched local pose, whatever the parent's pose is.
        if (parent) t->SetParent(parent, false);
        return t;
    }
};

// Each level applies scale, then rotation, then position. For the arm, (0, 0, 1) is doubled to (0,
// 0, 2), turned to (2, 0, 0) and moved by 10 to (12, 0, 0).
TEST_F(TransformTest, NestedWorldPoseComposesParentPoses) {
    Transform* root = Make("Root");
    root->SetLocalPosition({10, 0, 0});
    root->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    root->SetLocalScale({2, 2, 2});
    Transform* arm = Make("Arm", root);
    arm->SetLocalPosition({0, 0, 1});  // root's forward is world right
    arm->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Transform* hand = Make("Hand", arm);
    // One unit along the arm's forward: the arm turns it to (1, 0, 0), the root doubles it to (2,
    // 0, 0) and turns it to (0, 0, -2), which is added to the arm's position.
    hand->SetLocalPosition({0, 0, 1});
    hand->SetLocalScale({1, 3, 1});

    EXPECT_TRUE(Near(arm->GetPosition(), {12, 0, 0}));
    EXPECT_TRUE(Near(hand->GetPosition(), {12, 0, -2}));  // two quarter turns: forward becomes back
    EXPECT_TRUE(Near(hand->GetRotation(), Quaternion::Euler(0, 180, 0)));
    // The scales multiply along the chain: the hand's (1, 3, 1) times the root's 2.
    EXPECT_TRUE(Near(hand->GetLossyScale(), {2, 6, 2}));
    EXPECT_TRUE(Near(hand->Forward(), Vector3::Back()));
    // There and back through a pose with uneven scale has to give the starting point, so the
    // inverse undoes the steps in the opposite order.
    EXPECT_TRUE(Near(hand->InverseTransformPoint(hand->TransformPoint({0.5f, -1, 2})), {0.5f, -1, 2}));
}

// A parent's uneven scale works along the parent's axes, so it must be applied after the child's
// rotation. Multiplying the scales first and then rotating would put the tip at (1, 0, 0) instead
// of (2, 0, 0).
TEST_F(TransformTest, NonUniformParentScaleAppliesAfterTheChildRotation) {
    Transform* root = Make("Root");
    root->SetLocalScale({2, 1, 1});
    Transform* turned = Make("Turned", root);
    turned->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Transform* tip = Make("Tip", turned);
    tip->SetLocalPosition({0, 0, 1});  // along the turned forward, which is the root's x axis

    EXPECT_TRUE(Near(tip->GetPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(turned->TransformPoint({0, 0, 1}), {2, 0, 0}));
    EXPECT_TRUE(Near(turned->InverseTransformPoint({2, 0, 0}), {0, 0, 1}));

    // The way back: world (4, 0, 0) is halved along x to (2, 0, 0), then turned back to (0, 0, 2).
    tip->SetPosition({4, 0, 0});
    EXPECT_TRUE(Near(tip->GetLocalPosition(), {0, 0, 2}));
}

// One way of attaching the same item to the same parent, with the pose expected afterwards in
// local and world terms.
struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    Vector3 expectedLocalPosition;
    Vector3 expectedWorldPosition;
    Vector3 expectedLocalScale;
};

class Reparent : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

// Attaches an item to a parent that is moved, turned and doubled, once keeping the world pose and
// once keeping the local values, then detaches it again.
TEST_P(Reparent, KeepsTheWorldOrTheLocalPose) {
    const auto& c = GetParam();
    Transform* parent = Make("Parent");
    parent->SetPosition({0, 5, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* item = Make("Item");
    item->SetPosition({2, 5, 0});
    item->SetRotation(Quaternion::Euler(0, 90, 0));

    // Keeping the world pose, the offset from the parent is (2, 0, 0); turned back it is (0, 0,
    // 2), and halved (0, 0, 1). The local scale becomes 0.5 to cancel the parent's 2.
    item->SetParent(parent, c.worldPositionStays);

    EXPECT_EQ(item->GetParent(), parent);
    EXPECT_TRUE(Near(item->GetLocalPosition(), c.expectedLocalPosition));
    EXPECT_TRUE(Near(item->GetPosition(), c.expectedWorldPosition));
    EXPECT_TRUE(Near(item->GetLocalScale(), c.expectedLocalScale));
    // Checks whichever rotation the mode promises to keep. The item's was a quarter turn before
    // attaching, so the expected value is the same for both modes.
    const Quaternion kept = c.worldPositionStays ? item->GetRotation() : item->GetLocalRotation();
    EXPECT_TRUE(Near(kept, Quaternion::Euler(0, 90, 0)));

    // Detaching must clear both sides of the link: the item's parent and the parent's list of
    // children.
    item->SetParent(nullptr, c.worldPositionStays);
    EXPECT_EQ(item->GetParent(), nullptr);
    EXPECT_EQ(parent->GetChildCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(TransformTest, Reparent,
                         ::testing::Values(ReparentCase{"WorldPoseStays", true, {0, 0, 1}, {2, 5, 0}, {0.5f, 0.5f, 0.5f}},
                                           // local (2, 5, 0) doubled, turned a quarter to (0, 10, -4), lifted by 5
                                           ReparentCase{"LocalPoseStays", false, {2, 5, 0}, {0, 15, -4}, {1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A transform under itself or its own descendant would make a loop that walks up or down the
// hierarchy could not leave, so such a call is logged and changes nothing.
TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
    enginetest::LogCapture logs;
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    Transform* grandChild = Make("GrandChild", child);

    // The loop here would run through two levels, so checking the direct parent alone would not
    // catch it. The next call tries the shortest loop, a transform under itself.
    root->SetParent(grandChild);
    child->SetParent(child);

    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_EQ(child->GetParent(), root);
    EXPECT_EQ(grandChild->GetParent(), child);
    EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
}

// A path looked up from the root, and the name of the transform it should lead to.
struct FindCase {
    const char* path;
    const char* expectedName;  ///< null when nothing matches
};

class FindByPath : public TransformTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindByPath, WalksNamesDownTheHierarchy) {
    Transform* root = Make("Root");
    Transform* a = Make("a", root);
    Make("b", a);
    // The inner Make runs first, so b2 becomes the second child of a, and c hangs below b2.
    Make("c", Make("b2", a));
    Make("x", root);

    Transform* found = root->Find(GetParam().path);
    if (GetParam().expectedName) {
        // An assertion that ends the test here, because the next line uses the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetGameObject()->GetName(), GetParam().expectedName);
    } else {
        EXPECT_EQ(found, nullptr);
    }
}

// Each part of a path matches direct children only, so "b" and "a/c" find nothing although both
// names exist deeper down. The start is not matched by its own name, and an empty part, as in ""
// or "a//b", matches nothing.
INSTANTIATE_TEST_SUITE_P(TransformTest, FindByPath,
                         ::testing::Values(FindCase{"a", "a"}, FindCase{"x", "x"}, FindCase{"a/b", "b"}, FindCase{"a/b2/c", "c"},
                                           FindCase{"b", nullptr}, FindCase{"a/c", nullptr}, FindCase{"a/b/c", nullptr},
                                           FindCase{"", nullptr}, FindCase{"Root", nullptr}, FindCase{"a//b", nullptr}));

TEST_F(TransformTest, SiblingOrderFollowsAttachmentAndMoves) {
    Transform* root = Make("Root");
    Transform* a = Make("A", root);
    Transform* b = Make("B", root);
    Transform* c = Make("C", root);
    // Joins the children's names in order, so one string shows the whole sibling order.
    auto names = [&] {
        std::string s;
        for (int i = 0; i < root->GetChildCount(); ++i) s += root->GetChild(i)->GetGameObject()->GetName();
        return s;
    };
    EXPECT_EQ(names(), "ABC");
    EXPECT_EQ(c->GetSiblingIndex(), 2);

    c->SetAsFirstSibling();
    EXPECT_EQ(names(), "CAB");
    c->SetAsLastSibling();
    EXPECT_EQ(names(), "ABC");
    // The index counts in the list without the moved child: A is taken out of ABC, leaving BC, and
    // put in at 1, giving BAC.
    a->SetSiblingIndex(1);
    EXPECT_EQ(names(), "BAC");
    // Indices outside the range are clamped: 99 puts B last and -4 puts it first.
    b->SetSiblingIndex(99);
    EXPECT_EQ(names(), "ACB");
    b->SetSiblingIndex(-4);
    EXPECT_EQ(names(), "BAC");
    // With three children, 3 is the first index past the end. Reading out of range gives null,
    // unlike moving, which clamps.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);

    // The remaining children close the gap and keep their order.
    b->SetParent(nullptr);
    EXPECT_EQ(names(), "AC");
    EXPECT_TRUE(a->IsChildOf(root));
    EXPECT_FALSE(b->IsChildOf(root));
}

// Component searches start at the object itself and then go down or up the hierarchy.
TEST_F(TransformTest, ComponentLookupsWalkTheHierarchy) {
    // A local type that is not registered, so these lookups have to work from the C++ type alone.
    struct Marker : engine::Behaviour {};
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    Transform* deep = Make("Deep", child);
    auto* onDeep = deep->GetGameObject()->AddComponent<Marker>();
    // Added after the deep one, so finding it first from the root shows that position in the
    // hierarchy decides, not the order of adding.
    auto* onRoot = root->GetGameObject()->AddComponent<Marker>();

    EXPECT_EQ(root->GetGameObject()->GetComponentInChildren<Marker>(), onRoot);
    EXPECT_EQ(child->GetGameObject()->GetComponentInChildren<Marker>(), onDeep);
    // The child has no marker of its own, so the search goes on up to the root.
    EXPECT_EQ(child->GetGameObject()->GetComponentInParent<Marker>(), onRoot);
    EXPECT_EQ(root->GetGameObject()->GetComponentsInChildren<Marker>().size(), 2u);

    // Deep was not switched off itself, but lies under an inactive parent and therefore drops out.
    // Passing true brings it back.
    child->GetGameObject()->SetActive(false);
    EXPECT_EQ(root->GetGameObject()->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetGameObject()->GetComponentsInChildren<Marker>(true).size(), 2u);
}

} // namespace

namespace {

// A subtree's number moves for a change at or below its transform, and only then; a transform
// read for the first time after changes below it gives a number that later reads keep.
TEST_F(TransformTest, SubtreeVersionMovesForChangesAtOrBelowOnly) {
    // One change to the hierarchy, and whether it should move the number of mid, the transform
    // being watched.
    struct Case {
        const char* name;
        bool moves;
        // A plain function pointer, so the lambdas in the table capture nothing and get every
        // transform of the hierarchy as an argument.
        void (*change)(Transform* root, Transform* mid, Transform* leaf, Transform* side, Transform* other);
    };
    // The first four change mid itself or something below it and must move the number; the last
    // three touch a sibling or another root and must not.
    const Case cases[] = {
        {"leaf taken out", true, [](Transform*, Transform*, Transform* leaf, Transform*, Transform*) { leaf->SetParent(nullptr, false); }},
        {"child added under the leaf", true,
         [](Transform*, Transform*, Transform* leaf, Transform*, Transform*) { GameObject::Create("New")->GetTransform()->SetParent(leaf, false); }},
        {"leaf made inactive", true, [](Transform*, Transform*, Transform* leaf, Transform*, Transform*) { leaf->GetGameObject()->SetActive(false); }},
        {"the transform itself moved under the sibling", true,
         [](Transform*, Transform* mid, Transform*, Transform* side, Transform*) { mid->SetParent(side, false); }},
        {"sibling made inactive", false, [](Transform*, Transform*, Transform*, Transform* side, Transform*) { side->GetGameObject()->SetActive(false); }},
        {"child added under the sibling", false,
         [](Transform*, Transform*, Transform*, Transform* side, Transform*) { GameObject::Create("New")->GetTransform()->SetParent(side, false); }},
        {"another root changed", false,
         [](Transform*, Transform*, Transform*, Transform*, Transform* other) { other->GetGameObject()->SetActive(false); }},
    };
    // Every case builds a new hierarchy next to those of earlier cases. The names repeat, so the
    // test works through pointers and does not look anything up by name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* root = Make("Root");
        Transform* mid = Make("Mid", root);
        Transform* leaf = Make("Leaf", mid);
        Transform* side = Make("Side", root);
        Transform* other = Make("Other");
        // Changes before the first read are not seen as changes after it.
        Make("Early", leaf);
        // This first read comes after the changes made while building. It must not be 0, and
        // reading again without a change must give the same number.
        const std::uint64_t before = engine::SubtreeVersion(mid);
        EXPECT_NE(before, 0u);
        EXPECT_EQ(engine::SubtreeVersion(mid), before);
        c.change(root, mid, leaf, side, other);
        EXPECT_EQ(engine::SubtreeVersion(mid) != before, c.moves);
    }
}

} // namespace
