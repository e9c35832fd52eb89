/*
 * Exercises the static ReferencePool with probe classes that count their clears and live
 * instances. Tests acquire, release, add and remove objects, then read the per-class counters
 * through ReferencePoolInfo values fetched afresh after a change. The pools and the strict-check
 * flag are shared by the whole process, so the fixture resets both around each of its tests and
 * then requires that no probe is left alive. An object still held at the end of a test would fail
 * that check, so whatever is acquired must be released first. The last test runs the same counters
 * under eight worker threads and an observer.
 */
#include "framework/kernel/ReferencePool.h"

#include "framework/kernel/GameFrameworkException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace GameFramework {
namespace {

/// Poolable probe that counts its clears and the live instances.
class Probe : public IReference {
public:
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    void Clear() override {
        // Not reset here, so the count adds up over repeated use of one object, while payload is
        // wiped to show that the clear really ran.
        ++clears;
        payload = 0;
    }

    int clears = 0;
    int payload = 0;
    // Atomic because the concurrent test creates probes on several threads. OtherProbe objects
    // count here too, through the base constructor.
    static inline std::atomic<int> alive{0};
};

// Inherits all behaviour but is a different dynamic type, which is what gives it a pool of its
// own.
class OtherProbe : public Probe {};

// The pure virtual Use keeps this class abstract, so it is a reference type that cannot be
// created.
class AbstractReference : public IReference {
public:
    virtual void Use() = 0;
};

// An ordinary creatable class that fails only the requirement to derive from IReference.
class NotReference {};

/// A class with a registered full name.
class NamedReference : public IReference {
public:
    // FullName() reports this text instead of a name derived from the C++ type.
    static constexpr std::string_view StaticTypeName() { return "GameFramework.Tests.NamedReference"; }
    void Clear() override {}
};

// Searches the list of all pools by type index; nullopt means that no pool exists yet for the
// class.
std::optional<ReferencePoolInfo> InfoOf(const ReferenceClass& type) {
    for (const auto& info : ReferencePool::GetAllReferencePoolInfos())
        if (info.Type().TypeIndex() == type.TypeIndex()) return info;
    return std::nullopt;
}

ReferencePoolInfo ProbeInfo() {
    auto info = InfoOf(ReferenceClass::Of<Probe>());
    // Throwing makes a test that asks too early fail at once instead of dereferencing an empty
    // optional.
    if (!info) throw std::logic_error("no pool for Probe");
    return *info;
}

/// The message of the GameFrameworkException thrown by `fn`, or "" when none was thrown.
std::string ThrownMessage(const std::function<void()>& fn) {
    // Other exception types pass through and fail the calling test.
    try {
        fn();
    } catch (const GameFrameworkException& e) {
        return e.what();
    }
    return "";
}

class ReferencePoolTest : public ::testing::Test {
protected:
    // Strict checking and pooled objects would otherwise carry over from an earlier test in the
    // same process.
    void SetUp() override {
        ReferencePool::SetEnableStrictCheck(false);
        ReferencePool::ClearAll();
    }
    void TearDown() override {
        ReferencePool::SetEnableStrictCheck(false);
        ReferencePool::ClearAll();
        // Checked after ClearAll, when queued objects are already deleted, so anything above zero
        // is an object that was never given back.
        EXPECT_EQ(Probe::alive.load(), 0) << "the pool lost or leaked objects";
    }
};

TEST_F(ReferencePoolTest, UsageAcquireReleaseReuse) {
    Probe* probe = ReferencePool::Acquire<Probe>();
    auto info = ProbeInfo();
    // No Add was called: the pool was empty, so Acquire created the object and counted it as added
    // and as acquired.
    EXPECT_EQ(info.AddReferenceCount(), 1);
    EXPECT_EQ(info.UsingReferenceCount(), 1);
    EXPECT_EQ(info.UnusedReferenceCount(), 0);
    EXPECT_EQ(info.AcquireReferenceCount(), 1);

    // A value other than zero, so that the clear done by Release can be seen.
    probe->payload = 7;
    ReferencePool::Release(probe);
    // The pointer may still be read after Release because the pool keeps the object queued rather
    // than deleting it.
    EXPECT_EQ(probe->clears, 1);
    EXPECT_EQ(probe->payload, 0);

    Probe* again = ReferencePool::Acquire<Probe>();
    EXPECT_EQ(again, probe);
    info = ProbeInfo();
    // Still one object created but two acquisitions, which proves reuse. In use: 2 acquired - 1
    // released = 1.
    EXPECT_EQ(info.AddReferenceCount(), 1);
    EXPECT_EQ(info.AcquireReferenceCount(), 2);
    EXPECT_EQ(info.ReleaseReferenceCount(), 1);
    EXPECT_EQ(info.UsingReferenceCount(), 1);
    ReferencePool::Release(again);
}

TEST_F(ReferencePoolTest, OldestReleasedObjectComesBackFirst) {
    Probe* first = ReferencePool::Acquire<Probe>();
    Probe* second = ReferencePool::Acquire<Probe>();
    // Released in the opposite order to the acquisitions, so the expected result, second then
    // first, matches neither a stack nor the order of creation.
    ReferencePool::Release(second);
    ReferencePool::Release(first);
    EXPECT_EQ(ReferencePool::Acquire<Probe>(), second);
    EXPECT_EQ(ReferencePool::Acquire<Probe>(), first);
    ReferencePool::Release(first);
    ReferencePool::Release(second);
}

TEST_F(ReferencePoolTest, StrictCheckCatchesDoubleReleaseAfterClear) {
    ReferencePool::SetEnableStrictCheck(true);
    Probe* probe = ReferencePool::Acquire<Probe>();
    ReferencePool::Release(probe);
    EXPECT_EQ(ThrownMessage([&] { ReferencePool::Release(probe); }), "The reference has been released.");
    // The object is cleared before the duplicate is detected, so the refused release still raises
    // this to 2, while the counters below stay as the first release left them.
    EXPECT_EQ(probe->clears, 2);
    auto info = ProbeInfo();
    EXPECT_EQ(info.UnusedReferenceCount(), 1);
    EXPECT_EQ(info.ReleaseReferenceCount(), 1);
    EXPECT_EQ(info.UsingReferenceCount(), 0);
}

TEST_F(ReferencePoolTest, WithoutStrictCheckADoubleReleaseQueuesTwiceButDeletesOnce) {
    Probe* probe = ReferencePool::Acquire<Probe>();
    ReferencePool::Release(probe);
    ReferencePool::Release(probe);
    EXPECT_EQ(ProbeInfo().UnusedReferenceCount(), 2);
    // 1 acquired - 2 released = -1: without the strict check the counter is allowed to go
    // negative.
    EXPECT_EQ(ProbeInfo().UsingReferenceCount(), -1);

    // One copy goes out again; dropping the other must not delete what the caller holds.
    EXPECT_EQ(ReferencePool::Acquire<Probe>(), probe);
    // Drops the queued copy of a pointer that is also handed out, so the entry goes but the object
    // must stay.
    ReferencePool::RemoveAll<Probe>();
    EXPECT_EQ(Probe::alive.load(), 1);
    probe->payload = 3;  // still alive (AddressSanitizer would object otherwise)
    ReferencePool::Release(probe);

    // The queue already holds the copy released just before; this adds a second copy of the same
    // pointer.
    ReferencePool::Release(probe);
    ReferencePool::RemoveAll<Probe>();  // two queued copies, one deletion
    EXPECT_EQ(Probe::alive.load(), 0);
}

TEST_F(ReferencePoolTest, AddRemoveAndRemoveAllCount) {
    ReferencePool::Add<Probe>(3);
    auto info = ProbeInfo();
    EXPECT_EQ(info.AddReferenceCount(), 3);
    EXPECT_EQ(info.UnusedReferenceCount(), 3);
    EXPECT_EQ(Probe::alive.load(), 3);

    // Served from the queue, so the added count stays at 3.
    Probe* fromQueue = ReferencePool::Acquire<Probe>();
    EXPECT_EQ(ProbeInfo().AddReferenceCount(), 3);

    // Asking for more than is queued takes what there is: 2 are removed, and the acquired object
    // survives as the single live one.
    ReferencePool::Remove<Probe>(5);  // only two are queued
    info = ProbeInfo();
    EXPECT_EQ(info.UnusedReferenceCount(), 0);
    EXPECT_EQ(info.RemoveReferenceCount(), 2);
    EXPECT_EQ(Probe::alive.load(), 1);

    ReferencePool::Release(fromQueue);
    ReferencePool::Add<Probe>(2);
    ReferencePool::Remove<Probe>(1);
    // 1 released + 2 added - 1 removed = 2.
    EXPECT_EQ(ProbeInfo().UnusedReferenceCount(), 2);
    ReferencePool::RemoveAll<Probe>();
    info = ProbeInfo();
    EXPECT_EQ(info.UnusedReferenceCount(), 0);
    // Removals add up over the whole test: 2 + 1 + 2 = 5, equal to the 3 + 2 objects created, so
    // nothing is left alive.
    EXPECT_EQ(info.RemoveReferenceCount(), 5);
    EXPECT_EQ(info.AddReferenceCount(), 5);
    EXPECT_EQ(Probe::alive.load(), 0);
}

TEST_F(ReferencePoolTest, CountsBelowOneChangeNothing) {
    // A valid Add first, so that a pool exists to be read and the Remove calls below have
    // something they could wrongly take.
    ReferencePool::Add<Probe>(2);
    ReferencePool::Add<Probe>(0);
    ReferencePool::Add<Probe>(-4);
    ReferencePool::Remove<Probe>(0);
    ReferencePool::Remove<Probe>(-1);
    auto info = ProbeInfo();
    EXPECT_EQ(info.AddReferenceCount(), 2);
    EXPECT_EQ(info.RemoveReferenceCount(), 0);
    EXPECT_EQ(info.UnusedReferenceCount(), 2);
}

TEST_F(ReferencePoolTest, ClearAllEmptiesAndForgetsEveryPool) {
    ReferencePool::Add<Probe>(2);
    ReferencePool::Add<OtherProbe>(1);
    // Counts pools, not objects: three objects of two classes give 2.
    EXPECT_EQ(ReferencePool::Count(), 2);
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    EXPECT_TRUE(ReferencePool::GetAllReferencePoolInfos().empty());
    EXPECT_EQ(Probe::alive.load(), 0);
}

TEST_F(ReferencePoolTest, PoolsAreKeptPerDynamicClassInCreationOrder) {
    // OtherProbe is acquired first, so its pool must be listed first.
    IReference* other = ReferencePool::Acquire<OtherProbe>();
    Probe* probe = ReferencePool::Acquire<Probe>();
    ReferencePool::Release(other);  // through the base: goes to OtherProbe's pool
    auto infos = ReferencePool::GetAllReferencePoolInfos();
    // Stops the test here on a wrong size, before the elements are indexed.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].Type().TypeIndex(), typeid(OtherProbe));
    EXPECT_EQ(infos[0].UnusedReferenceCount(), 1);
    EXPECT_EQ(infos[1].Type().TypeIndex(), typeid(Probe));
    EXPECT_EQ(infos[1].UnusedReferenceCount(), 0);
    ReferencePool::Release(probe);
}

TEST_F(ReferencePoolTest, OperationsByClassDescription) {
    const ReferenceClass& probeClass = ReferenceClass::Of<Probe>();
    // The overloads that take a class description work on the same pool as the templates, which is
    // why ProbeInfo() sees their effect.
    ReferencePool::Add(&probeClass, 2);
    IReference* reference = ReferencePool::Acquire(&probeClass);
    ASSERT_NE(dynamic_cast<Probe*>(reference), nullptr);
    ReferencePool::Release(reference);
    ReferencePool::Remove(&probeClass, 1);
    auto info = ProbeInfo();
    EXPECT_EQ(info.AddReferenceCount(), 2);
    // 2 added, one taken and given back, 1 removed: one remains.
    EXPECT_EQ(info.UnusedReferenceCount(), 1);
    ReferencePool::RemoveAll(&probeClass);
    EXPECT_EQ(ProbeInfo().UnusedReferenceCount(), 0);
}

TEST_F(ReferencePoolTest, ReleasingAForeignObjectStartsItsPool) {
    // The pool takes ownership of an object it did not create; the fixture's ClearAll would delete
    // it if it were still queued.
    ReferencePool::Release(new Probe());
    auto info = ProbeInfo();
    EXPECT_EQ(info.UnusedReferenceCount(), 1);
    // A release without an acquisition: 0 - 1 = -1. The added count does not move either.
    EXPECT_EQ(info.UsingReferenceCount(), -1);
    EXPECT_EQ(info.Type().FullName(), ReferenceClass::Of<Probe>().FullName());

    // The pool was made from an object, yet acquiring by class description still works.
    IReference* first = ReferencePool::Acquire(&ReferenceClass::Of<Probe>());
    // The first call took the only queued object, so this one has to create a new one from the
    // class description.
    IReference* created = ReferencePool::Acquire(&ReferenceClass::Of<Probe>());
    EXPECT_NE(created, nullptr);
    ReferencePool::Release(first);
    ReferencePool::Release(created);
}

TEST_F(ReferencePoolTest, RejectedRequestsThrowTheirTextsAndChangeNothing) {
    const ReferenceClass& abstractClass = ReferenceClass::Of<AbstractReference>();
    const ReferenceClass& notClass = ReferenceClass::Of<int>();
    const ReferenceClass& notReference = ReferenceClass::Of<NotReference>();
    // Built from FullName() so that the expectation does not depend on how the compiler spells the
    // type name.
    const std::string notReferenceText = "Reference type '" + notReference.FullName() + "' is invalid.";
    // One refused call: the strict setting it runs under and the exact exception text it must
    // produce.
    struct Case {
        const char* name;
        bool strict;
        std::function<void()> call;
        std::string message;
    };
    // The wording for a null class depends on the mode: "ReferenceType is invalid." without strict
    // checking, "Reference type is invalid." with it. A null object gives the same text in both.
    const std::vector<Case> cases = {
        {"release null", false, [] { ReferencePool::Release(nullptr); }, "Reference is invalid."},
        {"release null, strict", true, [] { ReferencePool::Release(nullptr); }, "Reference is invalid."},
        {"acquire null", false, [] { ReferencePool::Acquire(nullptr); }, "ReferenceType is invalid."},
        {"add null", false, [] { ReferencePool::Add(nullptr, 1); }, "ReferenceType is invalid."},
        {"remove null", false, [] { ReferencePool::Remove(nullptr, 1); }, "ReferenceType is invalid."},
        {"remove all null", false, [] { ReferencePool::RemoveAll(nullptr); }, "ReferenceType is invalid."},
        {"acquire null, strict", true, [] { ReferencePool::Acquire(nullptr); }, "Reference type is invalid."},
        {"remove all null, strict", true, [] { ReferencePool::RemoveAll(nullptr); }, "Reference type is invalid."},
        {"acquire abstract, strict", true, [&] { ReferencePool::Acquire(&abstractClass); },
         "Reference type is not a non-abstract class type."},
        {"add non-class, strict", true, [&] { ReferencePool::Add(&notClass, 1); },
         "Reference type is not a non-abstract class type."},
        {"remove non-reference, strict", true, [&] { ReferencePool::Remove(&notReference, 1); }, notReferenceText},
        {"acquire non-reference, strict", true, [&] { ReferencePool::Acquire(&notReference); }, notReferenceText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReferencePool::SetEnableStrictCheck(c.strict);
        EXPECT_EQ(ThrownMessage(c.call), c.message);
        // A refused request must not leave even an empty pool behind, and this is checked after
        // each case.
        EXPECT_EQ(ReferencePool::Count(), 0);
    }
}

TEST_F(ReferencePoolTest, UncreatableClassesFailClearlyWithoutStrictCheck) {
    // Without strict checking the class is not examined up front; the request fails when an object
    // has to be created, and abstract and unrelated classes get the same text.
    EXPECT_EQ(ThrownMessage([] { ReferencePool::Acquire(&ReferenceClass::Of<AbstractReference>()); }),
              "Reference type '" + ReferenceClass::Of<AbstractReference>().FullName() + "' cannot be created.");
    EXPECT_EQ(ThrownMessage([] { ReferencePool::Add(&ReferenceClass::Of<NotReference>(), 1); }),
              "Reference type '" + ReferenceClass::Of<NotReference>().FullName() + "' cannot be created.");
}

// A plain TEST without the fixture, since describing a class touches no pool.
TEST(ReferenceClassTest, DescribesTheClass) {
    const ReferenceClass& probe = ReferenceClass::Of<Probe>();
    EXPECT_TRUE(probe.IsClass());
    EXPECT_FALSE(probe.IsAbstract());
    EXPECT_TRUE(probe.IsReference());
    EXPECT_TRUE(probe.CanCreate());
    EXPECT_NE(probe.FullName().find("Probe"), std::string::npos);
    EXPECT_EQ(ReferenceClass::Of<NamedReference>().FullName(), "GameFramework.Tests.NamedReference");
    EXPECT_TRUE(ReferenceClass::Of<AbstractReference>().IsAbstract());
    EXPECT_FALSE(ReferenceClass::Of<AbstractReference>().CanCreate());
    EXPECT_FALSE(ReferenceClass::Of<int>().IsClass());
    EXPECT_FALSE(ReferenceClass::Of<NotReference>().IsReference());
    // A class that cannot be created yields null here instead of an exception.
    EXPECT_EQ(ReferenceClass::Of<NotReference>().Create(), nullptr);
    // The typed interface is guarded at compile time: a wrong answer from the concept breaks the
    // build, not the run.
    static_assert(PoolableReference<Probe>);
    static_assert(!PoolableReference<AbstractReference>);
    static_assert(!PoolableReference<NotReference>);
}

TEST_F(ReferencePoolTest, CountersBalanceExactlyUnderConcurrentUse) {
    // With strict checking on, an object handed to two threads could show up as a double release,
    // and an exception escaping a worker ends the process.
    ReferencePool::SetEnableStrictCheck(true);
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    // Each worker holds three objects at once, so at most 8 * 3 = 24 are out together.
    constexpr int kHeld = 3;
    std::atomic<bool> running{true};
    std::atomic<int> badSnapshots{0};
    std::atomic<int> midRunSnapshots{0};  ///< snapshots of the probes' pool while the workers held some

    // Every snapshot must be consistent in itself: created = queued + handed out. The workers
    // wait after their first round until the observer has seen the pool in the middle of the run.
    std::thread observer([&] {
        while (running.load()) {
            for (const auto& info : ReferencePool::GetAllReferencePoolInfos()) {
                // Both identities must hold within one snapshot; if the counters were copied
                // without the pool being locked, a concurrent change could break them.
                if (info.AddReferenceCount() != info.UnusedReferenceCount() + info.UsingReferenceCount() ||
                    info.AcquireReferenceCount() - info.ReleaseReferenceCount() != info.UsingReferenceCount())
                    ++badSnapshots;
                // Mid-run means more than 0 but fewer than 8 * 2000 * 3 = 48000 acquisitions.
                if (info.Type().TypeIndex() == ReferenceClass::Of<Probe>().TypeIndex() && info.AcquireReferenceCount() > 0 &&
                    info.AcquireReferenceCount() < kThreads * kRounds * kHeld)
                    ++midRunSnapshots;
            }
        }
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&midRunSnapshots] {
            for (int round = 0; round < kRounds; ++round) {
                Probe* held[kHeld];
                for (auto& p : held) p = ReferencePool::Acquire<Probe>();
                for (auto* p : held) ReferencePool::Release(p);
                // This wait ends: while all workers are held here, at most 24 acquisitions have
                // been made, so the observer's next pass falls in the mid-run range.
                if (round == 0)
                    while (midRunSnapshots.load() == 0) std::this_thread::yield();
            }
        });
    }
    for (auto& w : workers) w.join();
    // Set only after the workers have joined, so the observer watches the whole run; it is then
    // joined before its counters are read.
    running = false;
    observer.join();

    const auto info = ProbeInfo();
    EXPECT_EQ(badSnapshots.load(), 0);
    EXPECT_GT(midRunSnapshots.load(), 0);
    EXPECT_EQ(info.AcquireReferenceCount(), kThreads * kRounds * kHeld);
    EXPECT_EQ(info.ReleaseReferenceCount(), kThreads * kRounds * kHeld);
    EXPECT_EQ(info.UsingReferenceCount(), 0);
    EXPECT_EQ(info.UnusedReferenceCount(), info.AddReferenceCount());
    // A new object is made only when the queue is empty, so the number created cannot exceed the
    // 24 that can be held at once.
    EXPECT_LE(info.AddReferenceCount(), kThreads * kHeld);
    EXPECT_EQ(info.RemoveReferenceCount(), 0);
    EXPECT_EQ(Probe::alive.load(), info.AddReferenceCount());
}

} // namespace
} // namespace GameFramework
