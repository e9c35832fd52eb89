// Curves, positions, fixed point, bits, random and weighted picks, safe collections, the time
// text and the float clamps.
#include "game/support/MVRMathfTool.h"
#include "game/support/SingleExtender.h"

#include "engine/math/Random.h"
#include "framework/data/RandomHelper.h"
#include "game/support/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace Proj_ylm {
namespace {

using M = MVRMathfTool;
using engine::Vector3;

// The tolerance is absolute and applied to each axis. The default leaves room for float error in
// trigonometry and curve sums.
void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// ---- Curves -------------------------------------------------------------------------------------

TEST(MVRMathfToolTest, BezierCurvesOfOneTwoAndThreeSegments) {
    const Vector3 p0(0, 0, 0), c1(0, 4, 0), c2(4, 4, 0), p1(4, 0, 0);
    ExpectNear(M::GetBezierPoint(p0, p1, 0.25f), {1, 0, 0});
    ExpectNear(M::GetBezierPoint(p0, p1, 2.0f), p1);     // t clamped
    ExpectNear(M::GetBezierPoint(p0, p1, -1.0f), p0);
    ExpectNear(M::GetBezierPoint(p0, c1, p1, 0.5f), {1, 2, 0});  // 0.25 p0 + 0.5 c + 0.25 p1
    // At the middle the four weights are 0.125, 0.375, 0.375 and 0.125, so x is 1.5 + 0.5 = 2 and
    // y is 1.5 + 1.5 = 3.
    ExpectNear(M::GetBezierPoint(p0, c1, c2, p1, 0.5f), {2, 3, 0});
    ExpectNear(M::GetBezierPoint(p0, c1, c2, p1, 1.0f), p1);
}

TEST(MVRMathfToolTest, PointArraysLeaveOutTheStartAndEndAtTheEnd) {
    const Vector3 p0(0, 0, 0), c(2, 2, 0), p1(4, 0, 0);
    const auto points = M::GetBezierPointArray(p0, c, p1, 4);
    ASSERT_EQ(points.size(), 4u);
    // Point i sits at t = (i + 1) / count. The caller already has the start point, and the last
    // point lands on the end.
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) ExpectNear(points[static_cast<std::size_t>(i)], M::GetBezierPoint(p0, c, p1, ts[i]));
    EXPECT_TRUE(M::GetBezierPointArray(p0, c, p1, 0).empty());
    std::vector<Vector3> list{{9, 9, 9}};
    // The list version fills the caller's vector and returns that same object, so the old element
    // must be gone afterwards.
    EXPECT_EQ(&M::GetBezierPointList(p0, c, p1, 2, list), &list);
    ASSERT_EQ(list.size(), 2u);  // cleared first
    ExpectNear(list[1], p1);
    // This overload takes no control point: it derives one from the two bend numbers after the
    // count. With two points the first one is at t = 0.5.
    const auto arc = M::GetBezierPointArray(p0, p1, 2, 0.5f, 0.0f);
    ExpectNear(arc[0], M::GetBezierPoint(p0, p1, 0.5f, 0.5f, 0.0f));
}

TEST(MVRMathfToolTest, ArcControlPointBendsToTheRightOfTheTravel) {
    // Through the origin the cross product is zero: no side, the start point.
    ExpectNear(M::GetBezierCenterPoint({0, 0, 0}, {10, 0, 0}, 0.5f, 0), {0, 0, 0});
    // The third argument is the sideways share of the distance and the fourth the share along the
    // way. A travel of 10 up the y axis gives 0.3 x 10 = 3 to the right and 0.5 x 10 = 5 forward,
    // so (1, 0) becomes (4, 5).
    ExpectNear(M::GetBezierCenterPoint({1, 0, 0}, {1, 10, 0}, 0.3f, 0.5f), {4, 5, 0});
    // The same travel on the other side of the origin bends the same way.
    ExpectNear(M::GetBezierCenterPoint({-1, 0, 0}, {-1, 10, 0}, 0.3f, 0.5f), {2, 5, 0});
    // Without the correction the side follows the sign of the cross product.
    ExpectNear(M::GetBezierCenterPosXY({1, 0, 0}, {1, 10, 0}, 0.3f, 0.5f), {-2, 5, 0});
    // Here the cross product is -10 instead of 10, so the bend goes right without any correction
    // and both functions agree.
    ExpectNear(M::GetBezierCenterPosXY({-1, 0, 0}, {-1, 10, 0}, 0.3f, 0.5f), {2, 5, 0});
    // With no distance there is no direction to bend from, so the start must come back rather than
    // NaN.
    ExpectNear(M::GetBezierCenterPoint({2, 2, 0}, {2, 2, 0}, 1, 1), {2, 2, 0});  // coincident: no direction
    // Only x and y count: the distance is 5 and the speed 2, giving 2.5. With z included the
    // result would be about 5.6.
    EXPECT_FLOAT_EQ(M::GetSpeedTime({0, 0, 5}, {3, 4, -5}, 2.0f), 2.5f);
}

// ---- Positions ----------------------------------------------------------------------------------

TEST(MVRMathfToolTest, PositionsOnCirclesAlongLinesAndByRotation) {
    // Angles are in degrees. In the XY version 90 points to +y and z is kept from the centre; in
    // the XZ version 0 points to +x, 90 to +z, and y is kept.
    ExpectNear(M::GetPosByCir({1, 1, 7}, 2, 90), {1, 3, 7});
    ExpectNear(M::GetPosByCirXZ({1, 7, 1}, 2, 0), {3, 7, 1});
    ExpectNear(M::GetPosByCirXZ({1, 7, 1}, 2, 90), {1, 7, 3});
    ExpectNear(M::GetPosByDis({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3});
    // Coincident points give no direction, so the start is returned.
    ExpectNear(M::GetPosByDis({1, 1, 1}, {1, 1, 1}, 3), {1, 1, 1});
    ExpectNear(M::GetPosByPer({0, 0, 0}, {4, 0, 0}, 0.5f), {2, 0, 0});
    // The share is not clamped, unlike t of the Bezier curves: 1.5 goes past the end to 6.
    ExpectNear(M::GetPosByPer({0, 0, 0}, {4, 0, 0}, 1.5f), {6, 0, 0});
    // The first point turns around the second: the offset (1, 0, 0) becomes (0, 0, -1), which
    // added to the pivot gives (1, 0, 0).
    ExpectNear(M::GetPosByRotate({2, 0, 1}, {1, 0, 1}, Vector3::Up(), 90), {1, 0, 0});  // left-handed: +x turns to -z
    engine::Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = M::RandomPointOnCircle({5, 2, 5}, 3);
        EXPECT_FLOAT_EQ(p.y, 2);
        // Distance is measured in the XZ plane. The check is an upper bound, with a little room
        // for float rounding.
        EXPECT_LE(std::hypot(p.x - 5, p.z - 5), 3.0001f);
    }
}

// ---- Fixed point and bits -----------------------------------------------------------------------

TEST(MVRMathfToolTest, FixedPointTruncatesTowardZero) {
    // The second argument is the number of decimal digits: 1.239 x 100 is 123.9, cut to 123. The
    // negative value gives -123, where rounding down would give -124.
    EXPECT_EQ(M::GetIntByFloat(1.239f, 2), 123);
    EXPECT_EQ(M::GetIntByFloat(-1.239f, 2), -123);
    EXPECT_FLOAT_EQ(M::GetFloatByInt(125, 2), 1.25f);
    EXPECT_EQ(M::GetV3IntByV3({1.5f, -0.25f, 2.0f}, 3), engine::Vector3Int(1500, -250, 2000));
    ExpectNear(M::GetV3ByV3Int({1500, -250, 7}, 3), {1.5f, -0.25f, 0.007f}, 1e-6f);
    // 0.375 is 720 / 1920; measured against 1080 the rate would be about 0.667.
    EXPECT_FLOAT_EQ(M::GetRateByScreen(1080, 1920, 720), 0.375f);
}

TEST(MVRMathfToolTest, BitsAreTakenModuloThirtyTwo) {
    EXPECT_TRUE(M::isBit1(5, 0));
    EXPECT_TRUE(M::isBit1(5, 32));  // bit 0 again
    EXPECT_TRUE(M::isBit0(5, 1));
    // Bit 31 is the sign bit. It can be read like the others, and setting it on 0 gives the
    // smallest int, as checked below.
    EXPECT_TRUE(M::isBit1(-1, 31));
    EXPECT_EQ(M::SetBit1(0, 33), 2);
    EXPECT_EQ(M::SetBit0(7, 1), 5);
    EXPECT_EQ(M::SetBit1(0, 31), std::numeric_limits<int>::min());
}

TEST(MVRMathfToolTest, IsOddHoldsForNegativeOddNumbersToo) {
    EXPECT_TRUE(M::IsOdd(3));
    EXPECT_TRUE(M::IsOdd(-3));  // a plain remainder test would call -3 even
    EXPECT_FALSE(M::IsOdd(-4));
    EXPECT_FALSE(M::IsOdd(0));
    // The lowest odd int, at the very edge of the range, where its remainder by 2 is -1.
    EXPECT_TRUE(M::IsOdd(std::numeric_limits<int>::min() + 1));
}

// ---- Random values ------------------------------------------------------------------------------

TEST(MVRMathfToolTest, EngineRangeExcludesTheUpperBoundFrameworkRangeIncludesIt) {
    // The two ranges draw from separate generators, so both are seeded to make the counts
    // repeatable.
    engine::Random::InitState(11);
    GameFramework::RandomHelper::SetSeed(11);
    // The engine's tally has a third slot, although 2 must never be drawn, so that the slot can be
    // shown to stay empty.
    std::array<int, 3> engineSeen{}, frameworkSeen{};
    for (int i = 0; i < 3000; ++i) {
        const int e = M::RandomValue(0, 2, false);
        const int f = M::RandomValue(0, 2, true);
        ASSERT_TRUE(e >= 0 && e < 2);
        ASSERT_TRUE(f >= 0 && f <= 2);
        ++engineSeen[static_cast<std::size_t>(e)];
        ++frameworkSeen[static_cast<std::size_t>(f)];
    }
    EXPECT_EQ(engineSeen[2], 0);
    // About 1000 of the 3000 draws should be 2. The bound of 800 leaves wide room for chance while
    // still proving that the upper end is included.
    EXPECT_GT(frameworkSeen[2], 800);
    for (int i = 0; i < 500; ++i) {
        const float v = M::RandomValue(1.0f, 2.0f);
        ASSERT_TRUE(v >= 1.0f && v <= 2.0f);
    }
    // The last argument is compared with a fresh draw, and the answer is true when it is at least
    // as large. In the next case 4 lies below every draw from 5 to 10.
    EXPECT_TRUE(M::RandomValueContain(0, 10, false, 10));  // 10 >= any draw of [0, 10)
    EXPECT_FALSE(M::RandomValueContain(5, 10, true, 4));
}

TEST(MVRMathfToolTest, ShufflesKeepTheElements) {
    engine::Random::InitState(5);
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    M::SortRandomtList(items);
    // Order is not compared, because a shuffle may return any order, even the original one.
    // Sorting shows that no element was lost or doubled.
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::array<int, 3> array{1, 2, 3};
    M::SortRandomArray(std::span<int>(array));
    EXPECT_EQ(array[0] + array[1] + array[2], 6);
}

// ---- Weighted picks -----------------------------------------------------------------------------

TEST(MVRMathfToolTest, WeightedPicksFollowTheWeights) {
    engine::Random::InitState(21);
    // An empty list answers -1, which callers must not use as an index. A list whose weights are
    // all zero answers 0, the one case where a zero weight is chosen.
    EXPECT_EQ(M::GetWeightIndex(std::vector<int>{}), -1);
    EXPECT_EQ(M::GetWeightIndex(std::vector<int>{0, 0}), 0);
    std::array<int, 3> counts{};
    for (int i = 0; i < 4000; ++i) {
        const int index = M::GetWeightIndex(std::vector<int>{0, 5});
        ASSERT_EQ(index, 1);  // a zero weight is never picked
        // This must stay the last pick of each pass, since the running totals read after the loop
        // belong to the latest call.
        ++counts[static_cast<std::size_t>(M::GetWeightIndex(std::vector<int>{1, 1}))];
    }
    EXPECT_NEAR(counts[0], 2000, 150);
    EXPECT_NEAR(counts[1], 2000, 150);
    // The totals of weights 1 and 1 are 1 and 2. They are kept between calls, so the next pick
    // replaces them.
    EXPECT_EQ(M::LastRunningTotals(), (std::vector<int>{1, 2}));
    std::array<int, 3> weighted{};
    // The weights sum to 6, so 6000 draws should split into about 1000, 2000 and 3000. The
    // tolerances are several standard deviations wide.
    for (int i = 0; i < 6000; ++i) ++weighted[static_cast<std::size_t>(M::GetWeightIndex(std::vector<int>{1, 2, 3}))];
    EXPECT_NEAR(weighted[0], 1000, 120);
    EXPECT_NEAR(weighted[1], 2000, 150);
    EXPECT_NEAR(weighted[2], 3000, 150);
}

TEST(MVRMathfToolTest, EntryWeightsSkipShortEntries) {
    engine::Random::InitState(22);
    // Each entry holds its weight in the second place. The entry with one number is dropped, so
    // {200, 3} is answered as 1 although it stands at index 2 here: the answer does not index the
    // original list.
    const std::vector<std::vector<int>> entries{{7}, {100, 0}, {200, 3}};
    for (int i = 0; i < 100; ++i) ASSERT_EQ(M::GetWeightIndex(entries), 1);  // index among the kept entries
    EXPECT_EQ(M::GetWeightIndex(std::vector<std::vector<int>>{}), -1);
    // A list that has entries, none of them usable, answers 0, unlike the empty list with its -1.
    EXPECT_EQ(M::GetWeightIndex(std::vector<std::vector<int>>{{1}}), 0);
}

TEST(MVRMathfToolTest, RangeWeightDrawsAPercentageInsideTheChosenBand) {
    engine::Random::InitState(23);
    // A zero total, an empty table and a table without a usable entry all answer 0.
    EXPECT_EQ(M::GetRangeWeightIndex(0, {{50, 1}}), 0);
    EXPECT_EQ(M::GetRangeWeightIndex(100, {}), 0);
    EXPECT_EQ(M::GetRangeWeightIndex(100, {{50}}), 0);  // no entry of two numbers
    for (int i = 0; i < 500; ++i) {
        // Each entry is the upper limit of a percentage band and its weight; a band starts where
        // the previous one ends. The weight picks the band, then a percentage inside it is applied
        // to the total.
        const int low = M::GetRangeWeightIndex(200, {{50, 1}, {100, 0}});
        ASSERT_TRUE(low >= 0 && low < 100) << low;  // 200 x [0, 50) / 100
        // With the weight on the second band the percentage runs from 50 up to 100, so 200 gives
        // values from 100 to below 200.
        const int high = M::GetRangeWeightIndex(200, {{50, 0}, {100, 1}});
        ASSERT_TRUE(high >= 100 && high < 200) << high;
    }
    EXPECT_EQ(M::GetRangeWeightIndex(3, {{34, 1}, {35, 0}}) >= 0, true);
}

// ---- Safe collections ---------------------------------------------------------------------------

TEST(MVRMathfToolTest, SafeCollectionsNeverFail) {
    std::vector<int> values{4, 5, 6};
    const std::vector<int>* none = nullptr;
    // The second argument is the number of elements needed, not an index, so 3 passes for three
    // elements and 4 does not. A null collection fails even when 0 are asked for.
    EXPECT_TRUE(M::IsValidColl(&values, 3));
    EXPECT_FALSE(M::IsValidColl(&values, 4));
    EXPECT_FALSE(M::IsValidColl(none, 0));
    EXPECT_EQ(M::GetValueColl(&values, -1, 7), 7);
    EXPECT_EQ(M::GetValueColl(&values, 2, 7), 6);
    EXPECT_EQ(M::GetValueColl(&values, 3, 7), 7);
    EXPECT_EQ(M::GetValueColl(none, 0, 7), 7);
    // Writing at index size is refused and does not grow the vector. The full comparison below
    // shows that the refused 9 was not appended.
    EXPECT_FALSE(M::SetValueColl(&values, static_cast<int>(values.size()), 9));
    EXPECT_TRUE(M::SetValueColl(&values, 0, 9));
    EXPECT_EQ(values, (std::vector<int>{9, 5, 6}));
    // Overwrites every element with the value; the size stays the same.
    M::SetValidColl(&values, 1);
    EXPECT_EQ(values, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(M::HasValueColl(&values, 1));
    EXPECT_FALSE(M::HasValueColl(none, 1));
    int a = 0, b = 0;
    const std::vector<int*> objects{&a};
    EXPECT_TRUE(M::HasValueColl(&objects, static_cast<const int*>(&a)));
    // Pointers are matched by address, not by what they point to: both ints are 0, yet only the
    // one in the list is found.
    EXPECT_FALSE(M::HasValueColl(&objects, static_cast<const int*>(&b)));

    std::map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(M::GetValueColl(&names, 1, std::string("?")), "one");
    EXPECT_EQ(M::GetValueColl(&names, 2, std::string("?")), "?");
    // The cast gives the null its map type, without which the template could not work out key and
    // value.
    EXPECT_EQ(M::GetValueColl(static_cast<const std::map<int, std::string>*>(nullptr), 1, std::string("?")), "?");
}

TEST(MVRMathfToolTest, RepeatsAreRemovedKeepingTheFirst) {
    std::vector<int> values{3, 1, 3, 2, 1};
    // Later copies go and the order of first appearance stays, so this is not a sort: the result
    // is 3, 1, 2.
    M::ListRemoveRepeatValue(&values);
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
    M::ListRemoveRepeatValue(nullptr);
}

TEST(MVRMathfToolTest, ItemsAddUpInAMap) {
    OrderedDictionary<int, int> goods;
    // The first call creates the entry and the second adds to it, 5 + 2 = 7. The vector form holds
    // the key first and then the amount.
    M::SetItemToDic(1001, 5, &goods);
    M::SetItemToDic(1001, 2, &goods);
    M::SetItemToDic(std::vector<int>{1002, 3}, &goods);
    M::SetItemToDic(std::vector<int>{1003}, &goods);  // too short: nothing
    M::SetItemToDic(1, 1, static_cast<OrderedDictionary<int, int>*>(nullptr));
    // Neither the short vector nor the call on a null map may leave an entry, so two keys remain.
    EXPECT_EQ(goods.size(), 2u);
    EXPECT_EQ(*goods.Find(1001), 7);
    EXPECT_EQ(*goods.Find(1002), 3);
}

TEST(MVRMathfToolTest, GridCellsByPosition) {
    const std::vector<int> cells{0, 1, 2, 3, 4};  // a 3 x 2 grid missing its last cell
    // Cells are stored row by row, so the index is y x width + x: 1 x 3 + 1 = 4.
    EXPECT_EQ(M::GetInfoFromArrayByPos(&cells, {1, 1}, {3, 2}), 4);
    EXPECT_EQ(M::GetInfoFromListByPos(&cells, {2, 0}, {3, 2}), 2);
    EXPECT_EQ(M::GetInfoFromArrayByPos(&cells, {2, 1}, {3, 2}), std::nullopt);
    // Column 3 would give index 3, a real cell of the next row. The position must therefore be
    // checked against the grid size, not just the index against the list.
    EXPECT_EQ(M::GetInfoFromArrayByPos(&cells, {3, 0}, {3, 2}), std::nullopt);
    EXPECT_EQ(M::GetInfoFromArrayByPos(&cells, {-1, 0}, {3, 2}), std::nullopt);
    EXPECT_EQ(M::GetInfoFromArrayByPos(static_cast<const std::vector<int>*>(nullptr), {0, 0}, {3, 2}), std::nullopt);
}

TEST(MVRMathfToolTest, TimeTextInMinutesAndSeconds) {
    // Minutes never turn into hours: 3600 seconds is 60:00, and 6001 gives 100:01 with a third
    // digit. Shorter parts are padded to two.
    const std::pair<int, const char*> cases[] = {{0, "00:00"}, {5, "00:05"}, {59, "00:59"}, {60, "01:00"},
                                                 {75, "01:15"}, {3600, "60:00"}, {6001, "100:01"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(M::GetTime(seconds), text) << seconds;
}

// ---- Float clamps -------------------------------------------------------------------------------

TEST(SingleExtenderTest, ClampsAndRounding) {
    // RangeMin raises a value to the bound and RangeMax lowers it to the bound. Range takes the
    // value, then the lower and upper bound.
    EXPECT_EQ(SingleExtender::RangeMin(1, 2), 2);
    EXPECT_EQ(SingleExtender::RangeMax(3, 2), 2);
    EXPECT_EQ(SingleExtender::Range(5, 10, 0), 10);  // the lower bound wins when crossed
    EXPECT_EQ(SingleExtender::Range(-1, 0, 1), 0);
    EXPECT_EQ(SingleExtender::Range(0.5f, 0, 1), 0.5f);
    EXPECT_TRUE(SingleExtender::InRange(1, 1, 2));
    EXPECT_FALSE(SingleExtender::InRange(2.5f, 1, 2));
    // Only NaN is replaced, by 0; infinity passes through unchanged.
    EXPECT_EQ(SingleExtender::DefaultIfNaN(std::nanf("")), 0.0f);
    EXPECT_EQ(SingleExtender::DefaultIfNaN(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
    // The second argument is the step. Halves go to the even neighbour, so 2.5 gives 2 but 3.5
    // gives 4.
    EXPECT_EQ(SingleExtender::Round(2.5f, 1), 2);
    EXPECT_EQ(SingleExtender::Round(3.5f, 1), 4);
    // 7 / 5 is 1.4, which rounds to one step of 5. Below, 0.26 / 0.25 is 1.04, again one step.
    EXPECT_EQ(SingleExtender::Round(7, 5), 5);
    EXPECT_FLOAT_EQ(SingleExtender::Round(0.26f, 0.25f), 0.25f);
}

} // namespace
} // namespace Proj_ylm
