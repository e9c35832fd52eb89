/*
 * Exercises the process-wide list and hash-set pools and StackPool with its optional callbacks.
 * Get lends a raw pointer and Release takes it back, so the tests compare pointers and counters to
 * tell a reused instance from a new one. The static pools outlive a test, so exact counts need an
 * element type that no other test uses with that pool. Refused releases are observed through error
 * lines gathered from the debug log.
 */
#include "framework/kernel/HashSetObjectPool.h"
#include "framework/kernel/ListObjectPool.h"
#include "framework/kernel/StackPool.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace GameFramework {
namespace {

/// Collects the console's error lines while it lives.
class ErrorLines {
public:
    ErrorLines() {
        engine::Debug::SetEcho(false);
        m_id = engine::Debug::AddListener(
            [this](const std::string& text, engine::LogType type) {
                // Other log types are dropped, so a test can compare the whole vector with the
                // errors it expects.
                if (type == engine::LogType::Error) lines.push_back(text);
            },
            true);
    }
    // The listener captures this, so it must be removed before the object dies.
    ~ErrorLines() {
        engine::Debug::RemoveListener(m_id);
        engine::Debug::SetEcho(true);
    }
    // A copy would share m_id and remove the same listener twice, while the lambda went on filling
    // the first object.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> lines;

private:
    int m_id = 0;
};

// Element types used by one test each, so every test starts on a fresh process-wide pool.
struct Coin {
    // The StackPool tests use Coin as well, but on local pools, so the counts of the shared list
    // pool stay untouched.
    int value = 0;
};
struct Gem {};
struct Star {};
struct Pearl {};

constexpr const char* kDoubleRelease = "Internal error. Trying to destroy object that is already released to pool.";

TEST(Pools, UsageBorrowAListForOneStepAndGiveItBack) {
    std::vector<int>* pending = ListObjectPool<int>::Get();
    pending->assign({4, 8, 15});
    int sum = 0;
    for (int value : *pending) sum += value;
    // The sum is taken before this call because the list no longer belongs to the borrower
    // afterwards.
    ListObjectPool<int>::Release(pending);

    EXPECT_EQ(sum, 27);
    EXPECT_TRUE(ListObjectPool<int>::Get()->empty());
}

TEST(Pools, CountsFollowGetAndReleaseAndTheSameInstanceComesBackEmpty) {
    auto& pool = ListObjectPool<Coin>::Pool();
    std::vector<Coin>* list = ListObjectPool<Coin>::Get();
    // countAll is the sum of the other two: 1 = 1 + 0 while the list is out, 1 = 0 + 1 once it is
    // back.
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.countInactive(), 0);

    list->resize(10);
    // Read after the resize and before the release, since the list may not be touched in between.
    const size_t capacity = list->capacity();
    ListObjectPool<Coin>::Release(list);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(pool.countInactive(), 1);

    std::vector<Coin>* again = ListObjectPool<Coin>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity) << "a borrowed list keeps the room it grew to";
    EXPECT_EQ(pool.countAll(), 1);
    // Given back, so that the pool is as this test found it when it runs again.
    ListObjectPool<Coin>::Release(again);
}

TEST(Pools, HashSetsComeBackEmptyWithTheirBuckets) {
    std::unordered_set<Star*>* set = HashSetObjectPool<Star*>::Get();
    Star stars[10];
    for (Star& star : stars) set->insert(&star);
    // Read after the inserts, because adding elements can rehash the set.
    const size_t buckets = set->bucket_count();
    HashSetObjectPool<Star*>::Release(set);

    std::unordered_set<Star*>* again = HashSetObjectPool<Star*>::Get();
    EXPECT_EQ(again, set);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->bucket_count(), buckets);
}

TEST(Pools, ReleasingTheTopInstanceAgainIsReportedAndIgnored) {
    ErrorLines errors;
    auto& pool = ListObjectPool<Gem>::Pool();
    std::vector<Gem>* list = ListObjectPool<Gem>::Get();

    ListObjectPool<Gem>::Release(list);
    ListObjectPool<Gem>::Release(list);

    EXPECT_EQ(errors.lines, std::vector<std::string>{kDoubleRelease});
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(ListObjectPool<Gem>::Get(), list);
    // The first Get above took the single idle entry, so this one has to create a list; a stored
    // duplicate would hand out the same pointer again.
    EXPECT_NE(ListObjectPool<Gem>::Get(), list) << "only one copy was kept";
}

TEST(Pools, ReleasingAnInstanceBelowTheTopAgainIsReportedAndIgnored) {
    ErrorLines errors;
    auto& pool = ListObjectPool<Pearl>::Pool();
    std::vector<Pearl>* first = ListObjectPool<Pearl>::Get();
    std::vector<Pearl>* second = ListObjectPool<Pearl>::Get();
    ListObjectPool<Pearl>::Release(first);
    ListObjectPool<Pearl>::Release(second);

    ListObjectPool<Pearl>::Release(first);  // first lies under second now

    EXPECT_EQ(errors.lines, std::vector<std::string>{kDoubleRelease});
    EXPECT_EQ(pool.countInactive(), 2);
    // Had the duplicate been stored, the stack would read first, second, first from the bottom.
    // Then a and b would still differ, and c would be first again, so the third Get is the one
    // that exposes it.
    std::vector<Pearl>* a = ListObjectPool<Pearl>::Get();
    std::vector<Pearl>* b = ListObjectPool<Pearl>::Get();
    std::vector<Pearl>* c = ListObjectPool<Pearl>::Get();
    EXPECT_NE(a, b);
    EXPECT_NE(c, first) << "one list must never go to two borrowers";
    EXPECT_NE(c, second);
}

TEST(Pools, EachElementTypeHasItsOwnPool) {
    std::vector<double>* doubles = ListObjectPool<double>::Get();
    ListObjectPool<double>::Release(doubles);

    EXPECT_EQ(ListObjectPool<float>::Pool().countInactive(), 0);
    // The pools are of unrelated types, so their addresses can be compared only as void pointers.
    EXPECT_NE(static_cast<void*>(&ListObjectPool<float>::Pool()), static_cast<void*>(&ListObjectPool<double>::Pool()));
    EXPECT_NE(static_cast<void*>(&HashSetObjectPool<double>::Pool()), static_cast<void*>(&ListObjectPool<double>::Pool()));
}

TEST(StackPoolTest, CallbacksRunOnEveryGetAndRelease) {
    std::vector<std::string> journal;
    // Both callbacks log the value before anything resets it, so the journal shows the state the
    // object had on entry. The journal is declared first because the callbacks hold a reference to
    // it.
    StackPool<Coin> pool([&](Coin& c) { journal.push_back("get " + std::to_string(c.value)); },
                         [&](Coin& c) {
                             journal.push_back("release " + std::to_string(c.value));
                             c.value = 0;
                         });

    Coin* first = pool.Get();
    first->value = 5;
    Coin* second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    Coin* top = pool.Get();

    EXPECT_EQ(top, second) << "the last released comes out first";
    EXPECT_EQ(journal, (std::vector<std::string>{"get 0", "get 0", "release 5", "release 0", "get 0"}));
    // The third Get reused second, so two objects exist: one lent out and one idle.
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 1);
}

TEST(StackPoolTest, ForeignOrMissingInstancesAreRefused) {
    ErrorLines errors;
    StackPool<Coin> pool;
    Coin stranger;

    pool.Release(&stranger);
    pool.Release(nullptr);

    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(pool.countInactive(), 0);
    // If the local had been accepted, this Get would return its address.
    EXPECT_NE(pool.Get(), &stranger);
}

} // namespace
} // namespace GameFramework
