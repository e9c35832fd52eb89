// Entity pools over templates loaded from real bundles through the classic back end, their caps
// and trimming, link nodes, and the reference pools of plain data objects.
#include "game/support/MVRPoolTool.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/framework/resources/FacadeTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace Proj_ylm {
namespace {

using engine::GameObject;

// Ids of the two pooled models. The tests use them both in the config rows and in the spawn calls.
constexpr int kCoin = 7;
constexpr int kGem = 8;

// Gives each test a fresh pool and real bundles for the coin and the gem. The tests call Register
// themselves, because they need different caps.
class MVRPoolToolTest : public facadetest::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        coin = facadetest::MakeTemplate("CoinTemplate");
        gem = facadetest::MakeTemplate("GemTemplate");
        // The bundle name is the lower-case form of the row's folder and name: "Entity/Coin" and
        // "YLM_Coin" become entity/coin/ylm_coin. Changing one side without the other would keep
        // the template from being found.
        AddBundle("entity/coin/ylm_coin.prefab.pakx", {coin.get()});
        AddBundle("entity/gem/ylm_gem.prefab.pakx", {gem.get()});
        // The bundles are written before the back end starts, so they are in place when Register
        // asks for the templates.
        WriteBundles();
        StartClassicBackEnd();
    }

    /// Registers the coin (cap `maxPool`, trim to `poolNum`) and the gem, and waits for both templates.
    void Register(int poolNum = 1, int maxPool = 3) {
        // The fields are id, name, folder, number kept when trimming, cap and an agent flag. Row 9
        // sets that flag and has no bundle, yet loading still finishes, because agents are left
        // out of it.
        const std::vector<EntityModelConfig> rows{{kCoin, "YLM_Coin", "Entity/Coin", poolNum, maxPool, 0},
                                                  {kGem, "YLM_Gem", "Entity/Gem", 1, 5, 0},
                                                  {9, "Agent", "Entity/Agent", 1, 5, 1}};
        pools.InitModelConfig(&rows);
        // Loading takes several steps, so the loop is run until the pool reports completion.
        // ASSERT_TRUE needs a function returning void.
        ASSERT_TRUE(RunUntil([&] { return pools.ChackLoadOver(); }));
    }

    // Counts the over-the-cap warnings by a fragment of their text, whichever entity they name.
    int Warnings() const { return capture->Count(engine::LogType::Warning, "超过了最大限制"); }

    // The fixture owns the templates and hands out raw pointers. Being declared before the pool,
    // they are destroyed after it.
    std::unique_ptr<engine::GameObjectTemplate> coin, gem;
    MVRPoolTool pools;
};

TEST_F(MVRPoolToolTest, UsageExampleSpawnAndReturnACoin) {
    Register();
    EXPECT_EQ(pools.GetEntityPath(kCoin), "Entity/Coin/YLM_Coin.prefab");
    EXPECT_TRUE(pools.IsEntityLoaded(kCoin));
    EXPECT_FALSE(pools.IsEntityLoaded(9));  // agent models are never loaded by the pool
    GameObject* parent = GameObject::Create("Hud");
    parent->GetTransform()->SetPosition({5, 0, 0});
    // The new object takes its place from the parent: at local zero it stands at (5, 0, 0) in the
    // world.
    GameObject* coinObject = pools.SpwanSceneObject(kCoin, parent->GetTransform(), true);
    ASSERT_NE(coinObject, nullptr);
    EXPECT_EQ(coinObject->GetName(), "YLM_Coin");
    EXPECT_TRUE(coinObject->ActiveSelf());
    EXPECT_EQ(coinObject->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(coinObject->GetTransform()->GetPosition(), engine::Vector3(5, 0, 0));

    // Returning switches the object off and moves it from the caller's parent to its own entity
    // root, so destroying the Hud would no longer take it along.
    pools.DeSpawnSceneObject(coinObject);
    EXPECT_FALSE(coinObject->ActiveSelf());
    EXPECT_EQ(coinObject->GetTransform()->GetParent()->GetGameObject()->GetName(), "YLM_Coin_Root");
    EXPECT_EQ(pools.IdleCount(kCoin), 1u);
    // With no parent given, the object stays under its entity root.
    EXPECT_EQ(pools.SpwanSceneObject(kCoin, nullptr, false), coinObject);  // the idle one comes back
    EXPECT_EQ(coinObject->GetTransform()->GetParent()->GetGameObject()->GetName(), "YLM_Coin_Root");
    GameObject* all = pools.AllEntityRoot();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->GetName(), "AllEntityRoot");
    // The roots live in the scene that survives scene changes, and the parked objects with them.
    EXPECT_EQ(all->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(MVRPoolToolTest, LookupsOfUnregisteredIds) {
    Register();
    EXPECT_EQ(pools.GetModelConfig(42), nullptr);
    // Read before the other lookups of 42, so the single error belongs to GetModelConfig.
    EXPECT_EQ(capture->Count(engine::LogType::Error, "EntityModelConfig 不存在 Id=42 的数据"), 1);
    EXPECT_EQ(pools.GetPoolNum(42), 0);
    EXPECT_EQ(pools.GetEntityPath(42), "");
    EXPECT_EQ(pools.GetEntityIdByName("YLM_Gem"), kGem);
    // -1 stands for "no such name", so it cannot serve as an entity id.
    EXPECT_EQ(pools.GetEntityIdByName("nobody"), -1);
    EXPECT_EQ(pools.SpwanSceneObject(9, nullptr, true), nullptr);  // template not held: no message
}

// With a cap of 3, four coins come back. The first two are parked; the third and fourth each find
// two waiting, since 2 + 1 reaches the cap, and are destroyed with a warning.
TEST_F(MVRPoolToolTest, TheIdleQueueKeepsOneLessThanItsCap) {
    Register(1, 3);
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 4; ++i) spawned.push_back(pools.SpwanSceneObject(kCoin, nullptr, true));
    // Taken before the return, because the list form empties the vector. A Ref turns false once
    // its object is destroyed.
    std::vector<engine::Ref<GameObject>> refs(spawned.begin(), spawned.end());
    pools.DeSpawnSceneObject(spawned);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(pools.IdleCount(kCoin), 2u);
    EXPECT_EQ(Warnings(), 2);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "entityID:7  name:YLM_Coin  Count:2 超过了最大限制"), 2);
    // Destruction is deferred, so one step must pass before the references can be counted.
    Steps(1);
    EXPECT_EQ(std::count_if(refs.begin(), refs.end(), [](const auto& r) { return static_cast<bool>(r); }), 2);
}

TEST_F(MVRPoolToolTest, ReturningTwiceParksOnce) {
    Register();
    GameObject* a = pools.SpwanSceneObject(kGem, nullptr, true);
    pools.DeSpawnSceneObject(a);
    // The second return goes through the transform overload. The gem's cap of 5 is far off, so the
    // count stays at 1 because the object is recognised as already parked.
    pools.DeSpawnSceneObject(a->GetTransform());
    EXPECT_EQ(pools.IdleCount(kGem), 1u);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(MVRPoolToolTest, ObjectsWithoutAPoolAreDestroyed) {
    Register();
    GameObject* stranger = GameObject::Create("Stranger");
    engine::Ref<GameObject> strangerRef = stranger;
    // The stranger belongs to no pool, so returning it destroys it instead of parking it.
    pools.DeSpawnSceneObject(stranger);
    GameObject* a = pools.SpwanSceneObject(kCoin, nullptr, true);
    engine::Ref<GameObject> aRef = a;
    pools.InitModelConfig(nullptr);  // the tables empty; the held templates stay
    pools.DeSpawnSceneObject(a);
    Steps(1);
    EXPECT_FALSE(strangerRef);
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(pools.IsEntityLoaded(kCoin));
}

TEST_F(MVRPoolToolTest, AnIdleObjectDestroyedElsewhereIsReplaced) {
    Register();
    GameObject* a = pools.SpwanSceneObject(kCoin, nullptr, true);
    pools.DeSpawnSceneObject(a);
    // The pool is not told about this, so its queue still holds an entry for the dead object. The
    // next spawn has to pass over it and build a new one.
    engine::Object::Destroy(a);
    Steps(1);
    GameObject* b = pools.SpwanSceneObject(kCoin, nullptr, true);
    // The pointer a is dangling by now, so b is judged by its state and not compared with it.
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->GetName(), "YLM_Coin");
}

TEST_F(MVRPoolToolTest, TrimmingKeepsPoolNumAndClearingAllDropsTheRoots) {
    // The cap of 10 lets three coins be parked without loss, so the trim alone decides what goes.
    Register(1, 10);
    std::array<GameObject*, 3> three{};
    for (auto& go : three) go = pools.SpwanSceneObject(kCoin, nullptr, true);
    const engine::Ref<GameObject> newest = three[2];
    // An array cannot shrink, so this form sets the slots to null where the vector form empties
    // the list.
    pools.DeSpawnSceneObject(std::span<GameObject*>(three));
    EXPECT_EQ(three[0], nullptr);
    // With false the pool is cut down to poolNum, here 1, starting with the object that has waited
    // longest.
    pools.ClearSceneObject(false);
    Steps(1);
    EXPECT_EQ(pools.IdleCount(kCoin), 1u);
    EXPECT_TRUE(newest);  // the two oldest went
    EXPECT_EQ(pools.SpwanSceneObject(kCoin, nullptr, true), newest.Get());

    const engine::Ref<GameObject> all = pools.AllEntityRoot();
    // With true the common root goes, and with it whatever hangs below, including coins that are
    // in use.
    pools.ClearSceneObject(true);
    Steps(1);
    EXPECT_FALSE(all);
    EXPECT_FALSE(newest);  // spawned under a root: gone with it
    // The templates are still held, so spawning works at once and builds the roots anew.
    GameObject* again = pools.SpwanSceneObject(kCoin, nullptr, true);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(pools.AllEntityRoot(), nullptr);
}

TEST_F(MVRPoolToolTest, LinkNodesAreNamedAndParkedUnderTheLinkRoot) {
    // Register was not called: a link node is an empty carrier that needs no loaded template.
    GameObject* node = pools.SpwanLinkObjPos("Head", nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetName(), "Head_LinkNodePos");
    EXPECT_TRUE(node->ActiveSelf());
    engine::Transform* linkRoot = node->GetTransform()->GetParent();
    ASSERT_NE(linkRoot, nullptr);
    EXPECT_EQ(linkRoot->GetGameObject()->GetName(), "LinkNodePos");
    EXPECT_EQ(node->GetTransform()->GetPosition(), engine::Vector3::Zero());
    EXPECT_EQ(capture->Count(engine::LogType::Error, "Id=2147483647"), 1);  // the link id has no row

    GameObject* child = GameObject::Create("Effect");
    // Something attached to the node must outlive its return. It is moved up to the link root
    // first and so stays active while the node is switched off.
    child->GetTransform()->SetParent(node->GetTransform(), false);
    pools.DeSpawnLinkObjPos(node);
    // The "Head" prefix is dropped on return, so the next user does not inherit it.
    EXPECT_EQ(node->GetName(), "LinkNodePos");
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(child->GetTransform()->GetParent(), linkRoot);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(pools.SpwanLinkObjPos("", nullptr), node);
    EXPECT_EQ(node->GetName(), "LinkNodePos");
}

// Counts the calls of Clear, so the tests can tell one clearing from two. The value shows that the
// reset took place.
struct StateData : IMVRReference {
    int clears = 0;
    int value = 0;
    void Clear() override {
        ++clears;
        value = 0;
    }
};
// A second type, to show that the idle objects are kept apart by type.
struct OtherData : IMVRReference {
    void Clear() override {}
};

TEST(MVRPoolToolReferenceTest, ReturnedObjectsComeBackCleared) {
    MVRPoolTool pools;
    auto data = pools.SpwanReference<StateData>();
    data->value = 5;
    pools.DeSpawnReference(data);
    pools.DeSpawnReference(data);  // already held: not cleared again
    EXPECT_EQ(pools.IdleReferenceCount<StateData>(), 1u);
    auto back = pools.SpwanReference<StateData>();
    EXPECT_EQ(back, data);
    EXPECT_EQ(back->value, 0);
    EXPECT_EQ(back->clears, 1);
    EXPECT_EQ(pools.IdleReferenceCount<OtherData>(), 0u);
    // The first object is still out, held by data and back, so the queue is empty and a different
    // one has to be made.
    EXPECT_NE(pools.SpwanReference<StateData>(), data);  // queue empty: a new one

    std::vector<std::shared_ptr<StateData>> list{std::make_shared<StateData>(), nullptr};
    // Keeps the object reachable after the list has been emptied.
    auto first = list[0];
    pools.DeSpawnReference(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(first->clears, 2);  // the list form clears before returning
    std::array<std::shared_ptr<StateData>, 1> array{std::make_shared<StateData>()};
    pools.DeSpawnReference(std::span<std::shared_ptr<StateData>>(array));
    EXPECT_EQ(array[0], nullptr);
    std::map<int, std::shared_ptr<StateData>> map{{1, std::make_shared<StateData>()}};
    auto mapped = map[1];
    // The map form clears once, like the single return, and not twice like the list.
    pools.DeSpawnReference(map);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(mapped->clears, 1);
    // The three are those from the list, the array and the map. The null list entry was skipped.
    EXPECT_EQ(pools.IdleReferenceCount<StateData>(), 3u);
}

// A fixture of its own, because MVRPoolToolTest would start the classic back end in SetUp.
class MVRPoolToolPackageTest : public facadetest::FacadeTest {};

TEST_F(MVRPoolToolPackageTest, OnThePackageBackEndNoLoadCompletes) {
    // The switch is static and has to be set before InitModelConfig, which starts the loads.
    GameFramework::AppSetting::UseNewRes = true;
    MVRPoolTool pools;
    const std::vector<EntityModelConfig> rows{{kCoin, "YLM_Coin", "Entity/Coin", 1, 3, 0}};
    pools.InitModelConfig(&rows);
    Steps(5);
    EXPECT_FALSE(pools.ChackLoadOver());
    // At least one, because the number of attempts is not part of the contract.
    EXPECT_GE(capture->Count(engine::LogType::Error, "当前使用的是新资源加载，请使用NewResLoadHelper"), 1);
    EXPECT_EQ(pools.SpwanSceneObject(kCoin, nullptr, true), nullptr);
}

} // namespace
} // namespace Proj_ylm
