// The capsule character controller on the Bullet world: landing, sliding, the grounded flag,
// overlap recovery, contacts and the enabled switch.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/player/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::CharacterController;
using engine::CollisionFlags;
using engine::GameObject;
using engine::Vector3;

// Builds a box centred on the position: the ground at y = -0.5 with height 1 has its top at 0. The
// position is set before the collider is added, so the collider starts in place and needs no fixed
// step to get there.
GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size) {
    auto* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// Creates a capsule with the default radius and height. The expectations below rest on that
// radius: a crate face at z = 0.4 overlaps a capsule at the origin by 0.1, so the front reaches z
// = 0.5.
CharacterController* MakeRole(Vector3 feet) {
    auto* go = GameObject::Create("Role");
    go->GetTransform()->SetPosition(feet);
    auto* cc = go->AddComponent<CharacterController>();
    cc->center = {0.0f, 1.0f, 0.0f};  // feet at the object's position
    return cc;
}

// Gives each test its own player and ground. Members are initialised in declaration order, so the
// player has to stay above the ground box, which is created while that player exists.
class CharacterControllerTest : public ::testing::Test {
protected:
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});  // top face at y = 0
};

TEST_F(CharacterControllerTest, UsageFallsOntoGroundAndStandsThere) {
    CharacterController* role = MakeRole({0, 3, 0});
    bool grounded = false;
    // Three units at 0.5 a move take about six moves. The loop ends at the first one that reports
    // ground, and the cap of 20 ends it if none does.
    for (int i = 0; i < 20 && !grounded; ++i) grounded = engine::HasFlag(role->Move({0, -0.5f, 0}), CollisionFlags::Below);
    EXPECT_TRUE(grounded);
    EXPECT_TRUE(role->IsGrounded());
    EXPECT_NEAR(role->GetTransform()->GetPosition().y, 0.0f, 0.05f);
    // A zero move keeps the flag valid: the capsule still rests on the ground.
    role->Move(Vector3::Zero());
    EXPECT_TRUE(role->IsGrounded());
}

TEST_F(CharacterControllerTest, GroundedFlagIsClearedByAMoveThroughTheAir) {
    // Starts 0.05 above the ground, so a press of 0.1 is enough to touch it.
    CharacterController* role = MakeRole({0, 0.05f, 0});
    role->Move({0, -0.1f, 0});
    ASSERT_TRUE(role->IsGrounded());
    role->Move({0, 1.0f, 0});
    EXPECT_FALSE(role->IsGrounded());
    EXPECT_NEAR(role->GetTransform()->GetPosition().y, 1.0f, 0.05f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallInsteadOfStopping) {
    MakeBox("Wall", {2.5f, 1, 0}, {1, 4, 40});  // face at x = 2
    CharacterController* role = MakeRole({0, 0.01f, 0});
    // The ten moves ask for 5 along x and 5 along z. The wall takes the x part, while the z part
    // should get through almost whole.
    for (int i = 0; i < 10; ++i) role->Move({0.5f, 0, 0.5f});
    const Vector3 p = role->GetTransform()->GetPosition();
    EXPECT_LE(p.x, 2.0f - role->radius + 0.01f);  // stopped by the wall
    EXPECT_GT(p.x, 1.0f);
    EXPECT_NEAR(p.z, 5.0f, 0.3f);  // kept going along it
    // The flags describe the latest move, which still pushes against the wall.
    EXPECT_TRUE(engine::HasFlag(role->GetCollisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, DisabledControllerNeitherMovesNorBlocks) {
    CharacterController* role = MakeRole({0, 1, 0});
    role->SetEnabled(false);
    EXPECT_EQ(role->Move({5, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(role->GetTransform()->GetPosition(), (Vector3{0, 1, 0}));

    // Another role walks through the disabled one.
    CharacterController* other = MakeRole({-3, 0.01f, 0});
    // The path from x = -3 to 3 runs straight through the disabled role at 0.
    other->Move({6, 0, 0});
    EXPECT_NEAR(other->GetTransform()->GetPosition().x, 3.0f, 0.01f);
}

TEST_F(CharacterControllerTest, EnabledControllersBlockEachOther) {
    MakeRole({0, 0.01f, 0});
    CharacterController* other = MakeRole({-3, 0.01f, 0});
    other->Move({6, 0, 0});
    // Two touching capsules stand two radii apart, which puts this one near x = -1; the bound
    // leaves a margin of 0.1.
    EXPECT_LT(other->GetTransform()->GetPosition().x, -0.9f);
}

TEST_F(CharacterControllerTest, OverlapRecoveryPushesOutOfABox) {
    MakeBox("Crate", {0, 0.5f, 0.9f}, {4, 1, 1});  // overlaps the capsule's front by 0.1
    CharacterController* role = MakeRole({0, 0.01f, 0});
    // Recovery happens inside Move, even when no motion is asked for. The shortest way out is back
    // along z, by about 0.1.
    role->Move(Vector3::Zero());
    EXPECT_LT(role->GetTransform()->GetPosition().z, -0.05f);
}

TEST_F(CharacterControllerTest, RecoveryFollowsCollidersThatMoveIntoARestingCapsuleAndTeleports) {
    CharacterController* role = MakeRole({0, 0.01f, 0});
    role->Move({0, -0.1f, 0});  // resting, no overlap
    // Created well away and moved in afterwards, so the overlap comes from a known collider
    // changing its pose, not from a new one.
    GameObject* crate = MakeBox("Crate", {0, 0.5f, 5}, {4, 1, 1});
    crate->GetTransform()->SetPosition({0, 0.5f, 0.9f});  // slides into the capsule's front
    player.Run(2);                                        // the fixed step takes the new pose
    role->Move(Vector3::Zero());
    EXPECT_LT(role->GetTransform()->GetPosition().z, -0.05f);

    // Placed by the game inside the crate: pushed out by the next move.
    role->GetTransform()->SetPosition({0, 0.01f, 0.2f});
    // No frame runs in between: the move has to start from the position just set on the transform,
    // 0.3 deep in the crate.
    role->Move(Vector3::Zero());
    EXPECT_LT(role->GetTransform()->GetPosition().z, -0.05f);
}

// A resting capsule is not pushed while only something far away moves, yet whatever then moves
// into it, a collider or another capsule, pushes it out on its next move.
TEST_F(CharacterControllerTest, RestingCapsuleStaysWhileFarCollidersMoveAndLeavesWhatMovesIntoIt) {
    CharacterController* role = MakeRole({0, 0.01f, 0});
    role->Move({0, -0.1f, 0});
    GameObject* far = MakeBox("Far", {15, 0.5f, 15}, {1, 1, 1});
    const Vector3 rest = role->GetTransform()->GetPosition();
    for (int i = 0; i < 5; ++i) {
        far->GetTransform()->SetPosition({15, 0.5f + 0.1f * static_cast<float>(i), 15});
        player.Run(1);
        role->Move(Vector3::Zero());
        // Exact equality, so that even a tiny drift per frame is caught.
        EXPECT_EQ(role->GetTransform()->GetPosition(), rest) << "frame " << i;
    }

    // The same steps run for a box and for another controller, since either kind may move into a
    // resting capsule.
    struct Intruder {
        const char* name;
        bool capsule;
    };
    for (const Intruder& intruder : {Intruder{"crate", false}, Intruder{"capsule", true}}) {
        SCOPED_TRACE(intruder.name);
        // The previous intruder pushed the role away, so each round starts again from the resting
        // place.
        role->GetTransform()->SetPosition(rest);
        role->Move(Vector3::Zero());
        // Alternating between z = 14 and 15 makes the far box really change its pose both here and
        // when the intruder moves in.
        far->GetTransform()->SetPosition({15, 0.5f, 14});
        player.Run(1);
        role->Move(Vector3::Zero());  // free here, with the far box moved
        ASSERT_EQ(role->GetTransform()->GetPosition(), rest);
        GameObject* moved = nullptr;
        if (intruder.capsule) moved = MakeRole({0, 0.01f, 4})->GetGameObject();
        else moved = MakeBox("Crate", {0, 0.5f, 4}, {4, 1, 1});
        // The intruder spends a frame at z = 4, clear of the role, so that its later move is a
        // change of pose and not its first appearance.
        player.Run(1);
        // Into the capsule's front, while the far box moves on.
        moved->GetTransform()->SetPosition(intruder.capsule ? Vector3{0, 0.01f, 0.8f} : Vector3{0, 0.5f, 0.9f});
        far->GetTransform()->SetPosition({15, 0.5f, 15});
        player.Run(1);
        role->Move(Vector3::Zero());
        // The crate reaches 0.1 into the role and the other capsule 0.2, as their centres are 0.8
        // apart with radii of 0.5; both push it past -0.05.
        EXPECT_LT(role->GetTransform()->GetPosition().z, -0.05f);
        // Removed at once, so the next round starts without it.
        engine::Object::DestroyImmediate(moved);
    }
}

TEST_F(CharacterControllerTest, WithoutOverlapRecoveryTheCapsuleStaysWhereItIs) {
    MakeBox("Crate", {0, 0.5f, 0.9f}, {4, 1, 1});
    CharacterController* role = MakeRole({0, 0.01f, 0});
    // The same crate as in the recovery test, so the switch alone makes the difference.
    role->enableOverlapRecovery = false;
    role->Move(Vector3::Zero());
    EXPECT_NEAR(role->GetTransform()->GetPosition().z, 0.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, ContactCallbackNamesTheOtherObjectUntilDisconnected) {
    GameObject* pad = MakeBox("Pad", {0, 0.05f, 0}, {2, 0.1f, 2});
    pad->SetTag("Tag2");
    CharacterController* role = MakeRole({0, 1, 0});
    std::vector<std::string> tags;
    auto connection = role->OnControllerColliderHit(
        [&](const engine::ControllerColliderHit& hit) { tags.push_back(hit.gameObject->GetTag()); });
    role->Move({0, -2, 0});
    // One landing gives one report, and it names the pad, whose top at 0.1 lies above the ground.
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0], "Tag2");
    connection.Reset();
    // This presses on the pad again, but the handler is disconnected, so the list must not grow.
    role->Move({0, -1, 0});
    EXPECT_EQ(tags.size(), 1u);
}

// A capsule pressed onto a pad by the same move frame after frame answers the same each time,
// and answers anew as soon as what is under or beside it changes.
TEST_F(CharacterControllerTest, RepeatedPressAnswersAlikeUntilWhatIsAroundChanges) {
    // The fixture's ground has its top level with the pads and would catch a role whose pad is
    // gone, so it is moved far below.
    ground->GetTransform()->SetPosition({0, -50, 0});
    struct Case {
        const char* name;
        // The pad is passed by reference because one case destroys it and stores its replacement;
        // x is where the case stands.
        std::function<void(GameObject*& pad, float x)> change;
        bool grounded;       ///< after the next press
        const char* touched; ///< what that press names, or null for nothing
    };
    // The lowered pad has its top at -0.3, out of reach of a 0.1 press. The replacement has the
    // same size and place, so only the reported name tells them apart. The crate's near face is
    // 0.8 from the role's axis, beyond the radius, so it changes nothing in the answer.
    const std::vector<Case> cases = {
        {"pad lowered", [](GameObject*& pad, float x) { pad->GetTransform()->SetPosition({x, -0.8f, 0}); }, false, nullptr},
        {"pad disabled", [](GameObject*& pad, float) { pad->SetActive(false); }, false, nullptr},
        {"pad replaced",
         [](GameObject*& pad, float x) {
             engine::Object::DestroyImmediate(pad);
             pad = MakeBox("Other", {x, -0.5f, 0}, {2, 1, 2});
         },
         true, "Other"},
        {"crate beside", [](GameObject*&, float x) { MakeBox("Crate", {x + 1.0f, 0.5f, 0}, {0.4f, 1, 0.4f}); }, true, "Pad"},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Spacing the cases 6 apart keeps objects left by earlier ones out of reach, as the pads
        // are 2 wide.
        x += 6.0f;
        GameObject* pad = MakeBox("Pad", {x, -0.5f, 0}, {2, 1, 2});
        CharacterController* role = MakeRole({x, 0.01f, 0});
        std::vector<std::string> touched;
        auto connection = role->OnControllerColliderHit(
            [&](const engine::ControllerColliderHit& hit) { touched.push_back(hit.gameObject->GetName()); });
        const Vector3 press{0, -0.1f, 0};
        // The first press closes the 0.01 gap; the resting place is read after it, so that the
        // repeats can be compared exactly.
        role->Move(press);
        const Vector3 rest = role->GetTransform()->GetPosition();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(role->Move(press), CollisionFlags::Below) << "press " << i;
            EXPECT_EQ(role->GetTransform()->GetPosition(), rest) << "press " << i;
        }
        // One settling press and four repeats: a repeated press must still report its contact.
        EXPECT_EQ(touched, std::vector<std::string>(5, "Pad"));
        // Cleared so that the final comparison sees only the press after the change.
        touched.clear();

        c.change(pad, x);
        // Lets a fixed step carry the change into the physics world before the next press.
        player.Run(1);
        role->Move(press);
        EXPECT_EQ(role->IsGrounded(), c.grounded);
        if (c.grounded) EXPECT_EQ(role->GetTransform()->GetPosition(), rest);
        else EXPECT_NEAR(role->GetTransform()->GetPosition().y, rest.y - 0.1f, 1e-4f);
        // Without ground the role falls the full 0.1 and names nothing.
        EXPECT_EQ(touched, c.touched ? std::vector<std::string>{c.touched} : std::vector<std::string>{});
    }
}

TEST_F(CharacterControllerTest, TriggersDoNotBlock) {
    GameObject* zone = MakeBox("Zone", {2, 1, 0}, {1, 2, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    CharacterController* role = MakeRole({0, 0.01f, 0});
    role->Move({4, 0, 0});
    EXPECT_NEAR(role->GetTransform()->GetPosition().x, 4.0f, 0.01f);
    // The role has ended at x = 4, past the zone's far face at 2.5, so nothing is left inside.
    EXPECT_EQ(engine::PhysicsWorld::Current()->Overlaps(*zone->GetComponent<BoxCollider>()->BulletObject()).size(), 0u);
}

TEST_F(CharacterControllerTest, ADestroyedColliderLeavesTheWorld) {
    GameObject* wall = MakeBox("Wall", {2, 1, 0}, {1, 4, 4});
    auto* world = engine::PhysicsWorld::Current();
    // Compared as a difference, so the test does not depend on how many colliders the fixture
    // makes.
    const int before = world->ColliderCount();
    engine::Object::Destroy(wall);
    // The destroyed wall is expected to be gone after one frame, so the count is read after the
    // step.
    player.Step();
    EXPECT_EQ(world->ColliderCount(), before - 1);
    CharacterController* role = MakeRole({0, 0.01f, 0});
    role->Move({4, 0, 0});
    EXPECT_NEAR(role->GetTransform()->GetPosition().x, 4.0f, 0.01f);
}

} // namespace
