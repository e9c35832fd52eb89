// The typed object pool: spawning, giving back, locks, priorities and every kind of release.
#include "tests/framework/resources/ObjectPoolTestSupport.h"

#include "framework/resources/ObjectPoolManager.h"
#include "framework/resources/TypedObjectPool.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using pooltest::FrameworkError;
using pooltest::Journal;
using pooltest::TestObject;
using pooltest::Thing;

// Switches off release by capacity, so a test can look at one cause of release at a time.
constexpr int kNoCap = std::numeric_limits<int>::max();
// Switches off expiry, and with it the automatic release, whose interval is taken from the expiry.
constexpr float kNever = std::numeric_limits<float>::max();

/// A pooled kind without a target.
struct Bare : ObjectBase {
    // The base constructor throws on the null target, so building one of these is itself the
    // misuse case at the end of the table below.
    explicit Bare(std::string name) : ObjectBase(std::move(name), nullptr) {}
    void Release() override {}
};

// Drives one typed pool at a time. Tests register objects whose spawn, unspawn and release calls
// land in a shared journal, move the clock by whole seconds, and then compare the journal, the
// counts and the object infos.
class ObjectPool : public pooltest::PoolTest {
protected:
    // The name is fixed, so a test can call this once per manager; a second pool "p" of the same
    // kind would be refused. The expiry given here is also the automatic release interval.
    IObjectPool<TestObject>* Pool(bool multi = false, int capacity = kNoCap, float expire = kNever) {
        return multi ? manager.CreateMultiSpawnObjectPool<TestObject>("p", capacity, expire)
                     : manager.CreateSingleSpawnObjectPool<TestObject>("p", capacity, expire);
    }
    // Names come in registration order, so what remains after a release can be compared as a list.
    static std::vector<std::string> Names(const IObjectPool<TestObject>& pool) {
        std::vector<std::string> out;
        for (const ObjectInfo& info : pool.GetAllObjectInfos()) out.push_back(info.Name());
        return out;
    }

    ObjectPoolManager manager;
};

TEST_F(ObjectPool, UsageExample) {
    IObjectPool<TestObject>* pool = manager.CreateSingleSpawnObjectPool<TestObject>("bullets");
    pool->Register(Make("bullet"), false);

    TestObject* bullet = pool->Spawn("bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(pool->CanSpawn("bullet"));  // single spawn: it is out
    pool->Unspawn(bullet);
    EXPECT_EQ(pool->Spawn("bullet"), bullet);  // made once, spawned again
    // No release and no second object: one registration serves both spawns.
    EXPECT_EQ(journal, (Journal{"spawn:bullet", "unspawn:bullet", "spawn:bullet"}));
    EXPECT_EQ(pool->Count(), 1);
}

// Spawn takes the first idle object of the name and answers null when there is none, whether all
// are out or the name is unknown.
TEST_F(ObjectPool, SingleSpawnHandsOutOnlyIdleObjectsInRegistrationOrder) {
    auto* pool = Pool();
    auto a = Make("x");
    auto b = Make("x");
    // Register takes the unique_ptr, so the raw pointers must be saved before the moves.
    TestObject* first = a.get();
    TestObject* second = b.get();
    pool->Register(std::move(a), false);
    pool->Register(std::move(b), true);  // in use from the start

    EXPECT_EQ(pool->Spawn("x"), first);
    EXPECT_EQ(pool->Spawn("x"), nullptr);  // every "x" is out
    EXPECT_EQ(pool->Spawn("y"), nullptr);  // no "y" at all
    EXPECT_FALSE(pool->CanSpawn("x"));
    // Giving back the second object makes it the one idle "x", so it is found although it was
    // registered last.
    pool->Unspawn(second);
    EXPECT_TRUE(pool->CanSpawn("x"));
    EXPECT_EQ(pool->Spawn("x"), second);
}

TEST_F(ObjectPool, MultiSpawnHandsTheSameObjectToEveryHolder) {
    auto* pool = Pool(true);
    pool->Register(Make("fx"), false);
    TestObject* one = pool->Spawn("fx");
    EXPECT_EQ(pool->Spawn("fx"), one);
    EXPECT_EQ(pool->Spawn("fx"), one);
    // Three spawns of one object raise its count to 3; it is neither copied nor refused.
    EXPECT_EQ(pool->GetAllObjectInfos().at(0).SpawnCount(), 3);
    pool->Unspawn(one);
    EXPECT_EQ(pool->GetAllObjectInfos().at(0).SpawnCount(), 2);
    // One give-back of three leaves two holders, and an object with holders is not up for release.
    EXPECT_EQ(pool->CanReleaseCount(), 0);
}

// Leaving the name out is not a wildcard: the object called "named" is not matched, whereas one
// registered under "" is.
TEST_F(ObjectPool, SpawnWithoutNameUsesTheEmptyName) {
    auto* pool = Pool();
    pool->Register(Make("named"), false);
    EXPECT_FALSE(pool->CanSpawn());
    EXPECT_EQ(pool->Spawn(), nullptr);
    pool->Register(Make(""), false);
    EXPECT_TRUE(pool->CanSpawn());
    EXPECT_EQ(pool->Spawn()->Name(), "");
}

// Capacity 2, three idle objects: the third Register releases one. Lowest priority goes
// first; among equal priorities the one used longest ago.
TEST_F(ObjectPool, CapacityReleasesLowestPriorityThenOldest) {
    struct Case {
        std::vector<int> priorities;   ///< of a, b, c, registered in this order
        std::vector<std::string> touchOrder;  ///< spawned and given back, one second apart, before c comes
        std::string released;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {}, "a"},             // all equal and untouched: the oldest construction
        {{0, 0, 0}, {"a"}, "b"},          // a was used later than b
        {{5, 1, 3}, {}, "b"},             // lowest priority
        {{5, 1, 3}, {"b"}, "b"},          // priority beats recency
        {{2, 2, 9}, {"b", "a"}, "b"},     // tie between a and b: b used longer ago
        {{-1, 0, 0}, {"a"}, "a"},         // negative priority is lowest
    };
    // With two equal priorities and touches "b" then "a", b is last used at 2 s and a at 3 s. When
    // c arrives at 4 s the pool holds three against a capacity of 2, c has priority 9, and b goes.
    for (const Case& c : cases) {
        // The shutdown that ends the previous round writes release entries for the two objects
        // left, which must not be counted here.
        journal.clear();
        // A manager per case, so that the name "cap" is free each time.
        ObjectPoolManager m;
        auto* pool = m.CreateSingleSpawnObjectPool<TestObject>("cap", 2);
        pool->Register(Make("a", false, c.priorities[0]), false);
        // Separate times for a and b, so that their order of last use is never a tie.
        Seconds(1);
        pool->Register(Make("b", false, c.priorities[1]), false);
        for (const std::string& name : c.touchOrder) {
            Seconds(1);
            // A spawn and give-back leaves the object idle but with a newer time of last use.
            pool->Unspawn(pool->Spawn(name));
        }
        Seconds(1);
        pool->Register(Make("c", false, c.priorities[2]), false);
        EXPECT_EQ(Entries("release:"), (Journal{"release:" + c.released})) << c.released;
        EXPECT_EQ(pool->Count(), 2);
        m.Shutdown();
    }
}

// Capacity 0 and an expiry of 1 s, five seconds past, give the pool both reasons to release, and
// still neither object may go. Shutdown is what takes them.
TEST_F(ObjectPool, ObjectsInUseOrLockedStayUntilShutdown) {
    auto* pool = Pool(false, 0, 1.0f);
    pool->Register(Make("held"), true);
    pool->Register(Make("locked", true), false);
    Seconds(5);
    pool->Release();
    pool->ReleaseAllUnused();
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_TRUE(Entries("release:").empty());

    manager.Shutdown();
    EXPECT_EQ(Entries("release:"), (Journal{"release:held", "release:locked"}));
    EXPECT_EQ(manager.Count(), 0);
}

// Capacity is unlimited here, so age alone decides, and the limit is inclusive: an idle time equal
// to the expiry counts as expired.
TEST_F(ObjectPool, ExpiredIdleObjectsGoEvenBelowCapacity) {
    auto* pool = Pool(false, kNoCap, 10.0f);
    pool->Register(Make("old"), false);
    Seconds(2);
    pool->Register(Make("young"), false);
    Seconds(9);  // old idle 11 s, young 9 s
    pool->Release();
    EXPECT_EQ(Names(*pool), (std::vector<std::string>{"young"}));
    Seconds(1);  // young idle exactly 10 s: expired too
    pool->Release();
    EXPECT_EQ(pool->Count(), 0);
}

// Idle time is counted from the give-back, not from registration. After 20 s in use and 9 s idle
// the object is kept; at 10 s idle it goes.
TEST_F(ObjectPool, GiveBackRestartsTheExpiry) {
    auto* pool = Pool(false, kNoCap, 10.0f);
    auto obj = Make("a");
    TestObject* a = obj.get();
    pool->Register(std::move(obj), true);
    Seconds(20);  // in use: never expires
    pool->Release();
    pool->Unspawn(a);
    Seconds(9);
    pool->Release();
    EXPECT_EQ(pool->Count(), 1);
    Seconds(1);
    pool->Release();
    EXPECT_EQ(pool->Count(), 0);
}

// The count is a quota for objects that have not expired. With Release(2) the expired object goes
// as well, making three, and the quota falls on the lowest priorities, 1 and 2.
TEST_F(ObjectPool, ReleaseWithACountTakesThatManyPlusTheExpired) {
    auto* pool = Pool(false, kNoCap, 10.0f);
    pool->Register(Make("expired"), false);
    Seconds(11);
    // The digit in the name is the priority: for "p3", n[1] - '0' is 3.
    for (const char* n : {"p3", "p1", "p2"}) pool->Register(Make(n, false, n[1] - '0'), false);
    pool->Release(2);  // the expired one does not count against the two
    EXPECT_EQ(Entries("release:"), (Journal{"release:expired", "release:p1", "release:p2"}));
    // A negative count is taken as zero and is no error.
    pool->Release(-5);  // nothing
    EXPECT_EQ(Names(*pool), (std::vector<std::string>{"p3"}));
}

TEST_F(ObjectPool, AutoReleaseRunsEveryIntervalOfRealTime) {
    auto* pool = Pool(false, kNoCap, 5.0f);
    EXPECT_EQ(pool->AutoReleaseInterval(), 5.0f);
    pool->Register(Make("a"), false);
    auto tick = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Both calls are needed: the step ages the objects on the clock, and Update advances
            // the pool's own count towards its interval.
            player->Step(1.0f);
            manager.Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        }
    };
    tick(4);
    EXPECT_EQ(pool->Count(), 1);
    // The log tells an automatic release that found nothing from one that has not run yet, which
    // the object count alone cannot.
    EXPECT_FALSE(capture->Has("Object pool '" + pool->FullName() + "' auto release start."));
    tick(1);  // 5 s since the pool was made: the automatic release finds "a" expired
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_TRUE(capture->Has("Object pool '" + pool->FullName() + "' auto release start."));
    EXPECT_TRUE(capture->Has("Object pool '" + pool->FullName() + "' release 'a'."));
    EXPECT_TRUE(capture->Has("Object pool '" + pool->FullName() + "' auto release complete."));
}

// The log line for the start is written even when the pool is empty, so the period can be followed
// without registering anything.
TEST_F(ObjectPool, ExplicitReleaseRestartsTheAutoReleasePeriodButReleaseAllUnusedDoesNot) {
    auto* pool = Pool(false, kNoCap, 5.0f);
    // Changing the expiry leaves the automatic release interval at the 5 s it was created with.
    pool->SetExpireTime(kNever);  // only the period matters here
    const std::string start = "Object pool '" + pool->FullName() + "' auto release start.";
    auto tick = [&](int seconds) {
        // Update is given one second per call without moving the clock, because this test needs
        // nothing but the period count.
        for (int i = 0; i < seconds; ++i) manager.Update(1.0f, 1.0f);
    };
    tick(3);
    pool->Release();
    // Seven seconds in all, but four since the Release that restarted the period, so nothing has
    // started yet; the next tick makes five.
    tick(4);
    EXPECT_EQ(capture->Count(engine::LogType::Log, start), 0);
    tick(1);
    EXPECT_EQ(capture->Count(engine::LogType::Log, start), 1);
    tick(3);
    pool->ReleaseAllUnused();
    // Three seconds before ReleaseAllUnused and two after make the full five. Had that call
    // restarted the period, the second start would be missing.
    tick(2);
    EXPECT_EQ(capture->Count(engine::LogType::Log, start), 2);
}

TEST_F(ObjectPool, ReleaseAllUnusedKeepsHeldAndLockedObjects) {
    auto* pool = Pool();
    pool->Register(Make("idle1"), false);
    pool->Register(Make("held"), true);
    pool->Register(Make("locked", true), false);
    pool->Register(Make("idle2"), false);
    // Matches the two idle, unlocked objects; held and locked ones are left out of the count as
    // well as out of the release.
    EXPECT_EQ(pool->CanReleaseCount(), 2);
    pool->ReleaseAllUnused();
    EXPECT_EQ(Entries("release:"), (Journal{"release:idle1", "release:idle2"}));
    EXPECT_EQ(Names(*pool), (std::vector<std::string>{"held", "locked"}));
}

TEST_F(ObjectPool, ObjectInfosFollowRegistrationOrder) {
    auto* pool = Pool(true);
    pool->Register(Make("a", true, 3), false);
    Seconds(2);
    // Registering as spawned counts as one holder, and the Spawn below adds another, which gives
    // the count of 2.
    pool->Register(Make("b", false, -1), true);
    pool->Spawn("b");
    const auto infos = pool->GetAllObjectInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].Name(), "a");
    EXPECT_TRUE(infos[0].Locked());
    EXPECT_EQ(infos[0].Priority(), 3);
    EXPECT_EQ(infos[0].SpawnCount(), 0);
    EXPECT_FALSE(infos[0].IsInUse());
    EXPECT_EQ(infos[1].Name(), "b");
    EXPECT_EQ(infos[1].SpawnCount(), 2);
    EXPECT_TRUE(infos[1].IsInUse());
    // Exactly two seconds, as b was made and taken two seconds after a was made and a has not been
    // used since.
    EXPECT_EQ(infos[1].LastUseTime() - infos[0].LastUseTime(), std::chrono::seconds(2));
}

// Lock and priority can be set through the pooled object or through the target it wraps, and both
// ways change the same entry.
TEST_F(ObjectPool, LockAndPriorityChangesAreFoundByTargetAndLogged) {
    auto* pool = Pool(false, 1);
    auto obj = Make("a");
    TestObject* a = obj.get();
    pool->Register(std::move(obj), false);
    pool->SetLocked(a, true);
    EXPECT_TRUE(capture->Has("Object pool '" + pool->FullName() + "' set locked 'a' to 'True."));
    // The cast to const void* selects the overload that looks up the object by its target.
    pool->SetPriority(static_cast<const void*>(a->Item()), 7);
    EXPECT_TRUE(capture->Has("Object pool '" + pool->FullName() + "' set priority 'a' to '7."));
    EXPECT_TRUE(a->Locked());
    EXPECT_EQ(a->Priority(), 7);

    pool->Register(Make("b"), false);  // over capacity: the locked "a" is kept, "b" goes
    EXPECT_EQ(Entries("release:"), (Journal{"release:b"}));
    pool->SetLocked(static_cast<const void*>(a->Item()), false);
    pool->Release();  // the change alone releases nothing; the next release does
    // One object against a capacity of 1 leaves nothing over the limit, so the unlocked "a"
    // survives this release.
    EXPECT_EQ(pool->Count(), 1);
    // Now two against one, both idle and unlocked: a has priority 7 and c has 9, so a goes.
    pool->Register(Make("c", false, 9), false);
    EXPECT_EQ(Entries("release:"), (Journal{"release:b", "release:a"}));
}

TEST_F(ObjectPool, GiveBackByTarget) {
    auto* pool = Pool();
    auto obj = Make("a");
    TestObject* a = obj.get();
    pool->Register(std::move(obj), true);
    // Given the target instead of the object, the pool still finds the owner and calls its unspawn
    // hook once.
    pool->Unspawn(static_cast<const void*>(a->Item()));
    EXPECT_EQ(journal, (Journal{"spawn:a", "unspawn:a"}));
    EXPECT_EQ(pool->CanReleaseCount(), 1);
}

// Two objects whose hashes are equal are still two objects: giving back the second must not
// give back the first.
TEST_F(ObjectPool, GiveBackMatchesTheObjectNotItsHash) {
    auto* pool = Pool();
    auto first = Make("a");
    auto second = Make("a");
    // Equal hashes are forced, so a lookup comparing hashes alone would stop at the first object.
    first->SetHashCode(42);
    second->SetHashCode(42);
    TestObject* f = first.get();
    TestObject* s = second.get();
    pool->Register(std::move(first), true);
    pool->Register(std::move(second), true);
    pool->Unspawn(s);
    const auto infos = pool->GetAllObjectInfos();
    EXPECT_EQ(infos[0].SpawnCount(), 1);
    EXPECT_EQ(infos[1].SpawnCount(), 0);
    // The first is still in use, so spawning "a" can return nothing but the second.
    EXPECT_EQ(pool->Spawn("a"), s);
    (void)f;
}

// A second give-back of the same object must not leave it counted below zero: the next holder
// would read as absent and the object could be released under it.
TEST_F(ObjectPool, ExtraGiveBackDoesNotExposeTheNextHolder) {
    auto* pool = Pool();
    auto obj = Make("a");
    TestObject* a = obj.get();
    pool->Register(std::move(obj), true);
    pool->Unspawn(a);
    pool->Unspawn(a);
    // The second give-back neither throws nor takes the count below zero.
    EXPECT_EQ(pool->GetAllObjectInfos().at(0).SpawnCount(), 0);
    EXPECT_EQ(pool->Spawn("a"), a);
    // A changed capacity triggers a release at once. Had the count fallen to -1, the spawn would
    // have brought it to 0 and the held object would look idle here.
    pool->SetCapacity(0);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_TRUE(Entries("release:").empty());
}

// The filter sees the idle objects in registration order, the requested count and the expiry
// limit, and its answer replaces the default choice by priority and age.
TEST_F(ObjectPool, CustomFilterChoosesWhatGoes) {
    auto* pool = Pool();
    for (const char* n : {"a", "b", "c"}) pool->Register(Make(n), false);
    pool->Register(Make("held"), true);
    int seenCount = -1;
    std::vector<std::string> seen;
    pool->Release(1, [&](std::vector<TestObject*>& candidates, int count, LocalDateTime expire) {
        seenCount = count;
        for (auto* c : candidates) seen.push_back(c->Name());
        EXPECT_EQ(expire, LocalClock::MinValue());  // nothing expires in this pool
        // Picks the last candidate, where the default order would have begun with the oldest, so
        // "c" going proves that the filter decided.
        return std::vector<TestObject*>{candidates.back()};
    });
    EXPECT_EQ(seenCount, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Entries("release:"), (Journal{"release:c"}));
    // An empty answer releases nothing.
    pool->Release([](std::vector<TestObject*>&, int, LocalDateTime) { return std::vector<TestObject*>{}; });
    // Three remain: a, b and the held one.
    EXPECT_EQ(pool->Count(), 3);
}

// A filter may name an object that was not offered to it. If that object belongs to the pool but
// is in use, it is passed over without an error, and the rest of the answer is still carried out.
TEST_F(ObjectPool, FilterCannotReleaseAHeldObject) {
    auto* pool = Pool();
    auto obj = Make("held");
    TestObject* held = obj.get();
    pool->Register(std::move(obj), true);
    pool->Register(Make("idle"), false);
    pool->Release(5, [held](std::vector<TestObject*>& candidates, int, LocalDateTime) {
        std::vector<TestObject*> all = candidates;
        all.push_back(held);
        return all;
    });
    EXPECT_EQ(Entries("release:"), (Journal{"release:idle"}));
    EXPECT_EQ(Names(*pool), (std::vector<std::string>{"held"}));
}

// Refused values leave the old setting in place. Accepted changes to capacity or expiry take
// effect at once, while the interval and the pool's priority are stored without a range check.
TEST_F(ObjectPool, SettingsWritesAreGuarded) {
    auto* pool = Pool(false, 5, 30.0f);
    EXPECT_EQ(FrameworkError([&] { pool->SetCapacity(-1); }), "Capacity is invalid.");
    EXPECT_EQ(pool->Capacity(), 5);
    EXPECT_EQ(FrameworkError([&] { pool->SetExpireTime(-0.5f); }), "ExpireTime is invalid.");
    EXPECT_EQ(pool->ExpireTime(), 30.0f);

    pool->Register(Make("a"), false);
    pool->Register(Make("b"), false);
    pool->SetCapacity(5);  // unchanged: no release
    EXPECT_EQ(pool->Count(), 2);
    pool->SetCapacity(1);  // changed: releases at once
    EXPECT_EQ(pool->Count(), 1);
    Seconds(3);
    // The remaining object has been idle 3 s, over the new limit of 2 s, so the write itself
    // releases it.
    pool->SetExpireTime(2.0f);
    EXPECT_EQ(pool->Count(), 0);
    pool->SetAutoReleaseInterval(-4.0f);  // stored as given
    pool->SetPriority(-9);
    EXPECT_EQ(pool->AutoReleaseInterval(), -4.0f);
    EXPECT_EQ(pool->Priority(), -9);
}

// One object in use serves as the witness: after each refused call its spawn count, lock and
// priority must be as before.
TEST_F(ObjectPool, MisuseThrowsAndChangesNothing) {
    auto* pool = Pool();
    auto obj = Make("a");
    TestObject* a = obj.get();
    pool->Register(std::move(obj), true);
    // A proper pooled object that was never registered, so it passes the null check and fails the
    // lookup.
    TestObject stranger(&journal, "stranger");
    Thing loose;
    // The same text is expected for an unknown object and for an unknown target.
    const std::string missing = "Can not find target in object pool '" + pool->FullName() + "'.";
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // The casts on nullptr choose between the object and the target overload, whose messages
    // differ. The filter cases also show that the filter is called when there are no candidates,
    // since "a" is in use.
    const std::vector<Case> cases = {
        {"register null", [&] { pool->Register(nullptr, false); }, "Object is invalid."},
        {"unspawn null object", [&] { pool->Unspawn(static_cast<TestObject*>(nullptr)); }, "Object is invalid."},
        {"unspawn null target", [&] { pool->Unspawn(static_cast<const void*>(nullptr)); }, "Target is invalid."},
        {"unspawn stranger", [&] { pool->Unspawn(&stranger); }, missing},
        {"unspawn loose target", [&] { pool->Unspawn(static_cast<const void*>(&loose)); }, missing},
        {"lock null object", [&] { pool->SetLocked(static_cast<TestObject*>(nullptr), true); }, "Object is invalid."},
        {"lock null target", [&] { pool->SetLocked(static_cast<const void*>(nullptr), true); }, "Target is invalid."},
        {"lock stranger", [&] { pool->SetLocked(&stranger, true); }, missing},
        {"priority null object", [&] { pool->SetPriority(static_cast<TestObject*>(nullptr), 1); }, "Object is invalid."},
        {"priority null target", [&] { pool->SetPriority(static_cast<const void*>(nullptr), 1); }, "Target is invalid."},
        {"priority loose target", [&] { pool->SetPriority(static_cast<const void*>(&loose), 1); }, missing},
        {"no filter", [&] { pool->Release(1, ReleaseObjectFilterCallback<TestObject>{}); },
         "Release object filter callback is invalid."},
        {"filter answers null",
         [&] { pool->Release([](std::vector<TestObject*>&, int, LocalDateTime) { return std::vector<TestObject*>{nullptr}; }); },
         "Can not release null object."},
        {"filter answers stranger",
         [&] { pool->Release([&](std::vector<TestObject*>&, int, LocalDateTime) { return std::vector<TestObject*>{&stranger}; }); },
         "Can not release object which is not found."},
        {"null target", [] { Bare bad("bad"); }, "Target 'bad' is invalid."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameworkError(c.call), c.message) << c.what;
        // Checked inside the loop, so that a case which changed the pool is named by its own
        // label.
        EXPECT_EQ(pool->Count(), 1) << c.what;
        EXPECT_EQ(pool->GetAllObjectInfos().at(0).SpawnCount(), 1) << c.what;
        EXPECT_FALSE(a->Locked()) << c.what;
        EXPECT_EQ(a->Priority(), 0) << c.what;
    }
}

// On an empty pool the two forms differ: giving back an unknown target passes silently, while an
// unknown object still throws. With an object registered, as in the table above, the target form
// throws too.
TEST_F(ObjectPool, EmptyPoolGiveBack) {
    auto* pool = Pool();
    Thing loose;
    TestObject stranger(&journal, "stranger");
    // nullopt stands for a call that raised no framework error.
    EXPECT_EQ(FrameworkError([&] { pool->Unspawn(static_cast<const void*>(&loose)); }), std::nullopt);
    EXPECT_EQ(FrameworkError([&] { pool->Unspawn(&stranger); }),
              "Can not find target in object pool '" + pool->FullName() + "'.");
}

} // namespace
