// Static colliders from templates (box, plane, mesh), the fixed-step pose sync and the 2D
// polygon point test.
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

namespace {

using engine::CharacterController;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Unlike the controller tests, this fixture has no ground, so a role lands only on what the test
// itself builds.
class StaticCollidersTest : public ::testing::Test {
protected:
    // Runs once before the suite's tests. The template below names its components by strings such
    // as engine.BoxCollider, so the types have to be registered before it is read.
    static void SetUpTestSuite() { engine::RegisterEngineTypes(); }

    // Places a role with its feet at the given point and moves it straight down in one move, so
    // its final y is the height of the surface it met. The distance must exceed the gap to that
    // surface. No frame is run here, so callers must step the player first if a collider has
    // moved.
    CharacterController* Drop(Vector3 from, float distance) {
        auto* go = GameObject::Create("Role");
        go->GetTransform()->SetPosition(from);
        auto* cc = go->AddComponent<CharacterController>();
        cc->center = {0.0f, 1.0f, 0.0f};
        cc->Move({0, -distance, 0});
        return cc;
    }

    // A frame is shorter than the 0.02 s fixed step, so some frames pass without one; the sync
    // tests depend on this.
    engine::Player player{engine::PlayerSettings{.frameSeconds = 1.0f / 60.0f}};
};

TEST_F(StaticCollidersTest, MapTemplateBuildsPlaneBoxAndMeshGround) {
    // A plane at y = 0, a box step of height 1 around x = 10, a mesh ramp top at y = 2 around x = -10.
    const char* json = R"({"name": "Map", "children": [
        {"name": "Ground", "components": [{"type": "engine.PlaneCollider", "fields": {}}]},
        {"name": "Step", "position": [10, 0.5, 0],
         "components": [{"type": "engine.BoxCollider", "fields": {"size": [4, 1, 4]}}]},
        {"name": "Deck", "position": [-10, 2, 0],
         "components": [{"type": "engine.MeshCollider", "fields": {
            "vertices": [-2, 0, -2,  2, 0, -2,  2, 0, 2,  -2, 0, 2], "triangles": [0, 2, 1, 0, 3, 2, 0, 1, 99]}}]}
    ]})";
    auto tpl = engine::GameObjectTemplate::FromJson("Map", json);
    ASSERT_TRUE(tpl);
    GameObject* map = tpl->Instantiate();
    ASSERT_TRUE(map);
    auto* mesh = map->GetTransform()->Find("Deck")->GetGameObject()->GetComponent<engine::MeshCollider>();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->FaceCount(), 2);  // the face with an index out of range is dropped
    // One collider for each of the three children; the dropped face does not cost the mesh its
    // collider.
    EXPECT_EQ(engine::PhysicsWorld::Current()->ColliderCount(), 3);

    struct Case {
        Vector3 from;
        float groundY;
    };
    // The drop of 6 is longer than the 3 units down to the plane or the deck and the 2 to the
    // step. The deck is flat, all its vertices at local y = 0, so its object's height of 2 is the
    // ground there.
    for (const Case& c : {Case{{0, 3, 0}, 0.0f}, Case{{10, 3, 0}, 1.0f}, Case{{-10, 5, 0}, 2.0f}}) {
        CharacterController* role = Drop(c.from, 6);
        EXPECT_TRUE(role->IsGrounded()) << c.from.x;
        EXPECT_NEAR(role->GetTransform()->GetPosition().y, c.groundY, 0.05f) << c.from.x;
    }
}

TEST_F(StaticCollidersTest, FixedStepsSyncMovedColliders) {
    auto* box = GameObject::Create("Lift");
    box->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
    auto* world = engine::PhysicsWorld::Current();
    box->GetTransform()->SetPosition({0, 2.5f, 0});  // moved after registration: top now at y = 3
    player.Step();  // 1/60 s: no fixed step yet
    EXPECT_EQ(world->FixedStepCount(), 0);
    player.Step();  // 2/60 s passes the first 0.02 s step
    EXPECT_EQ(world->FixedStepCount(), 1);
    // With the old pose the box would still have its top at 0.5, so landing at 3 shows that the
    // fixed step moved it.
    CharacterController* role = Drop({0, 6, 0}, 6);
    EXPECT_NEAR(role->GetTransform()->GetPosition().y, 3.0f, 0.05f);
}

TEST_F(StaticCollidersTest, FixedStepsFollowChangesAboveTheCollider) {
    // A box (4 x 1 x 4) one unit above its parent, which stands two above the root: its top
    // at y = 3.5. One change per case after a fixed step has synced it, then the next fixed
    // step, then a capsule dropped onto it lands on the box's new top.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; they get
        // all they may change as arguments.
        void (*change)(engine::Transform* root, engine::Transform* parent, engine::Transform* box, engine::Transform* other);
        float top;
    };
    // The box centre starts at 2 + 1 = 3 and its half height is 0.5. Turning the parent over puts
    // the box 1 below it: 2 - 1 + 0.5 = 1.5. Doubling the parent's height scales offset and shape:
    // 2 + 2 + 1 = 5. Under the other parent, at 5, the local offset is kept: 5 + 1 + 0.5 = 6.5.
    const Case cases[] = {
        {"nothing changes", [](auto*, auto*, auto*, auto*) {}, 3.5f},
        {"the box moves", [](auto*, auto*, engine::Transform* box, auto*) { box->SetLocalPosition({0, 2, 0}); }, 4.5f},
        {"the parent moves", [](auto*, engine::Transform* parent, auto*, auto*) { parent->SetLocalPosition({0, 4, 0}); }, 5.5f},
        {"the root moves",
         [](engine::Transform* root, auto*, auto*, auto*) { root->SetLocalPosition(root->GetLocalPosition() + Vector3{0, 3, 0}); }, 6.5f},
        {"the parent turns over",
         [](auto*, engine::Transform* parent, auto*, auto*) { parent->SetLocalRotation(engine::Quaternion::Euler({180, 0, 0})); }, 1.5f},
        {"the parent grows", [](auto*, engine::Transform* parent, auto*, auto*) { parent->SetLocalScale({1, 2, 1}); }, 5.0f},
        {"the box changes parent",
         [](auto*, auto*, engine::Transform* box, engine::Transform* other) { box->SetParent(other, false); }, 6.5f},
    };
    auto* world = engine::PhysicsWorld::Current();
    // Steps frames until the fixed-step count rises, since a single frame may not contain a fixed
    // step.
    const auto nextFixedStep = [&] {
        const int before = world->FixedStepCount();
        while (world->FixedStepCount() == before) player.Step();
    };
    float x = 0;
    for (const Case& c : cases) {
        // Boxes and roles of earlier cases stay in the world; 20 units between cases keeps them
        // clear of the next drop.
        x += 20;
        auto* root = GameObject::Create("Root")->GetTransform();
        root->SetPosition({x, 0, 0});
        auto* parent = GameObject::Create("Parent")->GetTransform();
        parent->SetParent(root, false);
        parent->SetLocalPosition({0, 2, 0});
        auto* boxObject = GameObject::Create("Box");
        boxObject->GetTransform()->SetParent(parent, false);
        boxObject->GetTransform()->SetLocalPosition({0, 1, 0});
        boxObject->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
        auto* other = GameObject::Create("Other")->GetTransform();
        // At the same x as the root, so the box is still under the drop after changing parent.
        other->SetPosition({x, 5, 0});
        // Syncs the box in its first pose, so that the change made next is what the second fixed
        // step has to notice.
        nextFixedStep();
        c.change(root, parent, boxObject->GetTransform(), other);
        nextFixedStep();
        // Reaches down to y = -2, below the lowest expected top of 1.5.
        CharacterController* role = Drop({x, 10, 0}, 12);
        EXPECT_TRUE(role->IsGrounded()) << c.name;
        EXPECT_NEAR(role->GetTransform()->GetPosition().y, c.top, 0.05f) << c.name;
    }
}

TEST_F(StaticCollidersTest, ScaledBoxScalesItsShape) {
    auto* box = GameObject::Create("Slab");
    box->GetTransform()->SetLocalScale({1, 2, 1});
    box->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});  // 2 high after scaling: top at y = 1
    CharacterController* role = Drop({0, 4, 0}, 6);
    // Unscaled, the top would be at 0.5, well outside the tolerance.
    EXPECT_NEAR(role->GetTransform()->GetPosition().y, 1.0f, 0.05f);
}

TEST_F(StaticCollidersTest, PolygonPointTest) {
    auto* go = GameObject::Create("Hit");
    go->GetTransform()->SetPosition({10, 0, 0});
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    // The points are local to the object, so in the world the shape spans x from 10 to 14. The
    // vertex (2, 1) cuts the notch that makes it concave.
    poly->SetPoints({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});  // a notched square
    struct Case {
        Vector2 p;
        bool inside;
    };
    // Local (2, 3) lies in the notch, inside the bounding box but outside the shape. Local (3.5,
    // 3) is just under the notch edge, which is at 3.25 there. Local (4, 2) is on the right edge
    // and counts as inside. The last point would be inside if it were read as local, so it shows
    // that world coordinates are expected.
    for (const Case& c : {Case{{11, 0.5f}, true}, Case{{12, 3}, false}, Case{{13.5f, 3}, true}, Case{{14, 2}, true},
                          Case{{9.9f, 1}, false}, Case{{1, 1}, false}}) {
        EXPECT_EQ(poly->OverlapPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    // Two points enclose no area, so even the first vertex itself is not a hit.
    poly->SetPoints({{0, 0}, {1, 1}});
    EXPECT_FALSE(poly->OverlapPoint({10, 0}));
}

} // namespace
