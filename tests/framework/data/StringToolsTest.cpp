// StringTools: regular expressions with look-around, splitting, replacing, file-name parts,
// version comparison, placeholders and character codes; tables of cases per tool.
#include "framework/data/StringTools.h"

#include "framework/kernel/GameFrameworkException.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using Strings = std::vector<std::string>;
using MaybeString = std::optional<std::string>;
using MaybeStrings = std::optional<Strings>;

// Runs the text helpers against tables of cases, where each row pairs an input with its expected
// answer and becomes a test of its own. In the tables an empty optional means that a helper has no
// answer, which is different from an empty string or an empty segment. Where two helpers must
// agree, as GetAllMatchs with GetAllMatchs2 and Split with Split2, one row is checked against
// both. Malformed patterns and version components that are not numbers must surface as
// GameFrameworkException.
TEST(StringToolsTest, PathsAndFileNames) {
    EXPECT_EQ(StringTools::ChangePathFormat(R"(C:\Games\Arena\data.bin)"), "C:/Games/Arena/data.bin");
    EXPECT_EQ(StringTools::RemoveExName("a.b.txt"), "a.b");
    EXPECT_EQ(StringTools::GetExName("a.b.txt"), "txt");
    EXPECT_EQ(&StringTools::Instance(), &StringTools::Instance());
}

struct NameCase {
    const char* name;
    std::string stem;      ///< RemoveExName
    MaybeString extension;  ///< GetExName
};

class FileNameCases : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameCases, SplitAtTheLastDot) {
    EXPECT_EQ(StringTools::RemoveExName(GetParam().name), GetParam().stem);
    EXPECT_EQ(StringTools::GetExName(GetParam().name), GetParam().extension);
}

// The two helpers treat a leading dot differently: ".bashrc" keeps its whole name as the stem and
// yet has the extension "bashrc". A trailing dot is dropped from the stem and gives no extension
// rather than an empty one.
INSTANTIATE_TEST_SUITE_P(StringToolsTest, FileNameCases,
                         ::testing::Values(NameCase{"a.b.txt", "a.b", "txt"}, NameCase{"readme", "readme", std::nullopt},
                                           NameCase{".bashrc", ".bashrc", "bashrc"}, NameCase{"dir/x.", "dir/x", std::nullopt},
                                           NameCase{"", "", std::nullopt}, NameCase{"角色.预制体", "角色", "预制体"},
                                           NameCase{"ui/主界面.ab.bytes", "ui/主界面.ab", "bytes"}));

struct MatchCase {
    const char* text;
    const char* pattern;
    // Empty when nothing matches, and also when the first match is itself empty, so the two cannot
    // be told apart here.
    MaybeString first;
    MaybeStrings all;
};

class MatchCases : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchCases, FindFirstAndAll) {
    EXPECT_EQ(StringTools::GetFirstMatch(GetParam().text, GetParam().pattern), GetParam().first);
    EXPECT_EQ(StringTools::GetAllMatchs(GetParam().text, GetParam().pattern), GetParam().all);
    EXPECT_EQ(StringTools::GetAllMatchs2(GetParam().text, GetParam().pattern), GetParam().all);
}

// For "aab" the pattern a* matches "aa", then nothing before the b and nothing at the end, hence
// two empty entries. For "abc" the pattern x* matches emptily at all four positions, yet an empty
// pattern gives no answer at all. Matching works on characters, not bytes: {2} takes two Han
// characters, and the fifth is left over. A byte that is not valid UTF-8 does not stop the search.
INSTANTIATE_TEST_SUITE_P(
    StringToolsTest, MatchCases,
    ::testing::Values(MatchCase{"hp=10;mp=25", R"(\d+)", "10", Strings{"10", "25"}},
                      MatchCase{"price: $30, tax: $5", R"((?<=\$)\d+)", "30", Strings{"30", "5"}},
                      MatchCase{"a1 b2 c3", R"([a-z](?=\d))", "a", Strings{"a", "b", "c"}},
                      MatchCase{"foobar foobaz", R"(foo(?!bar))", "foo", Strings{"foo"}},
                      MatchCase{"xay xby", R"((?<!a)y)", "y", Strings{"y"}},
                      MatchCase{"勇者和魔王", R"([\p{Han}]{2})", "勇者", Strings{"勇者", "和魔"}},
                      MatchCase{"名字：小明，年龄：12", R"((?<=：)[^，]+)", "小明", Strings{"小明", "12"}},
                      MatchCase{"abc", "x*", std::nullopt, Strings{"", "", "", ""}},  // empty first match
                      MatchCase{"aab", "a*", "aa", Strings{"aa", "", ""}},
                      MatchCase{"abc", "z", std::nullopt, std::nullopt},
                      MatchCase{"", R"(\d)", std::nullopt, std::nullopt},
                      MatchCase{"abc", "", std::nullopt, std::nullopt},
                      MatchCase{"bad \xFF byte 7", R"(\d)", "7", Strings{"7"}}));

// An unclosed group and a reversed range both fail, one through matching and one through
// splitting, so callers need to catch only one type.
TEST(StringToolsTest, InvalidPatternThrows) {
    EXPECT_THROW(StringTools::GetFirstMatch("abc", "(unclosed"), GameFrameworkException);
    EXPECT_THROW(StringTools::Split("abc", "[z-a]"), GameFrameworkException);
}

struct ReplaceCase {
    const char* text;
    const char* pattern;
    const char* replacement;
    // Empty when the text or the pattern is empty. An empty replacement is valid and deletes the
    // matches.
    MaybeString expected;
};

class ReplaceCases : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceCases, ReplaceEveryMatch) {
    EXPECT_EQ(StringTools::Replace(GetParam().text, GetParam().pattern, GetParam().replacement), GetParam().expected);
}

// In "$$$&.00" the $$ gives a dollar sign and $& the match, so 5 becomes $5.00. For the b in "ab",
// $` is the text before it, $' the text after it and $_ the whole input: a, nothing, ab. $+ is the
// last group, here b, while references to groups that do not exist stay in the result as written.
INSTANTIATE_TEST_SUITE_P(
    StringToolsTest, ReplaceCases,
    ::testing::Values(ReplaceCase{"a-b-c", "-", "/", "a/b/c"}, ReplaceCase{"a-b-c", "-", "", "abc"},
                      ReplaceCase{"John Smith", R"((\w+) (\w+))", "$2, $1", "Smith, John"},
                      ReplaceCase{"x=1", R"((?<key>\w)=(?<value>\d))", "${value}${key}", "1x"},
                      ReplaceCase{"cost 5", R"(\d)", "$$$&.00", "cost $5.00"},
                      ReplaceCase{"ab", "b", "[$`|$'|$_]", "a[a||ab]"},
                      ReplaceCase{"ab", "(a)(b)?", "$+$3$9${x}", "b$3$9${x}"},
                      ReplaceCase{"a1b2", R"((?<=[a-z])\d)", "#", "a#b#"},
                      ReplaceCase{"abc", "x*", "-", "-a-b-c-"},
                      ReplaceCase{"天气很好", "很", "非常", "天气非常好"},
                      ReplaceCase{"", "a", "b", std::nullopt}, ReplaceCase{"abc", "", "", std::nullopt}));

TEST(StringToolsTest, RemoveReturnDropsEveryLineBreak) {
    // Covers the pair, the lone carriage return, the lone line feed and the reversed pair. Nothing
    // is put in their place, so the words run together.
    EXPECT_EQ(StringTools::RemoveReturn("one\r\ntwo\rthree\nfour\n\r"), "onetwothreefour");
    EXPECT_EQ(StringTools::RemoveReturn("no breaks"), "no breaks");
    EXPECT_EQ(StringTools::RemoveReturn(""), std::nullopt);
}

struct SplitCase {
    const char* text;
    const char* pattern;
    MaybeStrings segments;
};

class SplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, SegmentsBetweenMatches) {
    EXPECT_EQ(StringTools::Split(GetParam().text, GetParam().pattern), GetParam().segments);
    EXPECT_EQ(StringTools::Split2(GetParam().text, GetParam().pattern), GetParam().segments);
}

// Zero-width matches split too. In "x1y2" the look-behind matches after each digit, the second
// time at the end of the text, which leaves a final empty segment. A run such as 22 is one match
// of \d+ and so one separator.
INSTANTIATE_TEST_SUITE_P(
    StringToolsTest, SplitCases,
    ::testing::Values(SplitCase{"a,b,,c", ",", Strings{"a", "b", "", "c"}},
                      SplitCase{",a,", ",", Strings{"", "a", ""}},
                      SplitCase{"a1b22c", R"(\d+)", Strings{"a", "b", "c"}},
                      SplitCase{"abc", "x", Strings{"abc"}},
                      SplitCase{"ab", "x*", Strings{"", "a", "b", ""}},
                      SplitCase{"a.b|c", R"([.|])", Strings{"a", "b", "c"}},
                      SplitCase{"x1y2", R"((?<=\d))", Strings{"x1", "y2", ""}},
                      SplitCase{"苹果、香蕉、梨", "、", Strings{"苹果", "香蕉", "梨"}},
                      SplitCase{"", ",", std::nullopt}, SplitCase{"a", "", std::nullopt}));

struct SplitStrCase {
    const char* text;
    // One whole code point, so a full-width comma works as a separator. It is taken literally: '.'
    // splits only at dots and is not a pattern.
    char32_t separator;
    MaybeStrings segments;
};

class SplitStrCases : public ::testing::TestWithParam<SplitStrCase> {};

TEST_P(SplitStrCases, KeepEmptySegments) {
    EXPECT_EQ(StringTools::SplitStr(GetParam().text, GetParam().separator), GetParam().segments);
}

// There is one segment more than there are separators: "|a||" has three bars and gives four
// segments, three of them empty.
INSTANTIATE_TEST_SUITE_P(
    StringToolsTest, SplitStrCases,
    ::testing::Values(SplitStrCase{"Idle|Run|Attack", U'|', Strings{"Idle", "Run", "Attack"}},
                      SplitStrCase{"|a||", U'|', Strings{"", "a", "", ""}}, SplitStrCase{"abc", U',', Strings{"abc"}},
                      SplitStrCase{"走，跑，跳", U'，', Strings{"走", "跑", "跳"}},
                      SplitStrCase{"a.b", U'.', Strings{"a", "b"}}, SplitStrCase{"", U',', std::nullopt}));

struct CutCase {
    const char* text;
    char32_t ch;
    // Counts occurrences from zero.
    int n;
    std::string expected;
};

class SubstringIndexOfCases : public ::testing::TestWithParam<CutCase> {};

TEST_P(SubstringIndexOfCases, CutBeforeTheOccurrence) {
    EXPECT_EQ(StringTools::SubstringIndexOf(GetParam().text, GetParam().ch, GetParam().n), GetParam().expected);
}

// When n goes past the last occurrence the cut is made at the last one, so 5 on "a/b/c" gives
// "a/b". A negative n or a missing character returns the whole text.
INSTANTIATE_TEST_SUITE_P(StringToolsTest, SubstringIndexOfCases,
                         ::testing::Values(CutCase{"a/b/c", U'/', 0, "a"}, CutCase{"a/b/c", U'/', 1, "a/b"},
                                           CutCase{"a/b/c", U'/', 5, "a/b"}, CutCase{"a/b/c", U'/', -1, "a/b/c"},
                                           CutCase{"abc", U'/', 0, "abc"}, CutCase{"/x", U'/', 0, ""},
                                           CutCase{"", U'/', 0, ""}, CutCase{"一·二·三", U'·', 1, "一·二"}));

struct VersionCase {
    const char* offered;
    const char* installed;
    bool update;
};

class VersionCases : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionCases, CompareComponentByComponent) {
    EXPECT_EQ(StringTools::isNeedUpdata(GetParam().offered, GetParam().installed), GetParam().update)
        << GetParam().offered << " vs " << GetParam().installed;
}

// Components compare as numbers: 10 beats 9, and 1.3 is older than 1.10, where a text comparison
// would say the opposite. Missing components count as zero, so 1.2 equals 1.2.0. An empty
// installed version asks for an update whatever is offered, even when the offer is empty too.
INSTANTIATE_TEST_SUITE_P(
    StringToolsTest, VersionCases,
    ::testing::Values(VersionCase{"1.2.10", "1.2.9", true}, VersionCase{"1.2", "1.2.0", false},
                      VersionCase{"1.3", "1.10", false}, VersionCase{"1.2.1", "1.2", true},
                      VersionCase{"2", "1.99.99", true}, VersionCase{"1.0.0", "1.0.0", false},
                      VersionCase{"1.0", "", true}, VersionCase{"", "", true}, VersionCase{"-1", "0", false},
                      VersionCase{" 3", "+2", true}));

// The empty component in "1..2" is not read as zero. An empty offer throws here because a version
// is installed, and 9999999999 is beyond the 32-bit integer range.
TEST(StringToolsTest, VersionWithAComponentThatIsNoNumberThrows) {
    EXPECT_THROW(StringTools::isNeedUpdata("1.x", "1.0"), GameFrameworkException);
    EXPECT_THROW(StringTools::isNeedUpdata("1..2", "1.0.2"), GameFrameworkException);
    EXPECT_THROW(StringTools::isNeedUpdata("", "1.0"), GameFrameworkException);
    EXPECT_THROW(StringTools::isNeedUpdata("9999999999", "1"), GameFrameworkException);
}

struct FormatCase {
    const char* text;
    ObjectArray values;
    std::string expected;
};

class FormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, FillNumberedPlaceholders) {
    EXPECT_EQ(StringTools::Format(GetParam().text, GetParam().values), GetParam().expected);
}

// A placeholder without a value stays as written, and so does one with spaces or letters inside
// the braces. "{1}" on its own also stays although two values are given, whereas "{0}-{1}" fills
// both. True is written with a capital, and null becomes empty text.
INSTANTIATE_TEST_SUITE_P(
    StringToolsTest, FormatCases,
    ::testing::Values(FormatCase{"{0}-{1}", {Any("x"), Any("y")}, "x-y"}, FormatCase{"{1}", {Any("x"), Any("y")}, "{1}"},
                      FormatCase{"{0}{0}", {Any("x")}, "xx"}, FormatCase{"{0} {1} {2}", {Any("a")}, "a {1} {2}"},
                      FormatCase{"hp {0}/{1}", {Any(7), Any(2.5)}, "hp 7/2.5"},
                      FormatCase{"{0} is {1}", {Any(true), Any(nullptr)}, "True is "},
                      FormatCase{"no holes", {Any("x")}, "no holes"}, FormatCase{"", {}, ""},
                      FormatCase{"{ 0 }{x}", {Any("v")}, "{ 0 }{x}"},
                      FormatCase{"第{0}关，得分{1}", {Any(3), Any("九十")}, "第3关，得分九十"}));

struct NumberCase {
    const char* text;
    bool number;
};

class IsNumberCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IsNumberCases, AcceptOnlyPlainDecimals) {
    EXPECT_EQ(StringTools::IsNumber(GetParam().text), GetParam().number) << GetParam().text;
}

// A digit is needed before the decimal point but not after it: "3." passes and ".5" does not.
// Full-width digits are refused, as are a plus sign, exponents and leading spaces.
INSTANTIATE_TEST_SUITE_P(StringToolsTest, IsNumberCases,
                         ::testing::Values(NumberCase{"-12", true}, NumberCase{"3.", true}, NumberCase{"3.25", true},
                                           NumberCase{"0", true}, NumberCase{"+1", false}, NumberCase{".5", false},
                                           NumberCase{"1e3", false}, NumberCase{"", false}, NumberCase{"-", false},
                                           NumberCase{"1.2.3", false}, NumberCase{"１２", false},
                                           NumberCase{" 1", false}));

TEST(StringToolsTest, CharacterCodesAreUtf16Units) {
    EXPECT_EQ(StringTools::String2Unicode("A"), 65u);
    EXPECT_EQ(StringTools::String2Unicode("中"), 0x4E2Du);
    // Each further unit weighs 65536 times more, so "AB" gives 65 + 66 * 65536 = 4325441.
    EXPECT_EQ(StringTools::String2Unicode("AB"), 65u + 66u * 65536u);
    EXPECT_EQ(StringTools::String2Unicode(""), 0u);
    // A character beyond U+FFFF is two UTF-16 units, read low unit first.
    EXPECT_EQ(StringTools::String2Unicode("\xF0\x9F\x98\x80"), 0xD83Du + 0xDE00ull * 65536u);

    EXPECT_EQ(StringTools::String2Unicodes("a中文"), (std::vector<std::uint64_t>{97, 0x4E2D, 0x6587}));
    EXPECT_EQ(StringTools::String2Unicodes("\xF0\x9F\x98\x80"), (std::vector<std::uint64_t>{0xD83D, 0xDE00}));
    // A byte that is not valid UTF-8 is read as U+FFFD, the Unicode replacement character, and
    // does not throw.
    EXPECT_EQ(StringTools::String2Unicodes("\xFF"), (std::vector<std::uint64_t>{0xFFFD}));
    EXPECT_TRUE(StringTools::String2Unicodes("").empty());
}

} // namespace
} // namespace GameFramework
