// The decimal big number: normalisation, construction, arithmetic, comparison, hashing and the
// "mantissa,exponent" text form, with a table of cases at the edges.
#include "game/support/Long2.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace MVR {
namespace {

// The mantissa x is compared with a tolerance of a few float steps, the exponent y exactly.
// Callers looping over a table pass the case text as label, so a failure names its row.
void ExpectFields(const Long2& v, float x, std::int64_t y, const char* label = "") {
    EXPECT_FLOAT_EQ(v.x, x) << label;
    EXPECT_EQ(v.y, y) << label;
}

// Each test starts with a fresh console capture, so the error counts below cover that test alone.
class Long2Test : public gametest::QuietTest {};

// A value stands for x times ten to the y. Normalising shifts the exponent by log10 of the
// magnitude minus 7, rounded, and a negative exponent is then folded back into the mantissa. That
// is why small numbers end with exponent 0.
TEST_F(Long2Test, SmallValuesStayAsTheyAreLargeOnesTakeAnExponent) {
    ExpectFields(Long2(5000), 5000, 0);
    ExpectFields(Long2(std::int64_t{10000000000LL}), 1.0e7f, 3);
    ExpectFields(Long2(350.0f), 350, 0);
    ExpectFields(Long2(-5000.0), -5000, 0);
    ExpectFields(Long2(0), 0, 0);
    ExpectFields(Long2(3000000), 3000000, 0);    // below about 3.16 million: exponent 0
    ExpectFields(Long2(4000000), 4.0e6f, 0);      // log10 6.6 - 7 rounds to 0: no exponent yet
    // log10 is 7.6, so the shift 0.6 rounds to 1 and the mantissa is divided by ten.
    ExpectFields(Long2(40000000), 4.0e6f, 1);
    ExpectFields(Long2::one(), 1, 0);
    ExpectFields(Long2::zero(), 0, 0);
    // log10 of 2 is 0.3, so the shift is -7: the pair becomes 2e7 with exponent -4, which folds to
    // 2000.
    ExpectFields(Long2(2, 3), 2000, 0);       // (2, 3) normalised
    ExpectFields(Long2(1.0e7f, std::int64_t{3}), 1.0e7f, 3);
}

TEST_F(Long2Test, NormalisationTable) {
    struct Case {
        float x;
        std::int64_t y;
        float nx;
        std::int64_t ny;
    };
    // Columns are the mantissa and exponent given, then the pair expected. The sign plays no part
    // in the shift: -2.5e9 has magnitude log10 9.4, so two steps move from the mantissa to the
    // exponent.
    const Case cases[] = {
        {0, 0, 0, 0},                      // zero keeps exponent - 7, folded when negative
        {0, 10, 0, 3},                     // ... and kept when not
        {1, 0, 1, 0},
        {5, 2, 500, 0},
        {31622776.0f, 0, 31622776.0f, 0},  // log10 just below 7.5: the shift rounds to 0
        {31622778.0f, 0, 3162277.8f, 1},   // just above: one step
        {1.0e8f, 0, 1.0e7f, 1},
        {-2.5e9f, 4, -2.5e7f, 6},
        {1.0e7f, std::numeric_limits<std::int64_t>::max(), 1.0e7f, std::numeric_limits<std::int64_t>::max()},
        {1.0e9f, std::numeric_limits<std::int64_t>::max() - 1, 1.0e7f, std::numeric_limits<std::int64_t>::max()},  // saturates
        {1.0e7f, -20, 1.0e-13f, 0},        // a negative exponent folds into the mantissa
    };
    // The tolerance is relative because expected mantissas run from 1e-13 to above 1e7. For an
    // expected zero it is zero too, so the match must be exact.
    for (const auto& c : cases) {
        const Long2 v = Long2::Convert(c.x, c.y);
        EXPECT_NEAR(v.x, c.nx, std::fabs(c.nx) * 1e-6f) << c.x << "," << c.y;
        EXPECT_EQ(v.y, c.ny) << c.x << "," << c.y;
    }
}

TEST_F(Long2Test, Arithmetic) {
    const Long2 big(std::int64_t{10000000000LL});  // (1e7, 3)
    // 5000 is 5 at exponent 3, so the mantissas add to 10000005. Floats near 1e7 are one apart,
    // which still lets the comparison tell this sum from an unchanged 1e7.
    ExpectFields(big + Long2(5000), 1.0000005e7f, 3);
    // A zero may carry an exponent of its own, so the difference is judged by its mantissa and by
    // the comparisons, not by y.
    const Long2 none = big - big;
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_TRUE(none == Long2::zero());
    EXPECT_FALSE(none < Long2::zero());
    ExpectFields(-Long2(5000), -5000, 0);
    ExpectFields(Long2(5000) * Long2(2), 10000, 0);
    // The mantissas multiply to 1e14 and the exponents add to 6. Normalising moves seven more
    // steps over, giving exponent 13.
    ExpectFields(big * big, 1.0e7f, 13);
    ExpectFields(big * 3, 3.0e7f, 3);
    ExpectFields(Long2(5000) * 0.5, 2500, 0);
    ExpectFields(big * 0, 0, 0);
    ExpectFields(big / Long2(1000), 1.0e7f, 0);
    ExpectFields(Long2(5000) / 4, 1250, 0);
    ExpectFields(Long2(5000) / 2.0f, 2500, 0);
    ExpectFields(Long2(1) + Long2(2), 3, 0);
    ExpectFields(Long2(5) - Long2(7), -2, 0);
}

// Dividing by zero does not throw: the dividend comes back unchanged. The Long2, integer and
// floating divisors each log once, hence three errors.
TEST_F(Long2Test, DivisionByZeroLogsAndAnswersTheDividend) {
    const Long2 a(5000);
    ExpectFields(a / Long2::zero(), 5000, 0);
    ExpectFields(a / 0, 5000, 0);
    ExpectFields(a / 0.0, 5000, 0);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "被除数为零"), 3);
}

TEST_F(Long2Test, ComparisonsAndEquality) {
    const Long2 small(5000), big(std::int64_t{10000000000LL});
    EXPECT_TRUE(small < big);
    EXPECT_TRUE(big > small);
    EXPECT_TRUE(small <= Long2(5000));
    EXPECT_TRUE(small >= Long2(5000));
    EXPECT_TRUE(Long2(-1) < Long2(0));
    EXPECT_TRUE(small != big);
    Long2 zeroA, zeroB;
    // Written straight into the field, since normalising would not leave a zero with exponent 9.
    zeroB.y = 9;
    EXPECT_TRUE(zeroA == zeroB);        // every zero is equal ...
    EXPECT_FALSE(zeroA.Equals(zeroB));  // ... but Equals compares both fields
    EXPECT_TRUE(Long2(7).Equals(Long2(7)));
    Long2 copy(big);
    EXPECT_TRUE(copy.Equals(big));
}

TEST_F(Long2Test, HashMixesBothFields) {
    Long2 v;
    // The fields are set directly because a constructor would fold 3.9 with exponent 2 into 390.
    // The hash takes the mantissa truncated to an integer, so 3.9 counts as 3.
    v.x = 3.9f;
    v.y = 2;
    const std::uint32_t expected = (3u * 73856093u) ^ (2u * 19349663u);
    EXPECT_EQ(static_cast<std::uint32_t>(v.GetHashCode()), expected);
    EXPECT_EQ(Long2(5000).GetHashCode(), Long2(5000).GetHashCode());
}

TEST_F(Long2Test, TextFormAndReadingItBack) {
    const std::pair<Long2, const char*> writes[] = {
        {Long2(5000), "5000,0"}, {Long2(std::int64_t{10000000000LL}), "1E+07,3"}, {Long2(), "0,0"}, {Long2(-1.5f), "-1.5,0"}};
    for (const auto& [value, text] : writes) {
        EXPECT_EQ(value.ToString(), text);
        EXPECT_EQ(static_cast<std::string>(value), text);
        EXPECT_TRUE(Long2(std::string_view(text)).Equals(value)) << text;
    }
    struct ReadCase {
        const char* text;
        float x;
        std::int64_t y;
    };
    // Reading differs from constructing: a small mantissa keeps its exponent, where the
    // constructor would turn 2 with exponent 3 into 2000. Large mantissas and negative exponents
    // are still normalised.
    const ReadCase reads[] = {
        {"3.5,2", 3.5f, 2},        // a small mantissa is left as read
        {"5000", 5000, 0},         // no exponent piece
        {"1E+08,1", 1.0e7f, 2},    // a large mantissa is scaled
        {"0,55", 0, 0},
        {"2.5,-1", 0.25f, 0},      // a negative exponent is folded in
        {"-4e9,0", -4.0e6f, 3},
        {"1,2,3", 1, 2},           // extra pieces ignored
        {"1E+07,9223372036854775807", 1.0e7f, 9223372036854775807LL},
    };
    for (const auto& c : reads) ExpectFields(Long2(std::string_view(c.text)), c.x, c.y, c.text);
}

// One bad piece spoils the whole value: "1,x" gives zero, not 1. The last text has an exponent too
// large for 64 bits. Each text logs one error, which quotes it.
TEST_F(Long2Test, UnreadableTextIsLoggedAndGivesZero) {
    for (const char* bad : {"abc,1", "", "1,x", "1,", "1,99999999999999999999"}) {
        ExpectFields(Long2(std::string_view(bad)), 0, 0, bad);
    }
    EXPECT_EQ(capture->Count(engine::LogType::Error, "溢出"), 5);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "long abc,1溢出"), 1);
}

TEST_F(Long2Test, NonFiniteValuesAreRefused) {
    ExpectFields(Long2(std::numeric_limits<double>::infinity()), 0, 0);
    ExpectFields(Long2(std::numeric_limits<float>::quiet_NaN()), 0, 0);
    // Both operands are finite here, yet the product is refused, so the check also covers results
    // of arithmetic.
    ExpectFields(Long2(1e30f) * 1e300, 0, 0);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "Long2: not a finite number"), 3);
}

TEST_F(Long2Test, IndexReadsAndWritesTheFields) {
    Long2 v(5000);
    EXPECT_FLOAT_EQ(v.Get(0), 5000);
    EXPECT_FLOAT_EQ(v.Get(1), 0);
    // Set stores the field as given without normalising, so 2.5 with exponent 4 stays as it is.
    // Reading index 7 answers the exponent and does not fail.
    v.Set(1, std::int64_t{4});
    v.Set(0, 2.5f);
    ExpectFields(v, 2.5f, 4);
    EXPECT_FLOAT_EQ(v.Get(7), 4);
}

} // namespace
} // namespace MVR
