// The named scene-object pool on the package back end: misses load through the package-backed
// module, kept templates are handles, and destroying the pool lets their templates go.
#include "tests/framework/resources/ObjectPoolTestSupport.h"
#include "tests/framework/resources/PackageTestSupport.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/NormalPool.h"
#include "framework/resources/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace GameFramework;
using engine::GameObject;
using engine::Ref;

// Runs the pool against a package-backed module that has been given one bundle holding the
// template "Enemy". Each test builds its own pool under rootObject, spawns through it and pumps
// frames until the result is in.
class NormalPoolPackageTest : public packagetest::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // Sends the pool's loads through the package-backed module, where kept templates show up
        // in HandleCache().
        AppSetting::UseNewRes = true;
        engine::TemplateNode enemy;
        // The node name differs from the asset name "Enemy", which is the name the tests spawn by.
        enemy.name = "EnemyRoot";
        packagetest::PackageBuilder content("3");
        content.Bundle("enemy.pakx", {{"enemy.prefab", std::make_shared<engine::GameObjectTemplate>("Enemy", enemy)}});
        content.WriteTo(BuiltinFolder());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no spawn is tried on a
        // module that did not start.
        ASSERT_EQ(InitModule(), 1);
        ASSERT_TRUE(Module()->isInit);
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ObjectPoolManager>(), nullptr);
        rootObject = GameObject::Create("PoolRoot");
    }

    GameObject* SpawnAndWait(NormalPool& pool, const std::string& name, bool* synchronous = nullptr) {
        GameObject* got = nullptr;
        bool called = false;
        pool.Spawn(name, [&](GameObject* obj) {
            called = true;
            got = obj;
        });
        // Sampled before the first pump: true means the callback ran inside Spawn itself, so no
        // frame was needed.
        if (synchronous) *synchronous = called;
        Pump([&] { return called; }, 200);
        return got;
    }

    GameObject* rootObject = nullptr;
};

TEST_F(NormalPoolPackageTest, MissLoadsAndGiveBackIsReused) {
    NormalPool pool;
    pool.CreateObjectPool("enemies", 10, 60.0f, rootObject->GetTransform(), false);
    GameObject* enemy = SpawnAndWait(pool, "Enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(pool.Pool()->Count(), 1);
    // The pool was created with false as its last argument, so the loaded template leaves no
    // handle behind.
    EXPECT_TRUE(pool.HandleCache().empty());
    pool.UnSpawn(enemy);
    EXPECT_EQ(enemy->GetTransform()->GetParent(), rootObject->GetTransform());
    bool synchronous = false;
    EXPECT_EQ(SpawnAndWait(pool, "Enemy", &synchronous), enemy);
    EXPECT_TRUE(synchronous);
}

TEST_F(NormalPoolPackageTest, KeptHandleMakesLaterMissesAndGoesWithThePool) {
    NormalPool pool;
    pool.CreateObjectPool("enemies", 10, 60.0f, rootObject->GetTransform(), true);
    // Starts as true so that the false read below must have been written by the helper.
    bool synchronous = true;
    GameObject* first = SpawnAndWait(pool, "Enemy", &synchronous);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(synchronous);
    ASSERT_EQ(pool.HandleCache().count("Enemy"), 1u);
    // A copy of the cache entry, needed to look at the handle after the pool has emptied its
    // cache.
    auto handle = pool.HandleCache().at("Enemy");

    GameObject* second = SpawnAndWait(pool, "Enemy", &synchronous);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(synchronous);  // from the kept handle, no load

    // Refs turn false once their object is destroyed, which the raw pointers could not show.
    Ref<GameObject> firstRef(first), rootRef(rootObject);
    pool.DestroyObjectPool();
    EXPECT_TRUE(pool.HandleCache().empty());
    EXPECT_EQ(handle->AssetObject(), nullptr);  // the kept handle was let go
    player->Step();
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(rootRef);
}

// The awaitable form neither fills nor uses the handle cache, even with keeping switched on. The
// first object is still out at the second spawn, so that one is a miss too and the count reaches
// 2.
TEST_F(NormalPoolPackageTest, AwaitableSpawnLoadsOnEveryMiss) {
    NormalPool pool;
    pool.CreateObjectPool("enemies", 10, 60.0f, rootObject->GetTransform(), true);
    auto a = pool.Spawn("Enemy");
    ASSERT_TRUE(Pump([&] { return a.IsCompleted(); }, 200));
    auto b = pool.Spawn("Enemy");
    ASSERT_TRUE(Pump([&] { return b.IsCompleted(); }, 200));
    ASSERT_NE(a.Result(), nullptr);
    ASSERT_NE(b.Result(), nullptr);
    EXPECT_NE(a.Result(), b.Result());
    EXPECT_TRUE(pool.HandleCache().empty());
    EXPECT_EQ(pool.Pool()->Count(), 2);
}

TEST_F(NormalPoolPackageTest, FailedLoadGivesNothing) {
    NormalPool pool;
    pool.CreateObjectPool("enemies", 10, 60.0f, rootObject->GetTransform(), true);
    int calls = 0;
    pool.Spawn("Missing", [&](GameObject*) { ++calls; });
    auto task = pool.Spawn("Missing");
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }, 200));
    // The callback form gives no sign of failure, so a few more frames give a wrong late call the
    // chance to show.
    player->Run(5);
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(pool.HandleCache().empty());
    EXPECT_EQ(pool.Pool()->Count(), 0);
}

} // namespace
