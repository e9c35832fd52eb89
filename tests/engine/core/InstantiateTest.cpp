// Creating components by registered name and copying objects with Instantiate.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using enginetest::LogCapture;

// The tower uses High, which is not the default, so a copy that missed the field would be seen.
enum class Aim { Low = 0, High = 1 };

// The registered fields are what Instantiate can carry over. The fields below them are written by
// Awake and tell how far the copy had been built when it woke.
class Turret : public engine::Behaviour {
    ENGINE_TYPE("InstantiateTest.Turret")
public:
    float range = 5.0f;
    std::string label = "turret";
    Aim aim = Aim::Low;
    int shots = 0;  ///< not registered: a copy starts from the default

    // What Awake saw.
    bool awoken = false;
    // Values that no correct wake-up leaves for a copy of the tower: 0 is not its range, and -1
    // tells "Awake never ran" from "Awake saw no children".
    float rangeAtAwake = 0.0f;
    int childrenAtAwake = -1;

protected:
    // Takes the values at this moment, because a look at the fields afterwards could not tell
    // whether they were set before or after waking.
    void Awake() override {
        awoken = true;
        rangeAtAwake = range;
        childrenAtAwake = GetTransform()->GetChildCount();
    }
};

/// Registered on top of Turret: a copy gets the fields of both.
class HeavyTurret : public Turret {
    // Has its own registered name, so a copy is created as a HeavyTurret and not as its base.
    ENGINE_TYPE("InstantiateTest.HeavyTurret")
public:
    int armor = 1;
};

/// Derived without a name of its own, so it reports Turret's.
class UnnamedTurret : public Turret {};

/// Registered without fields; a pure tag.
class Marker : public engine::Component {
    ENGINE_TYPE("InstantiateTest.Marker")
};

/// Not registered at all.
class Unlisted : public engine::Component {
    // It has a type name but no entry in the registry, so it can be neither added by name nor
    // copied.
    ENGINE_TYPE("InstantiateTest.Unlisted")
};

class InstantiateTest : public ::testing::Test {
protected:
    // Runs once for the suite, since the registry is shared by the whole process. Turret is
    // registered before HeavyTurret names it as base. The tests for refusals and warnings depend
    // on Unlisted and UnnamedTurret being absent here.
    static void SetUpTestSuite() {
        engine::RegisterEngineTypes();
        auto& r = engine::TypeRegistry::Instance();
        r.Register<Turret>()
            .Base<engine::Behaviour>()
            .Field("range", &Turret::range)
            .Field("label", &Turret::label)
            .Field("aim", &Turret::aim);
        r.Register<Marker>().Base<engine::Component>();
        r.Register<HeavyTurret>().Base<Turret>().Field("armor", &HeavyTurret::armor);
    }

    // Built before each test body, so the objects the tests create have a running player and a
    // scene.
    engine::Player player;

    /// Tower (Turret, Marker, Unlisted) > Barrel (Turret) > Tip.
    GameObject* MakeTower() {
        auto* tower = GameObject::Create("Tower");
        tower->SetLayer(5);
        tower->SetTag("Enemy");
        tower->GetTransform()->SetLocalPosition({1, 2, 3});
        tower->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
        tower->GetTransform()->SetLocalScale({2, 2, 2});
        auto* turret = tower->AddComponent<Turret>();
        // Set after AddComponent, so the original woke with the default 5. Only a copy can wake
        // with 12.5.
        turret->range = 12.5f;
        turret->label = "main";
        turret->aim = Aim::High;
        turret->shots = 9;
        // The turret has already woken; this only gives the copy a flag to carry over that differs
        // from the default.
        turret->SetEnabled(false);
        tower->AddComponent<Marker>();
        tower->AddComponent<Unlisted>();
        auto* barrel = GameObject::Create("Barrel");
        // Passing false keeps the local pose, not the world pose, so the tower's rotation and
        // scale do not end up in the barrel's local values.
        barrel->GetTransform()->SetParent(tower->GetTransform(), false);
        barrel->GetTransform()->SetLocalPosition({0, 1, 0});
        barrel->AddComponent<Turret>()->label = "barrel";
        GameObject::Create("Tip")->GetTransform()->SetParent(barrel->GetTransform(), false);
        return tower;
    }
};

TEST_F(InstantiateTest, AddComponentByNameCreatesRegisteredComponents) {
    auto* go = GameObject::Create("Host");
    auto* c = go->AddComponent("InstantiateTest.Turret");
    ASSERT_NE(c, nullptr);
    auto* turret = dynamic_cast<Turret*>(c);
    ASSERT_NE(turret, nullptr);
    // The object is active, so creation by name wakes the component before returning, just as the
    // typed AddComponent does.
    EXPECT_TRUE(turret->awoken);
    EXPECT_EQ(go->GetComponent<Turret>(), turret);
    EXPECT_NE(go->AddComponent("InstantiateTest.Marker"), nullptr);
    // The Transform that the object starts with, plus the two added here.
    EXPECT_EQ(go->GetAllComponents().size(), 3u);
}

TEST_F(InstantiateTest, AddComponentByNameRefusesWhatIsNoNewComponent) {
    auto* go = GameObject::Create("Host");
    // Among these are a name nobody registered, a named type that is missing from the registry, a
    // Transform, which the object already has, and a GameObject, which is not a component. Each
    // gives null instead of throwing.
    for (const char* name : {"InstantiateTest.Missing", "InstantiateTest.Unlisted", "engine.Transform", "engine.GameObject", ""})
        EXPECT_EQ(go->AddComponent(name), nullptr) << name;
    // Only the Transform remains; a refused name leaves nothing behind.
    EXPECT_EQ(go->GetAllComponents().size(), 1u);
}

TEST_F(InstantiateTest, CopiesFlagsPosesRegisteredFieldsAndChildren) {
    // Keeps the expected warning about the Unlisted component off the console and holds it for the
    // check below.
    LogCapture logs;
    GameObject* tower = MakeTower();

    GameObject* copy = GameObject::Instantiate(*tower);

    ASSERT_NE(copy, tower);
    EXPECT_EQ(copy->GetName(), "Tower");
    EXPECT_EQ(copy->GetLayer(), 5);
    EXPECT_EQ(copy->GetTag(), "Enemy");
    EXPECT_EQ(copy->GetScene(), tower->GetScene());
    EXPECT_EQ(copy->GetTransform()->GetParent(), nullptr);
    // The copy has no parent, so its world pose equals the local pose set in MakeTower.
    EXPECT_TRUE(Vector3::Approximately(copy->GetTransform()->GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Quaternion::Approximately(copy->GetTransform()->GetRotation(), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(Vector3::Approximately(copy->GetTransform()->GetLocalScale(), {2, 2, 2}));

    auto* turret = copy->GetComponent<Turret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_NE(turret, tower->GetComponent<Turret>());
    EXPECT_EQ(turret->range, 12.5f);
    EXPECT_EQ(turret->label, "main");
    EXPECT_EQ(turret->aim, Aim::High);
    // The original has 9 shots. The field is not registered, so the copy keeps the 0 from its own
    // construction.
    EXPECT_EQ(turret->shots, 0);
    EXPECT_FALSE(turret->IsEnabled());
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    // The component is left out and named in a warning, and the rest of the object is still
    // copied.
    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "InstantiateTest.Unlisted"));

    engine::Transform* barrel = copy->GetTransform()->Find("Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_NE(barrel, tower->GetTransform()->Find("Barrel"));
    EXPECT_TRUE(Vector3::Approximately(barrel->GetLocalPosition(), {0, 1, 0}));
    ASSERT_NE(barrel->GetGameObject()->GetComponent<Turret>(), nullptr);
    EXPECT_EQ(barrel->GetGameObject()->GetComponent<Turret>()->label, "barrel");
    EXPECT_NE(copy->GetTransform()->Find("Barrel/Tip"), nullptr);
    EXPECT_EQ(tower->GetTransform()->GetChildCount(), 1);
    // Tower, Barrel and Tip, twice.
    EXPECT_EQ(tower->GetScene()->GetObjectCount(), 6);
}

TEST_F(InstantiateTest, CopiesFieldsOfRegisteredBasesAndLeavesOutUnnamedSubclasses) {
    LogCapture logs;
    auto* original = GameObject::Create("Bunker");
    auto* heavy = original->AddComponent<HeavyTurret>();
    heavy->range = 30.0f;
    heavy->armor = 7;
    // It reports the name of Turret. Creating a copy by that name would give a plain Turret and
    // lose the subclass, so it is skipped with a warning.
    original->AddComponent<UnnamedTurret>();

    GameObject* copy = GameObject::Instantiate(*original);

    auto turrets = copy->GetComponents<Turret>();
    // GetComponents also matches derived types: the original has two here, and the copy only the
    // HeavyTurret.
    ASSERT_EQ(turrets.size(), 1u);
    auto* copied = dynamic_cast<HeavyTurret*>(turrets[0]);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->range, 30.0f);
    EXPECT_EQ(copied->armor, 7);
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1);
}

TEST_F(InstantiateTest, AwakeOfTheCopySeesItsFieldsAndChildren) {
    GameObject* tower = MakeTower();
    // MakeTower leaves this turret disabled; switching it on makes the copy wake as an ordinary
    // enabled behaviour.
    tower->GetComponent<Turret>()->SetEnabled(true);

    GameObject* copy = GameObject::Instantiate(*tower);

    auto* turret = copy->GetComponent<Turret>();
    EXPECT_TRUE(turret->awoken);
    // 12.5 and not the default 5, so the fields are filled in before Awake runs. The one child
    // counted below is the Barrel, so the hierarchy is complete by then too.
    EXPECT_EQ(turret->rangeAtAwake, 12.5f);
    EXPECT_EQ(turret->childrenAtAwake, 1);
}

TEST_F(InstantiateTest, CopyUnderAParentKeepsTheLocalPose) {
    GameObject* tower = MakeTower();
    auto* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({10, 0, 0});

    GameObject* copy = GameObject::Instantiate(*tower, holder->GetTransform());

    EXPECT_EQ(copy->GetTransform()->GetParent(), holder->GetTransform());
    // The holder has no rotation or scale, so its position (10, 0, 0) simply adds to the copy's
    // local (1, 2, 3).
    EXPECT_TRUE(Vector3::Approximately(copy->GetTransform()->GetPosition(), {11, 2, 3}));
    EXPECT_EQ(holder->GetTransform()->GetChildCount(), 1);
}

TEST_F(InstantiateTest, CopyUnderTheOriginalCopiesTheOriginalChildrenOnce) {
    GameObject* tower = MakeTower();

    // The new parent is the object being copied. If the copy were attached before the original's
    // children had been walked, it would be found among them and copied again.
    GameObject* copy = GameObject::Instantiate(*tower, tower->GetTransform());

    // The Barrel and the copy. The copy itself holds only its own Barrel.
    EXPECT_EQ(tower->GetTransform()->GetChildCount(), 2);
    EXPECT_EQ(copy->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(copy->GetTransform()->Find("Tower"), nullptr);
}

TEST_F(InstantiateTest, CopyOfAnInactiveObjectStaysAsleepUntilActivated) {
    GameObject* tower = MakeTower();
    tower->SetActive(false);

    GameObject* copy = GameObject::Instantiate(*tower);

    EXPECT_FALSE(copy->ActiveSelf());
    // The Barrel's own flag is on; it is inactive only through its parent.
    EXPECT_FALSE(copy->GetTransform()->Find("Barrel")->GetGameObject()->ActiveInHierarchy());
    auto* barrelTurret = copy->GetTransform()->Find("Barrel")->GetGameObject()->GetComponent<Turret>();
    EXPECT_FALSE(barrelTurret->awoken);
    // Activating the root wakes the behaviours below it. The Barrel's turret then counts one
    // child, the Tip, which was there all along.
    copy->SetActive(true);
    EXPECT_TRUE(barrelTurret->awoken);
    EXPECT_EQ(barrelTurret->childrenAtAwake, 1);
}

} // namespace
