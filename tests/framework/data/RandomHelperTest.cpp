// RandomHelper: repeatable seeding, inclusive ranges, picks, distinct draws, the unbiased
// shuffle, weighted picks and the id picker that never returns an excluded id. Statistical
// checks run from a fixed seed with bounds many standard deviations wide, so they are exact
// repeats from run to run.

#include "framework/data/RandomHelper.h"

#include "framework/data/AdvertEntity.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace GameFramework {

enum class Element { Fire = 1, Water = 5, Earth = 9 };

template <>
struct EnumValues<Element> {
    static constexpr std::array values{Element::Fire, Element::Water, Element::Earth};
};

namespace {

constexpr std::int32_t kSeed = 20240611;

/// Console lines written while it lives.
class LogLines {
public:
    LogLines() {
        m_id = engine::Debug::AddListener([this](const std::string& text, engine::LogType) { m_lines.push_back(text); }, true);
    }
    ~LogLines() { engine::Debug::RemoveListener(m_id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    int Count(const std::string& fragment) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                              [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }
    int Total() const { return static_cast<int>(m_lines.size()); }

private:
    int m_id = 0;
    std::vector<std::string> m_lines;
};

class RandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        CLog::ActiveLogTag(CLog::DefaultActiveTags);
        if (!CLog::isShowLog()) CLog::SetIsShowLog(true);
        RandomHelper::SetSeed(kSeed);
    }
    void TearDown() override { engine::Debug::SetEcho(true); }

    /// Share of `runs` draws of `draw` that gave each value.
    template <class Draw>
    static auto Shares(int runs, Draw draw) {
        std::map<decltype(draw()), double> counts;
        for (int i = 0; i < runs; ++i) counts[draw()] += 1.0;
        for (auto& [value, count] : counts) count /= runs;
        return counts;
    }
};

TEST_F(RandomHelperTest, UsageTheSameSeedRepeatsTheDraws) {
    RandomHelper::SetSeed(7);
    EXPECT_EQ(RandomHelper::Seed(), 7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(RandomHelper::Random(1, 6));
    RandomHelper::SetSeed(7);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(RandomHelper::Random(1, 6));
    EXPECT_EQ(first, again);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int v) { return v >= 1 && v <= 6; }));
}

TEST_F(RandomHelperTest, RangeIncludesBothEndsEvenly) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomHelper::Random(5, 5), 5);
    const auto shares = Shares(30000, [] { return RandomHelper::Random(1, 3); });
    ASSERT_EQ(shares.size(), 3u);
    for (int value = 1; value <= 3; ++value) EXPECT_NEAR(shares.at(value), 1.0 / 3, 0.03) << value;

    std::set<int> extremes;
    for (int i = 0; i < 200; ++i) extremes.insert(RandomHelper::Random(INT_MAX - 1, INT_MAX));
    EXPECT_EQ(extremes, (std::set<int>{INT_MAX - 1, INT_MAX}));
    // The whole range of int: each quarter of it as likely as the others.
    const auto quarters = Shares(8000, [] {
        const std::int64_t v = RandomHelper::Random(INT_MIN, INT_MAX);
        return static_cast<int>((v - INT_MIN) >> 30);
    });
    ASSERT_EQ(quarters.size(), 4u);
    for (const auto& [quarter, share] : quarters) EXPECT_NEAR(share, 0.25, 0.03) << quarter;
}

TEST_F(RandomHelperTest, ReversedRangeIsRejected) {
    EXPECT_THROW(RandomHelper::Random(3, 2), GameFrameworkException);
}

TEST_F(RandomHelperTest, IntegerArrayIsOneValueOrAnInclusiveRange) {
    const std::array<int, 1> single{7};
    const std::array<int, 3> range{2, 4, 100};
    EXPECT_EQ(RandomHelper::Random(single), 7);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(RandomHelper::Random(range));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_THROW(RandomHelper::Random(std::span<const int>{}), GameFrameworkException);
}

TEST_F(RandomHelperTest, PicksFromListsArraysAndEnumsAreEven) {
    const std::vector<int> list{10, 20, 30, 40};
    const auto listShares = Shares(40000, [&] { return RandomHelper::Random(list); });
    ASSERT_EQ(listShares.size(), 4u);
    for (int value : list) EXPECT_NEAR(listShares.at(value), 0.25, 0.03) << value;

    const std::array<std::string, 3> names{"sword", "bow", "staff"};
    const auto nameShares = Shares(30000, [&] { return RandomHelper::Random(names); });
    ASSERT_EQ(nameShares.size(), 3u);
    for (const auto& name : names) EXPECT_NEAR(nameShares.at(name), 1.0 / 3, 0.03) << name;

    const auto enumShares = Shares(30000, [] { return RandomHelper::RandomEnum<Element>(); });
    ASSERT_EQ(enumShares.size(), 3u);
    for (Element e : EnumValues<Element>::values) EXPECT_NEAR(enumShares.at(e), 1.0 / 3, 0.03);

    const std::vector<std::string> empty;
    EXPECT_THROW(RandomHelper::Random(empty), GameFrameworkException);
}

TEST_F(RandomHelperTest, PercentTests) {
    int zero = 0;
    int hundred = 0;
    int thirty = 0;
    constexpr int kRuns = 20000;
    for (int i = 0; i < kRuns; ++i) {
        zero += RandomHelper::RandomPercent(0);
        hundred += RandomHelper::RandomPercent(100);
        thirty += RandomHelper::RandomPercent(30);
    }
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(hundred, kRuns);
    EXPECT_NEAR(thirty / static_cast<double>(kRuns), 0.30, 0.03);
}

TEST_F(RandomHelperTest, RandomsDrawsDistinctValuesOfTheHalfOpenRange) {
    for (int i = 0; i < 100; ++i) {
        auto drawn = RandomHelper::Randoms(3, 0, 3);
        ASSERT_TRUE(drawn.has_value());
        std::sort(drawn->begin(), drawn->end());
        EXPECT_EQ(*drawn, (std::vector<int>{0, 1, 2}));
    }
    // Every ordered pair of two draws from four values is equally likely.
    const auto pairShares = Shares(36000, [] {
        auto d = RandomHelper::Randoms(2, 0, 4);
        return d->at(0) * 10 + d->at(1);
    });
    EXPECT_EQ(pairShares.size(), 12u);
    for (const auto& [pair, share] : pairShares) {
        EXPECT_NE(pair / 10, pair % 10);
        EXPECT_NEAR(share, 1.0 / 12, 0.02) << pair;
    }
    // A range far wider than the draws costs only the draws.
    auto wide = RandomHelper::Randoms(5, INT_MIN, INT_MAX);
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(std::set<int>(wide->begin(), wide->end()).size(), 5u);
    EXPECT_TRUE(std::none_of(wide->begin(), wide->end(), [](int v) { return v == INT_MAX; }));
    EXPECT_EQ(RandomHelper::Randoms(0, 0, 3), std::vector<int>{});
}

TEST_F(RandomHelperTest, RandomsRefusesTooManyDrawsWithOneLogLine) {
    struct Case {
        int count, min, max;
        std::string line;
    };
    const Case cases[] = {
        {4, 0, 3, "随机次数[4]大于区间值[3]"},
        {1, 5, 5, "随机次数[1]大于区间值[0]"},
        {-1, 5, 3, "随机次数[-1]大于区间值[-2]"},
        {-5, 5, 3, "随机区间值错误[3]小于[5]"},
    };
    for (const Case& c : cases) {
        LogLines log;
        EXPECT_EQ(RandomHelper::Randoms(c.count, c.min, c.max), std::nullopt) << c.line;
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
        EXPECT_EQ(log.Total(), 1) << c.line;
    }
}

TEST_F(RandomHelperTest, RandomGetNumWithoutCopyOverwritesTheDrawnSlot) {
    const std::map<std::string, std::vector<std::string>> leftAfter = {
        {"a", {"c", "b", "c"}}, {"b", {"a", "c", "c"}}, {"c", {"a", "b", "c"}}};
    std::set<std::string> drawnValues;
    for (int i = 0; i < 100; ++i) {
        std::vector<std::string> list{"a", "b", "c"};
        const auto drawn = RandomHelper::RandomGetNum(list, 1, false);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(list, leftAfter.at(drawn[0]));
        drawnValues.insert(drawn[0]);
    }
    EXPECT_EQ(drawnValues.size(), 3u);
}

TEST_F(RandomHelperTest, RandomGetNumWithCopyDrawsDistinctAndLeavesTheList) {
    const std::vector<int> original{1, 2, 3, 4};
    std::vector<int> list = original;
    std::map<int, int> picked;
    constexpr int kRuns = 20000;
    for (int i = 0; i < kRuns; ++i) {
        const auto drawn = RandomHelper::RandomGetNum(list, 2, true);
        ASSERT_EQ(drawn.size(), 2u);
        ASSERT_NE(drawn[0], drawn[1]);
        for (int v : drawn) ++picked[v];
    }
    EXPECT_EQ(list, original);
    for (int v : original) EXPECT_NEAR(picked[v] / static_cast<double>(kRuns), 0.5, 0.03) << v;

    auto all = RandomHelper::RandomGetNum(list, 10, true);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, original);
    EXPECT_TRUE(RandomHelper::RandomGetNum(list, 0, true).empty());
}

TEST_F(RandomHelperTest, ShuffleMovesEveryElementToEveryPosition) {
    for (int size : {2, 3, 5, 8}) {
        std::vector<std::vector<int>> counts(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size)));
        constexpr int kRuns = 16000;
        for (int run = 0; run < kRuns; ++run) {
            std::vector<int> list(static_cast<std::size_t>(size));
            std::iota(list.begin(), list.end(), 0);
            RandomHelper::Shuffle(list);
            for (int position = 0; position < size; ++position) ++counts[static_cast<std::size_t>(list[position])][position];
        }
        for (int value = 0; value < size; ++value)
            for (int position = 0; position < size; ++position)
                EXPECT_NEAR(counts[value][position] / static_cast<double>(kRuns), 1.0 / size, 0.03)
                    << "size " << size << ", value " << value << " at " << position;
    }
}

TEST_F(RandomHelperTest, ShuffleMakesEveryOrderEquallyLikely) {
    constexpr int kRuns = 48000;
    std::map<std::vector<char>, int> orders;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<char> list{'a', 'b', 'c', 'd'};
        RandomHelper::Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 24u);
    double chiSquare = 0;
    const double expected = kRuns / 24.0;
    for (const auto& [order, count] : orders) chiSquare += (count - expected) * (count - expected) / expected;
    // 23 degrees of freedom: an unbiased shuffle exceeds 60 about once in 26000 seeds.
    EXPECT_LT(chiSquare, 60.0);

    std::vector<int> empty;
    RandomHelper::Shuffle(empty);
    std::vector<int> one{42};
    RandomHelper::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

AdvertEntity Advert(int index, int weight) {
    AdvertEntity advert;
    advert.SetIndex(index);
    advert.SetWeight(weight);
    return advert;
}

std::vector<int> Indexes(const std::vector<AdvertEntity>& adverts) {
    std::vector<int> out;
    for (const auto& a : adverts) out.push_back(a.index());
    return out;
}

TEST_F(RandomHelperTest, WeightedPickFollowsTheWeights) {
    struct Case {
        std::vector<int> weights;
        std::vector<double> shares;
    };
    const Case cases[] = {
        {{0, 0, 5}, {0, 0, 1}},
        {{0, 0}, {1, 0}},
        {{1, 3}, {0.25, 0.75}},
        {{2, 2, 4}, {0.25, 0.25, 0.5}},
        {{-5, 2}, {0, 1}},  // a negative weight counts as 0
    };
    constexpr int kRuns = 20000;
    for (const Case& c : cases) {
        std::vector<AdvertEntity> adverts;
        for (std::size_t i = 0; i < c.weights.size(); ++i) adverts.push_back(Advert(static_cast<int>(i), c.weights[i]));
        std::vector<int> counts(adverts.size());
        for (int run = 0; run < kRuns; ++run) {
            const AdvertEntity* picked = RandomHelper::GetRandomWeight(adverts);
            ASSERT_NE(picked, nullptr);
            ++counts[static_cast<std::size_t>(picked->index())];
        }
        for (std::size_t i = 0; i < adverts.size(); ++i)
            EXPECT_NEAR(counts[i] / static_cast<double>(kRuns), c.shares[i], 0.03) << "weight " << c.weights[i];
    }
}

TEST_F(RandomHelperTest, WeightedPickTakesPointersAndRefusesAnEmptyList) {
    std::vector<std::shared_ptr<AdvertEntity>> adverts{std::make_shared<AdvertEntity>(Advert(1, 0)),
                                                       std::make_shared<AdvertEntity>(Advert(2, 9))};
    for (int i = 0; i < 50; ++i) EXPECT_EQ((*RandomHelper::GetRandomWeight(adverts))->index(), 2);

    LogLines log;
    const std::vector<AdvertEntity> none;
    EXPECT_EQ(RandomHelper::GetRandomWeight(none), nullptr);
    EXPECT_EQ(log.Count("权重随机集合不能为空"), 1);
}

TEST_F(RandomHelperTest, WeightedDrawOfSeveralFavoursGreaterWeights) {
    const std::vector<AdvertEntity> adverts{Advert(0, 0), Advert(1, 10), Advert(2, 1000)};
    std::vector<int> firsts(3);
    constexpr int kRuns = 10000;
    for (int run = 0; run < kRuns; ++run) {
        const auto drawn = RandomHelper::GetRandomWeight(adverts, 2);
        ASSERT_TRUE(drawn.has_value());
        ASSERT_EQ(drawn->size(), 2u);
        ASSERT_NE(drawn->at(0).index(), drawn->at(1).index());
        ++firsts[static_cast<std::size_t>(drawn->at(0).index())];
    }
    EXPECT_GT(firsts[2], firsts[1]);
    EXPECT_GT(firsts[1], firsts[0]);
    EXPECT_GT(firsts[2] / static_cast<double>(kRuns), 0.5);

    // A count equal to the size gives the list as it is; counts outside [1, size] give none.
    EXPECT_EQ(Indexes(*RandomHelper::GetRandomWeight(adverts, 3)), (std::vector<int>{0, 1, 2}));
    for (int count : {0, -1, 4}) EXPECT_EQ(RandomHelper::GetRandomWeight(adverts, count), std::nullopt) << count;
}

TEST_F(RandomHelperTest, RandomIdNeverReturnsAnExcludedId) {
    const std::vector<int> onlyThreeFree{1, 2};
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomHelper::RandomId(1, 4, onlyThreeFree), 3);

    // Ids outside the range and repeated ids in the exclusions change nothing.
    const std::vector<int> excluded{0, 2, 2, 5, 7, 9, 100, -4};
    const auto shares = Shares(30000, [&] { return RandomHelper::RandomId(0, 10, excluded); });
    EXPECT_EQ(shares.size(), 5u);
    for (int id : {1, 3, 4, 6, 8}) EXPECT_NEAR(shares.at(id), 0.2, 0.03) << id;

    std::set<int> all;
    for (int i = 0; i < 400; ++i) all.insert(RandomHelper::RandomId(1, 10));
    EXPECT_EQ(all.size(), 9u);
    EXPECT_EQ(all.count(10), 0u);
}

TEST_F(RandomHelperTest, RandomIdWithNoFreeIdThrows) {
    struct Case {
        int min, max;
        std::vector<int> excluded;
    };
    const Case cases[] = {{1, 3, {1, 2}}, {5, 5, {}}, {5, 2, {}}, {INT_MAX - 1, INT_MAX, {INT_MAX - 1}}};
    for (const Case& c : cases) {
        EXPECT_THROW(RandomHelper::RandomId(c.min, c.max, c.excluded), GameFrameworkException) << c.min << ".." << c.max;
    }
    try {
        RandomHelper::RandomId(1, 3, std::vector<int>{1, 2});
        FAIL() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_NE(std::string(e.what()).find("no free id in [1, 3)"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace GameFramework
