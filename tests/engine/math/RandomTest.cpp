// The engine generator: integer ranges exclude the upper bound, float ranges include both, the
// unit-disc point stays inside, and a seed repeats the sequence.
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using engine::Random;

TEST(RandomTest, IntegerRangeIncludesTheLowerAndExcludesTheUpperBound) {
    Random::InitState(7);
    std::array<int, 4> seen{};
    for (int i = 0; i < 4000; ++i) {
        const int v = Random::Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        ++seen[static_cast<std::size_t>(v + 1)];
    }
    for (int count : seen) EXPECT_GT(count, 800);  // about 1000 each
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    Random::InitState(8);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        const engine::Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.0f);
    }
}

TEST(RandomTest, TheSameSeedRepeatsTheDraws) {
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 10; ++i) out.push_back(Random::Range(0, 1000));
        return out;
    };
    Random::InitState(42);
    const auto first = draws();
    Random::InitState(42);
    EXPECT_EQ(draws(), first);
}

} // namespace
