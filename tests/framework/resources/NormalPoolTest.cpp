// The named scene-object pool on the classic back end, through real bundles: misses load the
// template, given-back objects wait under the root and come back, kept templates skip loads,
// and destroying the pool destroys what it holds.
#include "tests/framework/resources/FacadeTestSupport.h"
#include "tests/framework/resources/ObjectPoolTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/NormalPool.h"
#include "framework/resources/ObjectPoolManager.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Runs the pool on the classic back end with two real bundles, "Enemy" and "FX/Coin", and a third
// that is listed but absent. Tests spawn through the callback or the awaitable form and then
// compare object identity, parents and the pool's object infos.
class NormalPoolTest : public facadetest::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        auto enemy = facadetest::MakeTemplate("Enemy");
        auto coin = facadetest::MakeTemplate("Coin");
        AddBundle("enemy.prefab.pakx", {enemy.get()});
        AddBundle("fx/coin.prefab.pakx", {coin.get()});
        // Listed without a file behind it, so a load of "Gone" fails at a later point than a name
        // that is not listed at all.
        ListMissingBundle("gone.prefab.pakx");
        WriteBundles();
        StartClassicBackEnd();
        manager = GameFrameEntry::GetModule<ObjectPoolManager>();
        // The pools live in the host's own manager module, so a NormalPool and a lookup through
        // manager see the same pools.
        GameFrameEntry::Initialize(manager, nullptr);
        rootObject = GameObject::Create("PoolRoot");
    }

    /// Spawns through the callback form and runs frames until the object arrives; null when it
    /// never does.
    GameObject* SpawnAndWait(NormalPool& pool, const std::string& name, bool* synchronous = nullptr) {
        GameObject* got = nullptr;
        bool called = false;
        pool.Spawn(name, [&](GameObject* obj) {
            called = true;
            got = obj;
        });
        // Read before any frame runs, so true proves that the object came from inside the Spawn
        // call.
        if (synchronous) *synchronous = called;
        RunUntil([&] { return called; }, 120);
        return got;
    }
    /// Runs an awaitable spawn to its end.
    GameObject* AwaitSpawn(NormalPool& pool, const std::string& name, bool* synchronous = nullptr) {
        auto task = pool.Spawn(name);
        // A task already complete on return was served without waiting for a frame.
        if (synchronous) *synchronous = task.IsCompleted();
        RunUntil([&] { return task.IsCompleted(); }, 120);
        EXPECT_TRUE(task.IsCompleted());
        // Result() is read on a finished task alone; a timeout is reported by the line above and
        // then yields null.
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    // Takes a fresh snapshot at each call, so tests can compare the state before and after a step.
    std::vector<ObjectInfo> Infos(const NormalPool& pool) const { return pool.Pool()->GetAllObjectInfos(); }

    ObjectPoolManager* manager = nullptr;
    GameObject* rootObject = nullptr;
};

TEST_F(NormalPoolTest, UsageExample) {
    NormalPool pool;
    pool.CreateObjectPool("enemies", 10, 60.0f, rootObject->GetTransform(), false);

    GameObject* enemy = SpawnAndWait(pool, "Enemy");  // a miss: the template is loaded
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->ActiveSelf());
    ASSERT_EQ(Infos(pool).size(), 1u);
    EXPECT_EQ(Infos(pool)[0].Name(), "Enemy");
    EXPECT_TRUE(Infos(pool)[0].IsInUse());

    // Giving back makes the object idle, and the next spawn of the same name returns that very
    // pointer in the same call.
    pool.UnSpawn(enemy);
    bool synchronous = false;
    EXPECT_EQ(SpawnAndWait(pool, "Enemy", &synchronous), enemy);  // reused, no load
    EXPECT_TRUE(synchronous);
    pool.DestroyObjectPool();
}

// The settings passed to CreateObjectPool reach the manager's pool unchanged. The expiry of 12.5 s
// also becomes the automatic release interval, and the priority stays 0.
TEST_F(NormalPoolTest, PoolIsASingleSpawnPoolWithTheGivenSettings) {
    NormalPool pool;
    pool.CreateObjectPool("fx", 3, 12.5f, rootObject->GetTransform(), true);
    // Looked up through the manager, to show that NormalPool wraps a pool registered there and
    // holds no private one.
    IObjectPool<NormalPoolObject>* p = manager->GetObjectPool<NormalPoolObject>("fx");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, pool.Pool());
    EXPECT_EQ(p->FullName(), "GameFramework.NormalPoolObject.fx");
    EXPECT_FALSE(p->AllowMultiSpawn());
    EXPECT_EQ(p->Capacity(), 3);
    EXPECT_EQ(p->ExpireTime(), 12.5f);
    EXPECT_EQ(p->AutoReleaseInterval(), 12.5f);
    EXPECT_EQ(p->Priority(), 0);
    EXPECT_EQ(pool.PoolName(), "fx");
    EXPECT_TRUE(pool.KeepTemplates());

    // A second wrapper does not share the pool: the full name is taken, so creation throws.
    NormalPool twin;
    EXPECT_EQ(pooltest::FrameworkError([&] { twin.CreateObjectPool("fx", 1, 1.0f, nullptr, false); }),
              "Already exist object pool 'GameFramework.NormalPoolObject.fx'.");
}

TEST_F(NormalPoolTest, GiveBackHidesUnderTheRootAndSpawnRestoresTheParent) {
    NormalPool pool;
    pool.CreateObjectPool("p", 10, 60.0f, rootObject->GetTransform(), false);
    GameObject* holder = GameObject::Create("Holder");
    // The offset tells local from world placement. Local (1, 2, 3) under this holder is world
    // (101, 2, 3), so a move to the root that kept the world position would change the local one.
    holder->GetTransform()->SetPosition(Vector3(100, 0, 0));
    GameObject* enemy = SpawnAndWait(pool, "Enemy");
    ASSERT_NE(enemy, nullptr);
    enemy->GetTransform()->SetParent(holder->GetTransform(), false);
    enemy->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));

    pool.UnSpawn(enemy);
    EXPECT_FALSE(enemy->ActiveSelf());
    EXPECT_EQ(enemy->GetTransform()->GetParent(), rootObject->GetTransform());
    EXPECT_EQ(enemy->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));  // local placement kept
    EXPECT_FALSE(Infos(pool)[0].IsInUse());

    // Moved while idle to show what spawning restores: the parent goes back to the holder, but the
    // local position stays (4, 5, 6) and does not return to the (1, 2, 3) it had when given back.
    enemy->GetTransform()->SetLocalPosition(Vector3(4, 5, 6));
    ASSERT_EQ(SpawnAndWait(pool, "Enemy"), enemy);
    EXPECT_TRUE(enemy->ActiveSelf());
    EXPECT_EQ(enemy->GetTransform()->GetParent(), holder->GetTransform());
    EXPECT_EQ(enemy->GetTransform()->GetLocalPosition(), Vector3(4, 5, 6));
}

// The first miss loads and keeps the template. The second spawn finds no idle object, since the
// first is still out, and builds a new one from the kept template within the call.
TEST_F(NormalPoolTest, KeptTemplatesMakeLaterMissesWithoutLoading) {
    NormalPool pool;
    pool.CreateObjectPool("p", 10, 60.0f, rootObject->GetTransform(), true);
    bool synchronous = true;
    GameObject* first = SpawnAndWait(pool, "FX/Coin", &synchronous);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(synchronous);  // loaded
    ASSERT_EQ(pool.InfoCache().count("FX/Coin"), 1u);
    // Shares ownership of the entry, so isReleased can still be read after the pool has cleared
    // its cache.
    std::shared_ptr<ResourcesInfo> info = pool.InfoCache().at("FX/Coin");

    GameObject* second = SpawnAndWait(pool, "FX/Coin", &synchronous);  // the first is still out
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(synchronous);  // made from the kept template
    EXPECT_EQ(Infos(pool).size(), 2u);

    pool.DestroyObjectPool();
    EXPECT_TRUE(pool.InfoCache().empty());
    EXPECT_TRUE(info->isReleased);
}

// Asking for kept templates affects the callback form alone. Here two awaited misses give two
// objects and leave InfoCache() empty, while reuse of an idle object works as in the callback
// form.
TEST_F(NormalPoolTest, AwaitableSpawnLoadsOnEveryMissEvenWithKeptTemplates) {
    NormalPool pool;
    pool.CreateObjectPool("p", 10, 60.0f, rootObject->GetTransform(), true);
    bool synchronous = true;
    GameObject* a = AwaitSpawn(pool, "Enemy", &synchronous);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(synchronous);
    GameObject* b = AwaitSpawn(pool, "Enemy");  // a second miss, a second load
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Loaded through the asset-bundle module each time; no template was kept by the pool.
    EXPECT_TRUE(pool.InfoCache().empty());
    // The classic resources module has no record of the bundle, so the awaited loads did not go
    // through it.
    EXPECT_EQ(GameFrameEntry::GetModule<ResourcesModule>()->GetBundleInfo("enemy.prefab.pakx"), nullptr);
    EXPECT_EQ(Infos(pool).size(), 2u);

    pool.UnSpawn(a);
    EXPECT_EQ(AwaitSpawn(pool, "Enemy", &synchronous), a);  // an idle object is reused at once
    EXPECT_TRUE(synchronous);
}

TEST_F(NormalPoolTest, FailedLoadGivesNothingAndKeepsNoTemplate) {
    // The outcome must not depend on keeping. The pool name doubles as the label in failure
    // messages.
    for (bool keep : {false, true}) {
        NormalPool pool;
        const std::string name = keep ? "kept" : "plain";
        pool.CreateObjectPool(name, 10, 60.0f, rootObject->GetTransform(), keep);
        int calls = 0;
        pool.Spawn("Gone", [&](GameObject*) { ++calls; });
        // A second kind of failure: this name was never listed, whereas "Gone" is listed and its
        // file is absent.
        pool.Spawn("NotListed", [&](GameObject*) { ++calls; });
        // The callback is not called on failure, so there is nothing to wait for; a fixed run of
        // frames stands in for it.
        Steps(60);
        EXPECT_EQ(calls, 0) << name;
        // The awaitable form does report failure: its task completes with null.
        EXPECT_EQ(AwaitSpawn(pool, "Gone"), nullptr) << name;
        EXPECT_EQ(pool.Pool()->Count(), 0) << name;
        // A failed load is not kept: the next miss loads again instead of failing from a cache.
        EXPECT_TRUE(pool.InfoCache().empty()) << name;
        pool.DestroyObjectPool();
    }
}

TEST_F(NormalPoolTest, GivingBackAStrangerThrows) {
    NormalPool pool;
    pool.CreateObjectPool("p", 10, 60.0f, rootObject->GetTransform(), false);
    ASSERT_NE(SpawnAndWait(pool, "Enemy"), nullptr);
    GameObject* stranger = GameObject::Create("Stranger");
    EXPECT_EQ(pooltest::FrameworkError([&] { pool.UnSpawn(stranger); }),
              "Can not find target in object pool 'GameFramework.NormalPoolObject.p'.");
    // Still active, so the error comes before the object is hidden or moved under the root.
    EXPECT_TRUE(stranger->ActiveSelf());
}

// Covers two ways out of the pool: being idle over capacity, which acts at once, and expiring,
// which waits for the automatic release.
TEST_F(NormalPoolTest, ReleasedObjectsAreDestroyed) {
    NormalPool pool;
    pool.CreateObjectPool("p", 1, 5.0f, rootObject->GetTransform(), true);
    GameObject* a = SpawnAndWait(pool, "Enemy");
    // Both objects are in use, so the pool can stand at two with a capacity of one; held objects
    // are not released to make room.
    GameObject* b = SpawnAndWait(pool, "Enemy");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    Ref<GameObject> refA(a), refB(b);
    pool.UnSpawn(a);  // two objects over a capacity of one: the idle one goes
    Steps(1);
    EXPECT_FALSE(refA);
    // One object now fits the capacity of one, so giving b back does not release it; expiry has
    // to.
    pool.UnSpawn(b);
    // The pool's automatic release, every 5 s of real time, drops b once it has been idle 5 s.
    for (int i = 0; i < 5 * 60 + 5 && refB; ++i) {
        // At 60 steps a second, 5 s take 300 steps; the five extra absorb rounding, and the loop
        // ends early once b is gone.
        Step();
        // The test ticks the manager itself, since the release period advances by the time handed
        // to Update.
        manager->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }
    EXPECT_FALSE(refB);
    EXPECT_EQ(pool.Pool()->Count(), 0);
}

TEST_F(NormalPoolTest, DestroyingThePoolDestroysTheRootAndEveryPooledObject) {
    NormalPool pool;
    pool.CreateObjectPool("p", 10, 60.0f, rootObject->GetTransform(), false);
    // Stays out until the end, to show that destroying the pool also takes objects that were never
    // given back.
    GameObject* held = SpawnAndWait(pool, "Enemy");
    GameObject* idle = SpawnAndWait(pool, "FX/Coin");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(idle, nullptr);
    pool.UnSpawn(idle);
    Ref<GameObject> heldRef(held), idleRef(idle), rootRef(rootObject);

    pool.DestroyObjectPool();
    EXPECT_EQ(pool.Pool(), nullptr);
    EXPECT_FALSE(manager->HasObjectPool<NormalPoolObject>("p"));
    // The refs are read after one more frame, which lets the destruction take effect.
    Steps(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(heldRef);
    EXPECT_FALSE(idleRef);
}

// The wrapper goes out of scope while its load is still running. The arriving template must then
// neither reach the callback nor be registered.
TEST_F(NormalPoolTest, LoadArrivingAfterThePoolObjectWentIsDropped) {
    Ref<GameObject> late;
    {
        NormalPool pool;
        pool.CreateObjectPool("p", 10, 60.0f, rootObject->GetTransform(), false);
        // late is declared outside the block, so the reference captured here stays valid for as
        // long as the callback could run.
        pool.Spawn("Enemy", [&](GameObject* obj) { late = obj; });
    }
    Steps(30);
    EXPECT_FALSE(late);
    // DestroyObjectPool was not called, so the manager still has "p" after the wrapper is gone,
    // and the lookup finds it with nothing inside.
    EXPECT_EQ(manager->GetObjectPool<NormalPoolObject>("p")->Count(), 0);
}

} // namespace
