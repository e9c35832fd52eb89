// Pixel and byte conversions, composite formatting, value conversions, ids and random ranges,
// and the code-module lookup.

#include "framework/data/AssemblyUtility.h"
#include "framework/data/Converter.h"
#include "framework/data/RandomHelper.h"
#include "framework/data/Text.h"
#include "framework/data/Utils.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"

#include "engine/core/TypeRegistry.h"
#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace GameFramework {
namespace {

using Utility::Converter;
using Utility::Text;

/// The message of the GameFrameworkException `fn` throws; empty when it throws none.
template <class Fn>
std::string ErrorOf(Fn&& fn) {
    // Only the framework's exception is caught; another type passes through and fails the test. An
    // exception with an empty message looks the same as none, so callers that compare with "" also
    // require a message.
    try {
        fn();
    } catch (const GameFrameworkException& e) {
        return e.what();
    }
    return {};
}

// ---- Converter -----------------------------------------------------------------------------

class ConverterTest : public ::testing::Test {
protected:
    // The DPI is a static shared with other tests. The member below copies it while the fixture is
    // constructed, before a test body can change it.
    void TearDown() override { Converter::ScreenDpi = m_savedDpi; }

private:
    float m_savedDpi = Converter::ScreenDpi;
};

TEST_F(ConverterTest, PixelLengthsNeedTheScreenDpi) {
    // Zero and negative values both count as not set, and both conversions must refuse them before
    // dividing.
    for (float dpi : {0.0f, -10.0f}) {
        Converter::ScreenDpi = dpi;
        EXPECT_EQ(ErrorOf([] { Converter::GetInchesFromPixels(10.0f); }), "You must set screen DPI first.");
        EXPECT_EQ(ErrorOf([] { Converter::GetCentimetersFromPixels(10.0f); }), "You must set screen DPI first.");
    }
    // 200 pixels at 400 per inch are 0.5 inch, and 0.5 * 2.54 gives 1.27 cm.
    Converter::ScreenDpi = 400.0f;
    EXPECT_FLOAT_EQ(Converter::GetInchesFromPixels(200.0f), 0.5f);
    EXPECT_FLOAT_EQ(Converter::GetCentimetersFromPixels(200.0f), 1.27f);
}

TEST_F(ConverterTest, BytesDecodeAsUtf8) {
    const std::vector<std::uint8_t> text{'h', 0xC3, 0xA9, 0xE4, 0xB8, 0xAD};
    EXPECT_EQ(Converter::GetStringFromBytes(&text), "h\u00e9\u4e2d");
    // Replacement goes by byte here: 0xFF gives one U+FFFD, and the cut three-byte sequence E4 B8
    // at the end gives two, not one for the whole sequence. The valid letters around them are
    // kept.
    const std::vector<std::uint8_t> broken{'a', 0xFF, 'b', 0xE4, 0xB8};
    EXPECT_EQ(Converter::GetStringFromBytes(broken), "a\uFFFDb\uFFFD\uFFFD") << "malformed bytes become U+FFFD";
    EXPECT_EQ(Converter::GetStringFromBytes(std::vector<std::uint8_t>{}), "");
    EXPECT_EQ(ErrorOf([] { Converter::GetStringFromBytes(nullptr); }), "Bytes is invalid.");
}

// ---- Text.Format ---------------------------------------------------------------------------

struct FormatCase {
    const char* format;
    ObjectArray args;
    const char* expected;
};

TEST(TextFormat, ItemsAlignmentsAndNumberFormats) {
    // Fixed-point formats round ties away from zero: 2.5 gives 3 and 0.125 gives 0.13. 2.675 gives
    // 2.67 because the stored double lies slightly below it. A result that rounds to zero loses
    // its minus sign. Width counts characters, not bytes: two CJK characters in a width of 3 get
    // one space. A number format on a text is ignored, and -1 in hex shows the 32 bits of an int.
    const std::vector<FormatCase> cases{
        {"{0} has {1} coins", {std::string("Ann"), 12}, "Ann has 12 coins"},
        {"{1}{0}{1}", {1, 2}, "212"},
        {"{{0}} is {0}", {7}, "{0} is 7"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,3}]", {std::string("\u4e2d\u6587")}, "[ \u4e2d\u6587]"},
        {"{0:F2}", {3.14159}, "3.14"},
        {"{0:F0}", {2.5f}, "3"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {2.675}, "2.67"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:F1}", {9.96}, "10.0"},
        {"{0:F1}", {7}, "7.0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N2}", {-9876.5}, "-9,876.50"},
        {"{0:D4}", {42}, "0042"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:0.00}", {1.5}, "1.50"},
        {"{0:#.##}", {1.5}, "1.5"},
        {"{0:000}", {7}, "007"},
        {"{0:F2}", {std::string("text")}, "text"},
        {"{0} {1}", {true, 0.1f}, "True 0.1"},
        {"plain", {}, "plain"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(Text::Format(c.format, c.args), c.expected) << c.format;
}

TEST(TextFormat, OneTwoOrThreeValues) {
    EXPECT_EQ(Text::Format("{0}", 1), "1");
    EXPECT_EQ(Text::Format("{0}-{1}", 1, std::string("b")), "1-b");
    // Characters are printed as letters, not as their codes, and the items may use the values in
    // reverse order.
    EXPECT_EQ(Text::Format(std::string("{2}{1}{0}"), 'a', 'b', 'c'), "cba");
}

TEST(TextFormat, BadInputGivesAClearError) {
    // Typed null pointers select the intended overload; a bare `nullptr` in the first position
    // would not say which kind of format is meant.
    const char* missing = nullptr;
    const ObjectArray* noArgs = nullptr;
    EXPECT_EQ(ErrorOf([&] { Text::Format(missing, 1); }), "Format is invalid.");
    // With both arguments null the format is the one complained about, so it is checked before the
    // values.
    EXPECT_EQ(ErrorOf([&] { Text::Format(missing, noArgs); }), "Format is invalid.");
    EXPECT_EQ(ErrorOf([&] { Text::Format("{0}", noArgs); }), "Args is invalid.");
    EXPECT_EQ(ErrorOf([] { Text::Format("{0}", nullptr); }), "Args is invalid.") << "null goes to the array form";
    // Items count from 0, so {1} asks for a second value although only one was given.
    EXPECT_EQ(ErrorOf([] { Text::Format("{1}", 5); }), "Format item {1} has no value; 1 given.");
    EXPECT_EQ(ErrorOf([] { Text::Format("{0:D2}", 1.5); }), "Format code 'D2' needs an integer value.");
    for (const char* malformed : {"{", "}", "{x}", "{0", "{0,}", "a } b", "{0,-}"})
        EXPECT_NE(ErrorOf([&] { Text::Format(malformed, 1); }).find("malformed"), std::string::npos) << malformed;
}

/// A value whose text is itself formatted, so a format runs inside another one.
struct Nested {
    // Called by the outer `Format` while it is still building its own text, which makes the two
    // calls overlap on one thread.
    std::string ToString() const { return Text::Format("<{0}>", 9); }
};

TEST(TextFormat, NestedFormatsAndThreadsEachKeepTheirOwnText) {
    // By the time the inner call runs, the outer one already holds "a". With one buffer shared by
    // both, the inner "<9>" would overwrite it.
    EXPECT_EQ(Text::Format("a{0}b{1}", Nested{}, 2), "a<9>b2");

    // Sized before the threads start and not resized later: each thread writes only its own slot,
    // so no lock is needed, and the slots are read after the joins.
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // `t` is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([t, &results] {
            std::string last;
            for (int i = 0; i < 500; ++i) last = Text::Format("thread {0} item {1}", t, i);
            results[static_cast<std::size_t>(t)] = last;
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(results[static_cast<std::size_t>(t)], "thread " + std::to_string(t) + " item 499");
}

// ---- Utils conversions ---------------------------------------------------------------------

TEST(UtilsConvert, FloatRoundsToTwoDecimalsTiesToEven) {
    struct Case {
        Any value;
        float expected;
    };
    // Ties go to the even digit here, unlike in `Text::Format`: 0.125 is 12.5 hundredths and
    // becomes 0.12, not 0.13. 2.675f and 1.005 are stored slightly below their written value, so
    // they are no ties and round down. Text is trimmed before parsing, and an empty `Any` counts
    // as 0.
    const std::vector<Case> cases{
        {0.125f, 0.12f}, {0.135f, 0.14f}, {2.675f, 2.67f}, {-0.125, -0.12f}, {1.005, 1.0f},
        {3, 3.0f},       {std::string(" 1.239 "), 1.24f}, {true, 1.0f}, {Any(), 0.0f},
        {std::int64_t{-5}, -5.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Utils::Float(c.value), c.expected) << c.value.ToString();
}

TEST(UtilsConvert, IntAndLongRoundFractionsToEvenAndParseText) {
    struct Case {
        Any value;
        std::int64_t expected;
    };
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, while 2.6 is no tie and
    // becomes 3. Text may carry a sign and spaces around it.
    const std::vector<Case> cases{
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6f, 3}, {std::string("42"), 42}, {std::string(" -17 "), -17},
        {std::string("+8"), 8}, {false, 0}, {Any(), 0}, {7u, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::Int(c.value), c.expected) << c.value.ToString();
        EXPECT_EQ(Utils::Long(c.value), c.expected) << c.value.ToString();
    }
    // 9000000000 is above the 32-bit limit of 2147483647, so it is checked with `Long` only.
    EXPECT_EQ(Utils::Long(std::string("9000000000")), 9000000000LL);
}

TEST(UtilsConvert, UnconvertibleValuesGiveAClearError) {
    // Text is stricter than numbers: 2.5 is rounded, but the text "12.5" is refused. An empty text
    // is an error although an empty `Any` gives 0. 3e9 and 2^40 do not fit an int and are refused,
    // not cut off.
    const std::vector<Any> bad{std::string("12.5"), std::string("abc"), std::string(""), 3e9, std::int64_t{1} << 40,
                               std::vector<int>{1}};
    for (const Any& value : bad) {
        const std::string error = ErrorOf([&] { Utils::Int(value); });
        EXPECT_NE(error.find("cannot convert"), std::string::npos) << value.ToString();
    }
    EXPECT_NE(ErrorOf([] { Utils::Float(std::string("1,5")); }).find("to float"), std::string::npos);
    // 1e19 is beyond the largest 64-bit signed value, about 9.22e18.
    EXPECT_NE(ErrorOf([] { Utils::Long(1e19); }).find("to long"), std::string::npos);
}

TEST(UtilsConvert, UidIsThePartAfterTheLastUnderscore) {
    // Without an underscore the whole text is the id; with one at the end the id is empty. "a_b_c"
    // gives "c" because the search takes the last one.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"item_17", "17"}, {"abc", "abc"}, {"a_", ""}, {"a_b_c", "c"}, {"", ""}, {"_x", "x"}};
    for (const auto& [text, uid] : cases) EXPECT_EQ(Utils::Uid(text), uid) << text;
}

// ---- Random numbers ------------------------------------------------------------------------

TEST(UtilsRandom, IntegerRangeExcludesMaxAndFloatRangeStaysInside) {
    // A fixed seed makes each run draw the same numbers, so the check that 0 turns up cannot fail
    // by chance.
    RandomHelper::SetSeed(1234);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Utils::Random(0, 10);
        EXPECT_TRUE(v >= 0 && v < 10) << v;
        sawMin = sawMin || v == 0;
        const float f = Utils::Random(0.0f, 10.0f);
        EXPECT_TRUE(f >= 0.0f && f <= 10.0f) << f;
    }
    EXPECT_TRUE(sawMin);
    // Equal bounds return that bound, even though the integer maximum is otherwise excluded. A
    // minimum above the maximum is an error in both versions.
    EXPECT_EQ(Utils::Random(5, 5), 5);
    EXPECT_FLOAT_EQ(Utils::Random(2.5f, 2.5f), 2.5f);
    EXPECT_NE(ErrorOf([] { Utils::Random(3, 1); }), "");
    EXPECT_NE(ErrorOf([] { Utils::Random(3.0f, 1.0f); }), "");
}

TEST(UtilsRandom, RandomIdSkipsExcludedIds) {
    RandomHelper::SetSeed(99);
    const std::vector<int> excluded{1, 2};
    // The maximum 4 is excluded, so the candidates are 1, 2 and 3. With 1 and 2 ruled out only 3
    // is left, whatever the seed.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::RandomId(1, 4, excluded), 3);
    const std::vector<int> all{1, 2, 3};
    EXPECT_NE(ErrorOf([&] { Utils::RandomId(1, 4, all); }), "") << "no free id is an error, not a hang";
}

// ---- Logging -------------------------------------------------------------------------------

TEST(UtilsLog, LogForMatWritesTheFormattedTextUnderTheFrameworkTag) {
    // The active tags and the show flag are shared settings that earlier tests may have changed;
    // with logging off there would be no line to find.
    CLog::ActiveLogTag(CLog::DefaultActiveTags);
    if (!CLog::isShowLog()) CLog::SetIsShowLog(true);
    datatest::ConsoleCapture console;
    const std::vector<std::string> texts{"Arena", "3"};
    Utils::LogForMat("game {0} level {1}", texts);
    EXPECT_TRUE(console.Has(engine::LogType::Log, "[GFDefault:] </color>game Arena level 3"));
}

// ---- Code modules --------------------------------------------------------------------------

class ProbeA : public engine::Reflectable {
    ENGINE_TYPE("UtilityTestGame.ProbeA")
};
class ProbeB : public engine::Reflectable {
    ENGINE_TYPE("UtilityTestGame.Screens.ProbeB")
};
class Outsider : public engine::Reflectable {
    // The name starts with the same letters as the module but goes on without a dot. A plain
    // prefix comparison would wrongly count this type as part of "UtilityTestGame".
    ENGINE_TYPE("UtilityTestGameExtra.Outsider")
};

class AssemblyUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is shared and this runs before each test, so the same types can be
        // registered repeatedly; the exact name list below also requires that each appears once.
        auto& r = engine::TypeRegistry::Instance();
        r.Register<ProbeA>();
        r.Register<ProbeB>();
        r.Register<Outsider>();
        // Comes after registering, so that a module cached earlier without these types is not
        // handed out again.
        Utility::AssemblyUtility::ClearCache();
    }
    void TearDown() override {
        // Puts the configured name back and then drops the cached modules, so later tests look
        // theirs up afresh.
        Utility::AssemblyUtility::GameAssemblyName = m_savedName;
        Utility::AssemblyUtility::ClearCache();
    }

private:
    std::string m_savedName = Utility::AssemblyUtility::GameAssemblyName;
};

TEST_F(AssemblyUtilityTest, AModuleHoldsItsNamespaceAndIsCached) {
    auto module = Utility::AssemblyUtility::LoadAssembly("UtilityTestGame");
    ASSERT_NE(module, nullptr);
    std::vector<std::string> names;
    for (const engine::TypeInfo* type : module->types) names.push_back(type->fullName);
    // The nested `Screens` namespace belongs to the module, and `Outsider` is absent from the
    // list.
    EXPECT_EQ(names, (std::vector<std::string>{"UtilityTestGame.ProbeA", "UtilityTestGame.Screens.ProbeB"}));
    // Compares the module objects themselves, not their contents: the second lookup must return
    // the one already built.
    EXPECT_EQ(Utility::AssemblyUtility::LoadAssembly("UtilityTestGame"), module);

    Utility::AssemblyUtility::GameAssemblyName = "UtilityTestGame";
    EXPECT_EQ(Utility::AssemblyUtility::LoadGameAssembly(), module);
}

TEST_F(AssemblyUtilityTest, AnUnknownGameModuleIsReportedAndGivesNull) {
    // The same unknown name is handled in two ways: the general lookup throws, while the lookup of
    // the game module logs an error that names it and returns null, so its caller has to check for
    // null.
    EXPECT_NE(ErrorOf([] { Utility::AssemblyUtility::LoadAssembly("NoSuchModule"); }), "");
    Utility::AssemblyUtility::GameAssemblyName = "NoSuchModule";
    datatest::ConsoleCapture console;
    EXPECT_EQ(Utility::AssemblyUtility::LoadGameAssembly(), nullptr);
    EXPECT_TRUE(console.HasError("NoSuchModule"));
}

} // namespace
} // namespace GameFramework
