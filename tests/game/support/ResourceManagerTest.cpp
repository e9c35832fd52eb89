// Named template pools: templates loaded through the loading facade of either back end from real
// bundles, pool sizes and growth, handing out and giving back, and templates that do not load.
#include "game/support/ResourceManager.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "game/start/GameTypes.h"
#include "tests/framework/resources/FacadeTestSupport.h"
#include "tests/framework/resources/PackageTestSupport.h"

#include <gtest/gtest.h>

namespace Proj_ylm {
namespace {

using engine::GameObject;

// Pool names keep their capitals, while the bundles below are stored under lower-case paths.
// Loading by this name therefore also covers the conversion.
constexpr const char* kGold = "Other/YLM_Gold_01";

std::unique_ptr<engine::GameObjectTemplate> GoldTemplate() {
    engine::TemplateNode root;
    root.name = "YLM_Gold_01";
    // A child lets the tests see that a pooled object is a copy of the whole tree and not just of
    // the root.
    engine::TemplateNode spark;
    spark.name = "Spark";
    root.children.push_back(spark);
    return std::make_unique<engine::GameObjectTemplate>("YLM_Gold_01", std::move(root));
}

class ResourceManagerTest : public facadetest::FacadeTest {
protected:
    // The order matters: types are registered and bundles written before the back end starts, and
    // the manager is fetched last. The bundle gets a plain pointer, so the template stays owned by
    // the `gold` member.
    void SetUp() override {
        FacadeTest::SetUp();
        RegisterGameTypes();
        gold = GoldTemplate();
        AddBundle("prefabs/other/ylm_gold_01.prefab.pakx", {gold.get()});
        WriteBundles();
        StartClassicBackEnd();
        manager = ResourceManager::Instance();
    }

    /// Builds the pool through the awaitable form and waits for it.
    TemplatePool* Build(const std::string& name, int size, PoolInflationType type) {
        // The task is kept in a local variable because the wait polls it. The pool is then looked
        // up by name, which gives null if its template did not load, so callers check the result.
        engine::Task<> task = manager->InitPool(name, size, type);
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return manager->GetPool(name);
    }

    std::unique_ptr<engine::GameObjectTemplate> gold;
    ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, UsageExampleACoinPerRequest) {
    // The flag asks for an active object. The last number is the size of a pool to create if none
    // exists; 0 turns creation off.
    engine::Task<GameObject*> request = manager->GetObjectFromPool(kGold, true, 1);
    ASSERT_FALSE(request.IsCompleted());  // the first request waits for the template
    ASSERT_TRUE(RunUntil([&] { return request.IsCompleted(); }));
    GameObject* coin = request.Result();
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->ActiveSelf());
    // The copy carries the pool's full name, folder included, and not the template's own name
    // "YLM_Gold_01".
    EXPECT_EQ(coin->GetName(), kGold);
    ASSERT_NE(coin->GetTransform()->Find("Spark"), nullptr);
    // The marker component is what ties an object to its pool: giving back goes by poolName, and
    // isPooled tells whether the object is parked.
    PoolObject* marker = coin->GetComponent<PoolObject>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->poolName, kGold);
    EXPECT_FALSE(marker->isPooled);

    TemplatePool* pool = manager->GetPool(kGold);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->InUse(), 1);
    EXPECT_EQ(pool->Root()->GetName(), std::string(kGold) + "Pool");
    EXPECT_EQ(pool->Root()->GetTransform()->GetParent(), manager->GetTransform());

    // Giving back undoes everything that handing out did: the object is switched off, marked as
    // pooled, put under the pool's root and taken off the in-use count.
    manager->ReturnObjectToPool(coin);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_TRUE(marker->isPooled);
    EXPECT_EQ(coin->GetTransform()->GetParent(), pool->Root()->GetTransform());
    EXPECT_EQ(pool->InUse(), 0);
}

TEST_F(ResourceManagerTest, TheManagerLivesOnItsOwnKeptObject) {
    EXPECT_EQ(ResourceManager::Instance(), manager);
    EXPECT_EQ(manager->GetGameObject()->GetName(), "ResourceManager");
    // On the scene for kept objects, the manager and the pools parented to it survive a change of
    // scene.
    EXPECT_EQ(manager->GetGameObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(ResourceManagerTest, ANewPoolHoldsOneMoreThanItsSize) {
    ASSERT_NE(Build(kGold, 0, PoolInflationType::INCREMENT), nullptr);
    // Sizes below 1 count as 1 and one more object is added: 0 and -3 both give 1 + 1 = 2, and 5
    // gives 5 + 1 = 6.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {5, 6}, {-3, 2}};
    for (auto [size, parked] : cases) {
        // Built directly from the template, without the manager, so no loading is involved and
        // these pools are not registered under a name.
        TemplatePool pool("Size" + std::to_string(size), gold.get(), manager->GetTransform(), size, PoolInflationType::INCREMENT);
        EXPECT_EQ(pool.AvailableCount(), parked) << size;
    }
    EXPECT_EQ(manager->GetPool(kGold)->AvailableCount(), 2);
}

TEST_F(ResourceManagerTest, AnIncrementPoolNeverRunsDry) {
    TemplatePool* pool = Build(kGold, 1, PoolInflationType::INCREMENT);
    ASSERT_NE(pool, nullptr);
    // The pool starts with 2 parked. The first request takes one without growth; from the second
    // on, one is added and one leaves, 1 + 1 - 1 = 1.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(pool->NextAvailableObject(false), nullptr);
        EXPECT_EQ(pool->AvailableCount(), 1);  // the last parked object is copied before it goes
    }
    EXPECT_EQ(pool->InUse(), 5);
}

TEST_F(ResourceManagerTest, ADoublePoolGrowsByItsTotal) {
    TemplatePool* pool = Build(kGold, 3, PoolInflationType::DOUBLE);  // 4 parked
    ASSERT_NE(pool, nullptr);
    // Brings the pool down to its last parked object, the point at which the next request makes it
    // grow.
    for (int i = 0; i < 3; ++i) ASSERT_NE(pool->NextAvailableObject(false), nullptr);
    ASSERT_EQ(pool->AvailableCount(), 1);
    ASSERT_EQ(pool->InUse(), 3);
    GameObject* next = pool->NextAvailableObject(false);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->ActiveSelf());
    // Growth equals all objects the pool has made, parked and in use: 1 + 3 = 4. Afterwards the
    // total is 8, 4 parked and 4 out.
    EXPECT_EQ(pool->AvailableCount(), 4);  // 1 + 4 grown - 1 handed out
    EXPECT_EQ(pool->InUse(), 4);
}

TEST_F(ResourceManagerTest, GivingBackTwiceOrToTheWrongPoolIsRefused) {
    TemplatePool* pool = Build(kGold, 1, PoolInflationType::INCREMENT);
    GameObject* coin = pool->NextAvailableObject(true);
    manager->ReturnTransformToPool(coin->GetTransform());
    // Recorded after the first return, so that the second one can be shown to change nothing.
    const int parked = pool->AvailableCount();
    manager->ReturnObjectToPool(coin);
    // A second decrement would make this -1 and upset later growth, which counts the objects in
    // use.
    EXPECT_EQ(pool->InUse(), 0);  // not counted out twice
    EXPECT_EQ(pool->AvailableCount(), parked);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "is already in its pool"), 1);

    GameObject* stray = pool->NextAvailableObject(true);
    // Renaming the marker is enough to make the object foreign, since membership is judged by this
    // name.
    stray->GetComponent<PoolObject>()->poolName = "Other/Elsewhere";
    TemplatePool other("Other/Here", gold.get(), manager->GetTransform(), 1, PoolInflationType::INCREMENT);
    // Called on the pool itself. Through the manager the name would be looked up first and the
    // pool's own check would not be reached.
    other.ReturnObjectToPool(stray->GetComponent<PoolObject>());
    EXPECT_EQ(capture->Count(engine::LogType::Error, "Trying to add object to incorrect pool Other/Elsewhere Other/Here"), 1);
    EXPECT_TRUE(stray->ActiveSelf());

    GameObject* plain = GameObject::Create("plain");
    manager->ReturnObjectToPool(plain);  // no PoolObject: ignored
    manager->ReturnObjectToPool(stray);  // pool "Other/Elsewhere" does not exist: ignored
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_TRUE(stray->ActiveSelf());
}

TEST_F(ResourceManagerTest, WithoutAutoCreateNothingLoads) {
    engine::Task<GameObject*> request = manager->GetObjectFromPool(kGold, true, 0);
    // No frame has run yet: the answer is known at once, so the task comes back already finished.
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), nullptr);
    int calls = 0;
    // A non-null start value that is never dereferenced. Only a callback that really delivers null
    // can make the last check pass.
    GameObject* delivered = reinterpret_cast<GameObject*>(1);
    manager->GetObjectFromPool(kGold, [&](GameObject* go) { ++calls, delivered = go; }, true, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(delivered, nullptr);
    // Gives a load that was started by mistake some frames in which to open a bundle.
    Steps(5);
    EXPECT_TRUE(OpenedBundles().empty());
}

TEST_F(ResourceManagerTest, CallbackFormsDeliverOnceThePoolIsBuilt) {
    std::vector<GameObject*> delivered;
    manager->GetObjectFromPool(kGold, [&](GameObject* go) { delivered.push_back(go); }, false, 2);
    // The first request has to load the template, so the callback cannot run inside the call
    // itself.
    EXPECT_TRUE(delivered.empty());
    ASSERT_TRUE(RunUntil([&] { return !delivered.empty(); }));
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_FALSE(delivered[0]->ActiveSelf());
    EXPECT_EQ(manager->GetPool(kGold)->AvailableCount(), 2);  // 3 built, one handed out

    int initCalls = 0;
    // The callback reports a pool built by this very call. Code that must run either way cannot
    // wait for it when the pool may already exist.
    manager->InitPool(kGold, [&] { ++initCalls; }, 1, PoolInflationType::INCREMENT);
    Steps(5);
    EXPECT_EQ(initCalls, 0);  // the pool exists: nothing at all
    manager->GetObjectFromPool(kGold, [&](GameObject* go) { delivered.push_back(go); }, true, 2);
    // Asserted, not just expected, because the next line reads the second element. No step lies in
    // between, so an existing pool answers within the call.
    ASSERT_EQ(delivered.size(), 2u);  // at once
    EXPECT_TRUE(delivered[1]->ActiveSelf());
}

TEST_F(ResourceManagerTest, ATemplateThatDoesNotLoadIsLoggedAndGivesNothing) {
    engine::Task<GameObject*> request = manager->GetObjectFromPool("Other/YLM_Missing", true, 1);
    ASSERT_TRUE(RunUntil([&] { return request.IsCompleted(); }));
    EXPECT_EQ(request.Result(), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "加载Other/YLM_Missing资源为空"), 1);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "Invalid pool name specified: Other/YLM_Missing"), 1);
    // Only the part after the folder is in lower case in this message, while the two above keep
    // the name as it was requested.
    EXPECT_EQ(capture->Count(engine::LogType::Error, "poolName===Other/ylm_missing"), 1);
    EXPECT_EQ(manager->GetPool("Other/YLM_Missing"), nullptr);

    int calls = 0;
    manager->GetObjectFromPool("Other/YLM_Missing", [&](GameObject*) { ++calls; }, true, 1);
    manager->InitPool("Other/YLM_Missing", [&] { ++calls; }, 1, PoolInflationType::DOUBLE);
    // There is no completion to wait for, so a fixed number of frames is given for both loads to
    // fail.
    Steps(30);
    EXPECT_EQ(calls, 0);  // the callback forms never call back
    // One from the awaitable request and one from each callback form, so a failed name is tried
    // again and not remembered. The log is the only sign of failure that the callback forms give.
    EXPECT_EQ(capture->Count(engine::LogType::Error, "poolName===Other/ylm_missing"), 3);
}

// ---- The package back end -----------------------------------------------------------------------

class ResourceManagerPackageTest : public packagetest::PackageTest {
protected:
    // The switch to the package back end is set before the module starts and before the manager is
    // first used. Here the builder shares ownership of the template, so the fixture needs no
    // member for it.
    void SetUp() override {
        PackageTest::SetUp();
        RegisterGameTypes();
        GameFramework::AppSetting::UseNewRes = true;
        packagetest::PackageBuilder content("3");
        content.Bundle("prefabs/other/ylm_gold_01.pakx", {{"prefabs/other/ylm_gold_01.prefab", std::shared_ptr<engine::Asset>(GoldTemplate())}});
        content.WriteTo(BuiltinFolder());
        ASSERT_EQ(InitModule(), 1);
    }
};

TEST_F(ResourceManagerPackageTest, PoolsLoadTheirTemplatesFromThePackage) {
    ResourceManager* manager = ResourceManager::Instance();
    engine::Task<GameObject*> request = manager->GetObjectFromPool(kGold, true, 3);
    ASSERT_TRUE(Pump([&] { return request.IsCompleted(); }));
    GameObject* coin = request.Result();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetName(), kGold);
    EXPECT_NE(coin->GetTransform()->Find("Spark"), nullptr);
    // Size 3 builds 3 + 1 = 4 objects and one is out, the same count rule as with the classic back
    // end.
    EXPECT_EQ(manager->GetPool(kGold)->AvailableCount(), 3);

    // A name that the package does not contain must still finish the task, with null and the same
    // logged message, so a waiting caller is not left hanging.
    engine::Task<GameObject*> missing = manager->GetObjectFromPool("Other/Nothing", true, 1);
    ASSERT_TRUE(Pump([&] { return missing.IsCompleted(); }));
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "加载Other/Nothing资源为空"), 1);
}

} // namespace
} // namespace Proj_ylm
