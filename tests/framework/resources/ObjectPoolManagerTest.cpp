// The object pool manager: pools by full name, creation from a kind or a registered type,
// destruction, releases in priority order, ticking and shutdown.
#include "tests/framework/resources/ObjectPoolTestSupport.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TypeFullName.h"
#include "framework/resources/ObjectPoolManager.h"
#include "framework/resources/RegisterTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using pooltest::FrameworkError;
using pooltest::Journal;
using pooltest::TestObject;

/// A pooled kind known to the type registry.
class RegisteredObject : public ObjectBase {
    // This name becomes the kind part of a pool's full name: a pool called "byType" is
    // "GameFramework.PoolTestRegisteredObject.byType".
    ENGINE_TYPE("GameFramework.PoolTestRegisteredObject")

public:
    // ObjectBase refuses a null target, so the address of a member is passed. The base is built
    // before m_item, which is fine because the address is taken and nothing is read.
    RegisteredObject() : ObjectBase("r", &m_item) {}
    void Release() override {}

private:
    // Needed for its address; the value plays no part.
    int m_item = 0;
};

// Exercises a manager owned by the fixture, apart from the host's module, so each test starts with
// no pools. Objects made by the fixture write what happens to them into a journal, and that is how
// the order of releases is checked.
class ObjectPoolManagerTest : public pooltest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        RegisterResourcesTypes();
        // Creation from a TypeInfo accepts kinds derived from ObjectBase, so the base has to be
        // declared along with the type.
        engine::TypeRegistry::Instance().Register<RegisteredObject>().Base<ObjectBase>();
    }
    const engine::TypeInfo* Registered() const { return engine::TypeRegistry::Instance().Find<RegisteredObject>(); }

    ObjectPoolManager manager;
};

// The full name is the kind alone for an unnamed pool and kind plus "." plus name otherwise. Both
// pools can therefore exist side by side for one kind.
TEST_F(ObjectPoolManagerTest, PoolsAreKeyedByKindAndName) {
    const std::string kind = TypeFullName<TestObject>();
    auto* unnamed = manager.CreateSingleSpawnObjectPool<TestObject>();
    auto* named = manager.CreateMultiSpawnObjectPool<TestObject>("enemies", 8, 3.0f, 4);
    EXPECT_EQ(unnamed->FullName(), kind);
    EXPECT_EQ(named->FullName(), kind + ".enemies");
    EXPECT_EQ(named->ObjectType(), kind);
    EXPECT_EQ(named->Name(), "enemies");
    EXPECT_FALSE(unnamed->AllowMultiSpawn());
    EXPECT_TRUE(named->AllowMultiSpawn());
    EXPECT_EQ(named->Capacity(), 8);
    EXPECT_EQ(named->ExpireTime(), 3.0f);
    EXPECT_EQ(named->AutoReleaseInterval(), 3.0f);
    EXPECT_EQ(named->Priority(), 4);
    // Left-out settings mean no practical limit: the largest int as capacity, the largest float as
    // expiry, and priority 0.
    EXPECT_EQ(unnamed->Capacity(), std::numeric_limits<int>::max());
    EXPECT_EQ(unnamed->ExpireTime(), std::numeric_limits<float>::max());
    EXPECT_EQ(unnamed->Priority(), 0);

    EXPECT_EQ(manager.Count(), 2);
    EXPECT_TRUE(manager.HasObjectPool<TestObject>());
    EXPECT_TRUE(manager.HasObjectPool<TestObject>("enemies"));
    EXPECT_FALSE(manager.HasObjectPool<TestObject>("other"));
    EXPECT_EQ(manager.GetObjectPool<TestObject>("enemies"), named);
    EXPECT_EQ(manager.GetObjectPool<TestObject>("other"), nullptr);
}

TEST_F(ObjectPoolManagerTest, SecondPoolOfTheSameFullNameIsRefused) {
    auto* first = manager.CreateSingleSpawnObjectPool<TestObject>("p");
    const std::string fullName = first->FullName();
    // Single or multi spawn is not part of the key, so a multi-spawn pool clashes with a
    // single-spawn one of the same name.
    EXPECT_EQ(FrameworkError([&] { manager.CreateMultiSpawnObjectPool<TestObject>("p"); }),
              "Already exist object pool '" + fullName + "'.");
    // "q" is a free name, so these two errors come from the settings. The count below shows that
    // no half-made pool is left registered.
    EXPECT_EQ(FrameworkError([&] { manager.CreateSingleSpawnObjectPool<TestObject>("q", -1); }), "Capacity is invalid.");
    EXPECT_EQ(FrameworkError([&] { manager.CreateSingleSpawnObjectPool<TestObject>("q", 1, -1.0f); }),
              "ExpireTime is invalid.");
    EXPECT_EQ(manager.Count(), 1);
    EXPECT_EQ(manager.GetObjectPool<TestObject>("p"), first);
}

TEST_F(ObjectPoolManagerTest, DestroyShutsThePoolDown) {
    auto* pool = manager.CreateSingleSpawnObjectPool<TestObject>("p");
    pool->Register(Make("held"), true);
    pool->Register(Make("locked", true), false);
    EXPECT_TRUE(manager.DestroyObjectPool<TestObject>("p"));
    // Shutdown releases held and locked objects alike, in registration order, and without an
    // unspawn entry for the held one.
    EXPECT_EQ(journal, (Journal{"spawn:held", "release:held", "release:locked"}));
    EXPECT_FALSE(manager.HasObjectPool<TestObject>("p"));
    // Destroying a pool that is gone or never existed answers false and does not throw.
    EXPECT_FALSE(manager.DestroyObjectPool<TestObject>("p"));
    EXPECT_FALSE(manager.DestroyObjectPool<TestObject>("never"));

    auto* again = manager.CreateSingleSpawnObjectPool<TestObject>("p");  // the name is free again
    // Destruction also works from the pool itself, through the typed interface here and through
    // the untyped base below.
    EXPECT_TRUE(manager.DestroyObjectPool(again));
    // A cross-cast between the interface and the base class, which are two sides of the same pool
    // object.
    ObjectPoolBase* base = dynamic_cast<ObjectPoolBase*>(manager.CreateSingleSpawnObjectPool<TestObject>("p"));
    EXPECT_TRUE(manager.DestroyObjectPool(base));
    EXPECT_EQ(manager.Count(), 0);
}

// A kind known only at run time gives back an untyped pool, and the lookups take the same TypeInfo
// and name.
TEST_F(ObjectPoolManagerTest, PoolsFromARegisteredType) {
    ObjectPoolBase* pool = manager.CreateMultiSpawnObjectPool(Registered(), "byType", 3);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->FullName(), "GameFramework.PoolTestRegisteredObject.byType");
    EXPECT_TRUE(pool->AllowMultiSpawn());
    EXPECT_EQ(pool->Capacity(), 3);
    EXPECT_TRUE(manager.HasObjectPool(Registered(), "byType"));
    EXPECT_EQ(manager.GetObjectPool(Registered(), "byType"), pool);

    // Such a pool works in terms of ObjectBase, so that is the element type to cast to; naming the
    // concrete kind would not match.
    auto* typed = dynamic_cast<IObjectPool<ObjectBase>*>(pool);
    ASSERT_NE(typed, nullptr);
    // The pool takes ownership through the unique_ptr.
    typed->Register(std::make_unique<RegisteredObject>(), false);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_TRUE(manager.DestroyObjectPool(Registered(), "byType"));
    EXPECT_FALSE(manager.HasObjectPool(Registered(), "byType"));
}

TEST_F(ObjectPoolManagerTest, RegisteredTypeFormsRefuseBadTypes) {
    // A type the registry knows but which is no pooled kind, so it gets past the null check and
    // fails on its base.
    const engine::TypeInfo* notPooled = engine::TypeRegistry::Instance().Find("GameFramework.ObjectPoolManager");
    ASSERT_NE(notPooled, nullptr);
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // The lambdas run in the loop further down, so listing them creates nothing yet.
    const std::vector<Case> cases = {
        {"single, none", [&] { manager.CreateSingleSpawnObjectPool(nullptr); }, "Object type is invalid."},
        {"multi, none", [&] { manager.CreateMultiSpawnObjectPool(nullptr, "x"); }, "Object type is invalid."},
        {"single, not pooled", [&] { manager.CreateSingleSpawnObjectPool(notPooled); },
         "Object type 'GameFramework.ObjectPoolManager' is invalid."},
        {"multi, not pooled", [&] { manager.CreateMultiSpawnObjectPool(notPooled, "x"); },
         "Object type 'GameFramework.ObjectPoolManager' is invalid."},
        {"duplicate", [&] { manager.CreateSingleSpawnObjectPool(Registered(), "dup"); },
         "Already exist object pool 'GameFramework.PoolTestRegisteredObject.dup'."},
    };
    // Has to exist before the loop: it makes the "duplicate" case fail, and it is the single pool
    // counted after each case.
    manager.CreateSingleSpawnObjectPool(Registered(), "dup");
    for (const Case& c : cases) {
        EXPECT_EQ(FrameworkError(c.call), c.message) << c.what;
        EXPECT_EQ(manager.Count(), 1) << c.what;
    }
    // Unlike creation, looking up or destroying with no type does not throw; it answers false or
    // null.
    EXPECT_FALSE(manager.HasObjectPool(nullptr));
    EXPECT_EQ(manager.GetObjectPool(nullptr), nullptr);
    // The cast picks the TypeInfo overload, as a bare nullptr would also fit the one taking a
    // pool.
    EXPECT_FALSE(manager.DestroyObjectPool(static_cast<const engine::TypeInfo*>(nullptr)));
}

// Priorities 5, -1 and 3 are created in that order, so neither creation order nor its reverse
// could pass for the ascending order -1, 3, 5.
TEST_F(ObjectPoolManagerTest, ReleasesRunInAscendingPoolPriority) {
    // Each pool holds one idle object over a capacity of 0 once the capacity is lowered.
    for (auto [name, priority] : std::vector<std::pair<std::string, int>>{{"five", 5}, {"minus", -1}, {"three", 3}}) {
        auto* pool = manager.CreateSingleSpawnObjectPool<TestObject>(name, std::numeric_limits<int>::max(),
                                                                      std::numeric_limits<float>::max(), priority);
        pool->Register(Make(name), false);
        pool->Register(Make(name + "-held"), true);
    }
    std::vector<std::string> order;
    for (ObjectPoolBase* p : manager.GetAllObjectPools(true)) order.push_back(p->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"minus", "three", "five"}));
    // Without the sort flag the priorities are ignored, and the list reads 5, -1, 3.
    order.clear();
    for (ObjectPoolBase* p : manager.GetAllObjectPools()) order.push_back(p->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"five", "minus", "three"}));

    manager.Release();  // at capacity: nothing
    EXPECT_TRUE(Entries("release:").empty());
    manager.ReleaseAllUnused();
    // The "-held" objects are absent because they are in use; the three idle ones go pool by pool,
    // lowest priority first.
    EXPECT_EQ(Entries("release:"), (Journal{"release:minus", "release:three", "release:five"}));
}

TEST_F(ObjectPoolManagerTest, IsTheObjectPoolModule) {
    // Clears the host first, so that the module fetched next is a new one.
    GameFrameEntry::Shutdown();
    auto* module = GameFrameEntry::GetModule<ObjectPoolManager>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Priority(), 70);
    bool reported = false;
    GameFrameEntry::Initialize(module, [&] { reported = true; });
    EXPECT_TRUE(reported);
    EXPECT_TRUE(module->isInit);

    // Capacity 0 does not push the object out, since it is in use; its release entry below
    // therefore comes from the shutdown.
    module->CreateSingleSpawnObjectPool<TestObject>("p", 0)->Register(Make("held"), true);
    GameFrameEntry::Shutdown();  // shuts the manager down with the host
    EXPECT_EQ(Entries("release:"), (Journal{"release:held"}));
    // Asked through HaveModule, because GetModule was seen above to supply a module even right
    // after a shutdown.
    EXPECT_EQ(GameFrameEntry::HaveModule<ObjectPoolManager>(), nullptr);

    // An empty callback is accepted, and isInit follows Init and Shutdown without the host.
    manager.Init({});
    EXPECT_TRUE(manager.isInit);
    manager.Shutdown();
    EXPECT_FALSE(manager.isInit);
}

// Expiry doubles as release interval, so pool a acts after 2 s and pool b after 3 s. At i == 1 two
// seconds have passed and a1 alone is gone; the third tick takes b1.
TEST_F(ObjectPoolManagerTest, UpdateTicksEveryPool) {
    auto* a = manager.CreateSingleSpawnObjectPool<TestObject>("a", std::numeric_limits<int>::max(), 2.0f);
    auto* b = manager.CreateSingleSpawnObjectPool<TestObject>("b", std::numeric_limits<int>::max(), 3.0f);
    a->Register(Make("a1"), false);
    b->Register(Make("b1"), false);
    for (int i = 0; i < 3; ++i) {
        // Moves the clock first; Update then receives the length of that same step.
        player->Step(1.0f);
        manager.Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        if (i == 1) {
            EXPECT_EQ(Entries("release:"), (Journal{"release:a1"}));
        }
    }
    EXPECT_EQ(Entries("release:"), (Journal{"release:a1", "release:b1"}));
}

} // namespace
