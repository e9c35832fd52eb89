// BigNumExtension: parsing, the times-100 amount form, exact float scaling, ratios, powers, the
// short display form with unit symbols, offline gain with boosts, decimal float helpers and
// rejected input.

#include "framework/data/BigNumExtension.h"

#include "framework/kernel/CLog.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

/// Console lines of each type written while it lives.
class LogLines {
public:
    LogLines() {
        // The listener holds a pointer to this object, so the id is kept to remove it in the
        // destructor. Copying is deleted because a copy would remove the same listener a second
        // time.
        m_id = engine::Debug::AddListener(
            [this](const std::string& text, engine::LogType type) { m_lines.push_back({text, type}); }, true);
    }
    ~LogLines() { engine::Debug::RemoveListener(m_id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // An empty fragment is found in every text, so leaving it out counts all lines of the type.
    int Count(engine::LogType type, const std::string& fragment = {}) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& l) {
            return l.type == type && l.text.find(fragment) != std::string::npos;
        }));
    }
    int Total() const { return static_cast<int>(m_lines.size()); }

private:
    struct Line {
        std::string text;
        engine::LogType type;
    };
    int m_id = 0;
    std::vector<Line> m_lines;
};

// Each key is a power of ten: 3 for thousands, 6 for millions. The smallest key also sets how many
// digits form a group.
const std::map<int, std::string> kUnits{{3, "K"}, {6, "M"}, {9, "B"}};

class BigNumberTest : public ::testing::Test {
protected:
    // Log settings and the unit table are global to the process, so each test starts by setting
    // them. Tests may replace or clear the table without affecting the next one.
    void SetUp() override {
        engine::Debug::SetEcho(false);
        CLog::ActiveLogTag(CLog::DefaultActiveTags);
        if (!CLog::isShowLog()) CLog::SetIsShowLog(true);
        BigNumExtension::SetBigNumSymbol(kUnits);
    }
    void TearDown() override {
        BigNumExtension::ClearBigNumSymbol();
        engine::Debug::SetEcho(true);
    }
};

TEST_F(BigNumberTest, UsageParseScaleAndShow) {
    // Amounts are stored times 100 to keep two decimals: "12345" becomes 1234500.
    const BigInteger coins = BigNumExtension::GetPowByString("12345", true);
    EXPECT_EQ(coins, 1234500);
    const BigInteger boosted = BigNumExtension::MulityWithFloat(coins, 1.5f);
    EXPECT_EQ(boosted, 1851750);
    // 1851750 stands for 18517.50, which is 18.5175 thousands; it is cut to three digits, not
    // rounded.
    EXPECT_EQ(BigNumExtension::BigToString(boosted), "18.5K");
    // The power of ten of the value without its two decimals: 18517 has five digits, so 4.
    EXPECT_EQ(BigNumExtension::GetDigit(boosted), 4);
}

struct DisplayCase {
    const char* amount;
    const char* text;
};

TEST_F(BigNumberTest, DisplayWithUnitSymbols) {
    // Three digits are shown and the rest is cut, so 99999 (999.99) reads "999" and 999999900
    // reads "9.99M". Without a symbol, zero decimals are dropped from 1 upwards, but "0.10" and
    // "1.00K" keep theirs.
    const DisplayCase cases[] = {
        {"0", "0"},
        {"5", "0.05"},
        {"10", "0.10"},
        {"50", "0.50"},
        {"100", "1"},
        {"123", "1.23"},
        {"1000", "10"},
        {"1230", "12.3"},
        {"12000", "120"},
        {"99999", "999"},
        {"100000", "1.00K"},
        {"12345600", "123K"},
        {"99999999", "999K"},
        {"123456700", "1.23M"},
        {"999999900", "9.99M"},
        {"100000000000", "1.00B"},
        // Past the last symbol the last one stays, over the digit groups actually counted.
        {"123456789012300", "1.23B"},
        {"-12300", "-123"},
        {"-123456700", "-1.23M"},
    };
    for (const DisplayCase& c : cases) EXPECT_EQ(BigNumExtension::BigToString(BigInteger(c.amount)), c.text) << c.amount;
}

TEST_F(BigNumberTest, GroupSizeIsTheFirstKey) {
    // With a first key of 4 the symbols start at 10000, and up to four whole digits stand before
    // one: 1234567800 is 12345678, shown as 1234 units of 10000.
    BigNumExtension::SetBigNumSymbol({{4, "万"}, {8, "亿"}});
    EXPECT_EQ(BigNumExtension::BigNumSymbol().size(), 2u);
    const DisplayCase cases[] = {
        {"999900", "9999"},
        {"1000000", "1.00万"},
        {"12345600", "12.3万"},
        {"1234567800", "1234万"},
        {"12345678900", "1.23亿"},
    };
    for (const DisplayCase& c : cases) EXPECT_EQ(BigNumExtension::BigToString(BigInteger(c.amount)), c.text) << c.amount;
}

TEST_F(BigNumberTest, DisplayWithoutUnitTableWarnsAndGivesNothing) {
    BigNumExtension::ClearBigNumSymbol();
    // Created after the table is cleared, so the total of 1 covers the display call alone.
    LogLines log;
    EXPECT_EQ(BigNumExtension::BigToString(123), "");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "大数据表未配置"), 1);
    EXPECT_EQ(log.Total(), 1);
}

TEST_F(BigNumberTest, RejectedUnitTableLeavesTheUnitsUnchanged) {
    // An empty table has no first key, and a first key of 0 would mean groups without digits. Both
    // are refused with one error, and the old table stays in force.
    for (const std::map<int, std::string>& bad : {std::map<int, std::string>{}, std::map<int, std::string>{{0, "X"}}}) {
        LogLines log;
        BigNumExtension::SetBigNumSymbol(bad);
        EXPECT_EQ(log.Count(engine::LogType::Error, "SetBigNumSymbol"), 1);
        EXPECT_EQ(BigNumExtension::BigNumSymbol(), kUnits);
        EXPECT_EQ(BigNumExtension::BigToString(123456700), "1.23M");
    }
}

TEST_F(BigNumberTest, ParsingText) {
    struct Case {
        const char* text;
        bool cut;
        bool mul100;
        const char* value;
    };
    // The cut drops everything from the point on, before the factor 100: "12.9" gives 1200, not
    // 1290. Without the cut a point makes the text invalid, which gives 0. Outer spaces, a sign
    // and leading zeros are accepted, inner spaces are not.
    const Case cases[] = {
        {"12.9", true, true, "1200"},
        {"12.9", true, false, "12"},
        {"12.9", false, true, "0"},
        {"abc", true, true, "0"},
        {"abc", false, false, "0"},
        {"", true, true, "0"},
        {"", false, true, "0"},
        {".5", true, true, "0"},
        {"12.", true, false, "12"},
        {" -42 ", false, false, "-42"},
        {"+7", false, true, "700"},
        {"1 2", false, false, "0"},
        {"-", false, false, "0"},
        {"007", false, false, "7"},
        {"-0012.5", true, true, "-1200"},
        {"000", false, true, "0"},
        {"123456789012345678901234567890", false, true, "12345678901234567890123456789000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigNumExtension::GetPowByString(c.text, c.cut, c.mul100), BigInteger(c.value))
            << '"' << c.text << "\" cut " << c.cut << " x100 " << c.mul100;
        // The form with two arguments must act like the one with three and no cut; its second
        // argument is the factor of 100.
        if (!c.cut) {
            EXPECT_EQ(BigNumExtension::GetPowByString(c.text, c.mul100), BigInteger(c.value)) << c.text;
        }
    }
}

TEST_F(BigNumberTest, DigitsOfTheAmount) {
    // Counted on the amount without its decimals: 12345600 is 123456, six digits, so 5. Amounts
    // below 100 give 0 and not a negative power.
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"99", 0}, {"100", 0}, {"999", 0}, {"1000", 1},
                                                 {"12345600", 5}, {"100000000000000000000000", 21}};
    for (const auto& [amount, digits] : cases) EXPECT_EQ(BigNumExtension::GetDigit(BigInteger(amount)), digits) << amount;
}

TEST_F(BigNumberTest, ScalingByFloatIsExactInDecimal) {
    struct FloatCase {
        const char* amount;
        float multiplier;
        const char* result;
    };
    // Products are cut towards zero: 123456789 times 1.1 is 135802467.9 and gives 135802467, and
    // -3 times 0.5 gives -1. Infinity of either sign counts as the largest float, with a positive
    // result.
    const FloatCase floats[] = {
        {"1000", 1.5f, "1500"},
        {"1000", -0.25f, "-250"},
        {"1000", 0.0f, "0"},
        {"1000", -0.0f, "0"},
        {"1000", 0.1f, "100"},
        // 1.1f is 1.10000002384...: its decimal text "1.1" is what counts.
        {"123456789", 1.1f, "135802467"},
        {"3", 0.5f, "1"},
        {"-3", 0.5f, "-1"},
        // Texts with an exponent fall back to two decimals: tiny factors vanish, huge ones are exact.
        {"100", 0.000001f, "0"},
        {"1", 1e20f, "100000002004087734272"},
        {"1", std::numeric_limits<float>::infinity(), "340282346638528859811704183484516925440"},
        {"1", -std::numeric_limits<float>::infinity(), "340282346638528859811704183484516925440"},
        {"100000000000000000000000000000", 2.5f, "250000000000000000000000000000"},
    };
    for (const FloatCase& c : floats)
        EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(c.amount), c.multiplier), BigInteger(c.result))
            << c.amount << " x " << c.multiplier;

    struct DoubleCase {
        const char* amount;
        double multiplier;
        const char* result;
    };
    // Nine decimals take part here: 123456789 times 1.000000001 is about 123456789.12 and loses
    // its fraction, while 1000000000 gains exactly 1.
    const DoubleCase doubles[] = {
        {"1000", 1.5, "1500"},
        {"1000", 0.1, "100"},
        {"123456789", 1.000000001, "123456789"},
        {"1000000000", 1.000000001, "1000000001"},
        {"1", 1e15, "1000000000000000"},
        {"7", -3.0, "-21"},
    };
    for (const DoubleCase& c : doubles)
        EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(c.amount), c.multiplier), BigInteger(c.result))
            << c.amount << " x " << c.multiplier;

    // Listens only from here on, so the two errors come from the two NaN calls, one for each
    // overload.
    LogLines log;
    EXPECT_EQ(BigNumExtension::MulityWithFloat(1000, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(BigNumExtension::MulityWithFloat(1000, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "NaN"), 2);
}

TEST_F(BigNumberTest, ScalingBySevenDecimalsNeverGivesZero) {
    // 0.00000001 has its first digit at the eighth decimal and so counts as 0. A product of 0 is
    // replaced by 1, which also holds for 0.5 cut to 0 and for an amount of 0 below.
    const std::pair<float, const char*> cases[] = {{1.5f, "1500"}, {0.1f, "100"}, {0.00000001f, "1"}, {-2.0f, "-2000"}};
    for (const auto& [multiplier, result] : cases)
        EXPECT_EQ(BigNumExtension::MulityWithTest(1000, multiplier), BigInteger(result)) << multiplier;
    EXPECT_EQ(BigNumExtension::MulityWithTest(1, 0.5f), 1);
    EXPECT_EQ(BigNumExtension::MulityWithTest(0, 3.0f), 1);
}

TEST_F(BigNumberTest, RatioOfTwoAmounts) {
    // The ratio is 100 divided by the whole number 100 b / a. For 200 and 100 that is 10000 / 200
    // = 50, then 100 / 50 = 2. A zero on either side gives 0 without dividing.
    const struct {
        const char* a;
        const char* b;
        float ratio;
    } cases[] = {
        {"0", "5", 0.0f},
        {"5", "0", 0.0f},
        {"200", "100", 2.0f},
        {"1", "3", 100.0f / 300.0f},
        // The quotient 100 b / a truncates first: 3 / 1 reads as 100 / 33.
        {"3", "1", 100.0f / 33.0f},
        {"-200", "100", -2.0f},
        // A quotient that truncates to 0 divides in decimal instead.
        {"12345678", "1", 12345678.0f},
        {"100000000000000000000000000000", "1", 1e29f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(BigNumExtension::Division(BigInteger(c.a), BigInteger(c.b)), c.ratio) << c.a << " / " << c.b;
}

TEST_F(BigNumberTest, DivisionByFloatAndRejectedDivisors) {
    // The divisor is cut to two decimals first: 0.011 counts as 0.01, so 1000 becomes 100000 and
    // not 90909.
    const std::pair<float, const char*> cases[] = {{2.0f, "500"}, {0.5f, "2000"}, {3.0f, "333"}, {-4.0f, "-250"},
                                                   {0.011f, "100000"}};
    for (const auto& [divisor, result] : cases)
        EXPECT_EQ(BigNumExtension::Division(BigInteger(1000), divisor), BigInteger(result)) << divisor;

    // 0.001 is refused like 0, because nothing is left of it after two decimals. Each refusal
    // gives 0 and one error.
    for (float bad : {0.0f, 0.001f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        LogLines log;
        EXPECT_EQ(BigNumExtension::Division(BigInteger(1000), bad), 0) << bad;
        EXPECT_EQ(log.Count(engine::LogType::Error, "Division"), 1) << bad;
    }
}

TEST_F(BigNumberTest, PowersOfAmounts) {
    // The power is taken of the value, not of the stored amount: 200 is 2, 2 to the 10th is 1024,
    // stored as 102400. An exponent of 0 therefore gives 100, which is 1.
    const struct {
        const char* amount;
        float exponent;
        const char* result;
    } cases[] = {
        {"1200", 1.0f, "1200"},
        {"10000", 2.0f, "1000000"},
        {"100", 5.0f, "100"},
        {"200", 10.0f, "102400"},
        {"10000", 0.0f, "100"},
        {"1000000", 0.5f, "10000"},
        {"100000000", 3.0f, "100000000000000000000"},
        {"0", 2.0f, "0"},
        // Only three leading digits take part: 12345 squared reads as 1.23 squared times 10^8.
        {"1234500", 2.0f, "15129000000"},
        // A power below 1 keeps its two decimals: 100 to the power -1 is 0.01.
        {"10000", -1.0f, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigNumExtension::Pow(BigInteger(c.amount), c.exponent), BigInteger(c.result))
            << c.amount << " ^ " << c.exponent;
}

TEST_F(BigNumberTest, PowRejectsWhatItCannotCompute) {
    // A negative base, zero to a negative power, an exponent that is not finite, and a result too
    // large to compute: 100 to the power 1000000 would have two million digits.
    const struct {
        const char* amount;
        float exponent;
    } cases[] = {
        {"-100", 2.0f},
        {"0", -1.0f},
        {"100", std::numeric_limits<float>::quiet_NaN()},
        {"100", std::numeric_limits<float>::infinity()},
        {"10000", 1e6f},
    };
    for (const auto& c : cases) {
        LogLines log;
        EXPECT_EQ(BigNumExtension::Pow(BigInteger(c.amount), c.exponent), 0) << c.amount << " ^ " << c.exponent;
        EXPECT_EQ(log.Count(engine::LogType::Error, "Pow"), 1) << c.amount << " ^ " << c.exponent;
    }
}

TEST_F(BigNumberTest, OfflineGainAddsEachBoostOverItsOverlap) {
    // The base is gain times window length. Each boost adds gain times overlap times its third
    // value over 10000. For {50, 150, 10000} in the window 0 to 100 the overlap is 50, so 1000 +
    // 500 = 1500.
    const struct {
        const char* name;
        int start, end;
        const char* gain;
        std::vector<OfflineAdd> boosts;
        const char* total;
        // Only a boost whose own end is not after its start warns. One that merely misses the
        // window adds nothing in silence.
        int warnings;
    } cases[] = {
        {"no boost", 0, 100, "10", {}, "1000", 0},
        {"boost past the end", 0, 100, "10", {{50, 150, 10000}}, "1500", 0},
        {"boost before the start", 20, 100, "10", {{0, 40, 10000}}, "1000", 0},
        {"half boost inside", 0, 100, "10", {{10, 20, 5000}}, "1050", 0},
        {"two boosts", 0, 100, "10", {{0, 10, 10000}, {90, 200, 20000}}, "1300", 0},
        {"outside the window", 0, 100, "10", {{100, 200, 10000}, {-50, 0, 10000}}, "1000", 0},
        {"empty boost", 0, 100, "10", {{50, 50, 10000}}, "1000", 1},
        {"reversed boost", 0, 100, "10", {{80, 60, 10000}}, "1000", 1},
        {"share truncated", 0, 3, "1", {{0, 3, 1}}, "3", 0},
        {"huge gain", 0, 2, "1000000000000000000000000000000", {{0, 1, 10000}},
         "3000000000000000000000000000000", 0},
    };
    for (const auto& c : cases) {
        LogLines log;
        EXPECT_EQ(BigNumExtension::OfflineGain(c.start, c.end, BigInteger(c.gain), c.boosts), BigInteger(c.total)) << c.name;
        EXPECT_EQ(log.Count(engine::LogType::Warning, "离线增量收益结束时间不能小于开始时间"), c.warnings) << c.name;
    }
}

TEST_F(BigNumberTest, DecimalArithmeticOnDoubles) {
    // Shows that the plain product misses 0.3 in binary, so the exact comparison in the next check
    // means something.
    EXPECT_NE(0.1 * 3, 0.3);
    EXPECT_EQ(BigNumExtension::MultiplyFloat(0.1, 3), 0.3);
    EXPECT_EQ(BigNumExtension::MultiplyFloat(1.1, 1.1), 1.21);
    EXPECT_EQ(BigNumExtension::MultiplyFloat(-2.5, 4), -10.0);
    EXPECT_EQ(BigNumExtension::MultiplyFloat(0, 123.456), 0.0);
    EXPECT_NE(0.3 - 0.1, 0.2);
    EXPECT_EQ(BigNumExtension::ReductDouble(0.3, 0.1), 0.2);
    EXPECT_EQ(BigNumExtension::ReductDouble(1.0, 0.9), 0.1);
    EXPECT_EQ(BigNumExtension::ReductDouble(-1.5, 1.5), -3.0);

    LogLines log;
    EXPECT_EQ(BigNumExtension::MultiplyFloat(std::numeric_limits<double>::infinity(), 2), 0.0);
    EXPECT_EQ(BigNumExtension::ReductDouble(1, std::numeric_limits<double>::quiet_NaN()), 0.0);
    // One error for each call above that got a value which is not finite; both return 0 instead of
    // passing it on.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

} // namespace
} // namespace GameFramework
