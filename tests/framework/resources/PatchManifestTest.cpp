/*
 * Checks how PatchManifest turns an index text into a header and elements kept by bundle name, and
 * how it answers lookups afterwards. Two parameterized tables hold texts with their expected
 * results: one for input that parses and one for malformed input, where the error lines written
 * during the parse are counted as well. Both reduce a manifest to a list of strings through
 * Describe, so one comparison covers count, order and fields. The remaining tests cover rejected
 * or empty texts, name and digest lookups, version comparison and the way back from an element to
 * its line.
 */
#include "framework/resources/PatchManifest.h"
#include "tests/framework/resources/ResourcesTestSupport.h"

#include <optional>

using namespace GameFramework;
using resourcestest::LineCapture;
using resourcestest::ResourcesTest;

namespace {

class PatchManifestTest : public ResourcesTest {};

/// One index text and what its parse must give.
struct ParseCase {
    const char* label;
    const char* text;
    int resourceVersion;
    const char* versionData;
    bool isEncrypAB;
    // Unset when the header has three fields. A fourth field sets it and turns isEncrypAB on with
    // it.
    std::optional<std::string> seed;
    /// Expected elements as "name:file:md5:size:version", in key order.
    std::vector<std::string> elements;
};

// Keeps the iteration order of DicPatchInfo, so the expected lists also pin down key order. The
// ":enc" suffix appears only when the element's own flag is set, so an expected string without it
// asserts that the flag is off, even under a header with a seed.
std::vector<std::string> Describe(const PatchManifest& manifest) {
    std::vector<std::string> out;
    for (const auto& [name, e] : manifest.DicPatchInfo())
        out.push_back(name + ":" + e.ObfuscatorName + ":" + e.MD5 + ":" + std::to_string(e.Size) + ":" +
                      std::to_string(e.Version) + (e.IsEncrypAB ? ":enc" : ""));
    return out;
}

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

class PatchManifestParse : public ResourcesTest, public ::testing::WithParamInterface<ParseCase> {};

// An element's version comes from its fifth field only when the line has exactly five fields. With
// header version 3, "b|f|m|9|7|extra" has six and gets 3, while a line ending in "120|7" gets 7. A
// line of three fields is dropped. LargeSize uses 2^64 - 1, the largest value an unsigned 64-bit
// size can hold.
const ParseCase kParseCases[] = {
    {"ThreeFieldHeaderIsPlain", "3|v1.0|x\nui/a.pakx|f1|m1|120", 3, "v1.0", false, std::nullopt,
     {"ui/a.pakx:f1:m1:120:3"}},
    {"SeedAndFiveFields", "3|v1.0|x|S\nui/a.pakx|f1|m1|120|7", 3, "v1.0", true, "S", {"ui/a.pakx:f1:m1:120:7"}},
    {"SixFieldsTakeHeaderVersion", "3|v|x\nb|f|m|9|7|extra", 3, "v", false, std::nullopt, {"b:f:m:9:3"}},
    {"EmptySeedStillEnciphered", "5|v|x|\nb|f|m|1", 5, "v", true, "", {"b:f:m:1:5"}},
    {"FieldsAfterSeedIgnored", "5|v|x|seed|more|more\nb|f|m|1", 5, "v", true, "seed", {"b:f:m:1:5"}},
    {"EmptyLinesAndFinalFeedAddNothing", "2|v|x\n\na|f|m|1\n\nb|g|n|2|4\n", 2, "v", false, std::nullopt,
     {"a:f:m:1:2", "b:g:n:2:4"}},
    {"ThreeFieldLineSkipped", "2|v|x\na|f|m\nb|g|n|2", 2, "v", false, std::nullopt, {"b:g:n:2:2"}},
    {"NothingTrimmed", "2|v |x\n a|f |m|3", 2, "v ", false, std::nullopt, {" a:f :m:3:2"}},
    {"LargeSize", "1|v|x\nbig|f|m|18446744073709551615", 1, "v", false, std::nullopt,
     {"big:f:m:18446744073709551615:1"}},
    {"HeaderOnly", "9|v|x", 9, "v", false, std::nullopt, {}},
};

// The label becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PatchManifestParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_P(PatchManifestParse, GivesHeaderAndElements) {
    const ParseCase& c = GetParam();
    const PatchManifest manifest(c.text);
    EXPECT_EQ(manifest.ResourceVersion, c.resourceVersion);
    EXPECT_EQ(manifest.ResourceVersionData, c.versionData);
    EXPECT_EQ(manifest.IsEncrypAB, c.isEncrypAB);
    EXPECT_EQ(manifest.RandomSeed(), c.seed);
    EXPECT_EQ(Describe(manifest), c.elements);
}

/// Malformed input: what survives, and how many error lines are written.
struct BadCase {
    const char* label;
    const char* text;
    std::vector<std::string> elements;
    int errors;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }

class PatchManifestBadInput : public ResourcesTest, public ::testing::WithParamInterface<BadCase> {};

// A bad element line costs one error and only itself: in SizeNotANumber "12a" is refused and "b"
// is still read. A bad header costs one error in total and the lines below it add nothing.
// SizeOverflows is one past the largest 64-bit value, so it must be refused and not wrap to 0.
const BadCase kBadCases[] = {
    {"SizeNotANumber", "1|v|x\na|f|m|12a\nb|g|n|2", {"b:g:n:2:1"}, 1},
    {"NegativeSize", "1|v|x\na|f|m|-1\nb|g|n|2", {"b:g:n:2:1"}, 1},
    {"SizeOverflows", "1|v|x\na|f|m|18446744073709551616", {}, 1},
    {"VersionNotANumber", "1|v|x\na|f|m|1|seven\nb|g|n|2", {"b:g:n:2:1"}, 1},
    {"CarriageReturnInSize", "1|v|x\r\na|f|m|1\r\nb|g|n|2", {"b:g:n:2:1"}, 1},
    {"CorruptBinaryLine", "1|v|x\n\x01\xff|\x80|\xfe|\x02\x03|\nb|g|n|2", {"b:g:n:2:1"}, 1},
    {"EmptyBundleName", "1|v|x\n|f|m|1", {}, 1},
    {"NameListedTwiceKeepsFirst", "1|v|x\na|f|m|1\na|g|n|2", {"a:f:m:1:1"}, 1},
    {"HeaderVersionNotANumber", "v1|v|x\na|f|m|1", {}, 1},
    {"HeaderOfOneField", "3\na|f|m|1", {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, PatchManifestBadInput, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_P(PatchManifestBadInput, LogsAndSkips) {
    const BadCase& c = GetParam();
    // Must exist before the manifest, because the errors are written during construction.
    LineCapture capture;
    const PatchManifest manifest(c.text);
    EXPECT_EQ(Describe(manifest), c.elements);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "ABFiles.txt"), c.errors);
}

TEST_F(PatchManifestTest, RejectedHeaderLeavesIndexEmpty) {
    // The header has a seed field, so this also shows that a bad version number keeps the seed and
    // the flag from being set.
    const PatchManifest manifest("x|v|x|seed\na|f|m|1");
    EXPECT_EQ(manifest.ResourceVersion, 0);
    EXPECT_FALSE(manifest.IsEncrypAB);
    EXPECT_FALSE(manifest.RandomSeed().has_value());
    EXPECT_TRUE(manifest.DicPatchInfo().empty());
}

TEST_F(PatchManifestTest, EmptyTextLogsAndGivesEmptyIndex) {
    LineCapture capture;
    const PatchManifest manifest("");
    EXPECT_EQ(capture.Count("清单文件为空"), 1);
    EXPECT_EQ(manifest.ResourceVersion, 0);
    EXPECT_FALSE(manifest.IsEncrypAB);
    EXPECT_FALSE(manifest.RandomSeed().has_value());
    EXPECT_TRUE(manifest.DicPatchInfo().empty());
    EXPECT_FALSE(manifest.ContainsByBundleName(""));
}

TEST_F(PatchManifestTest, LookupsByNameAndDigest) {
    const PatchManifest manifest("4|v|x\nui/a.pakx|f1|abc|10|6");
    PatchElement found;
    ASSERT_TRUE(manifest.TryGetValue("ui/a.pakx", found));
    EXPECT_EQ(found.ObfuscatorName, "f1");
    EXPECT_FALSE(manifest.TryGetValue("UI/A.pakx", found));  // ordinal: case matters
    EXPECT_TRUE(manifest.ContainsByBundleName("ui/a.pakx"));
    EXPECT_FALSE(manifest.ContainsByBundleName("ui/a"));

    // A digest match needs both the name and the MD5 of the same entry. "ABC" fails against "abc"
    // because case counts, and the right digest under an unknown name fails too.
    PatchElement other = found;
    EXPECT_TRUE(manifest.ContainsByMD5(other));
    other.MD5 = "ABC";
    EXPECT_FALSE(manifest.ContainsByMD5(other));
    other.EName = "missing";
    other.MD5 = "abc";
    EXPECT_FALSE(manifest.ContainsByMD5(other));
}

struct VerCase {
    const char* name;
    int version;
    int expected;
};

TEST_F(PatchManifestTest, CheckVerComparesWithThisIndex) {
    const PatchManifest manifest("4|v|x\na|f|m|1|6");
    // The index holds "a" at version 6. An unlisted name or a higher version gives 1, an equal
    // version 0 and a lower one 2.
    const VerCase cases[] = {{"missing", 6, 1}, {"a", 7, 1}, {"a", 6, 0}, {"a", 5, 2}};
    for (const VerCase& c : cases) {
        PatchElement element;
        element.EName = c.name;
        element.Version = c.version;
        EXPECT_EQ(manifest.CheckVer(element), c.expected) << c.name << " v" << c.version;
    }
}

TEST_F(PatchManifestTest, FileStringParsesBackToTheSameElement) {
    // The size is 2^32, which a 32-bit field would lose, and the version is negative. As the line
    // has five fields, -2 must win over the header's version 1.
    PatchElement element{"ui/a.pakx", "0f3a", "d41d8cd98f00b204e9800998ecf8427e", 4294967296ULL, -2, false};
    const std::string line = element.GetFileString();
    EXPECT_EQ(line, "ui/a.pakx|0f3a|d41d8cd98f00b204e9800998ecf8427e|4294967296|-2");
    const PatchManifest manifest("1|v|x\n" + line);
    PatchElement back;
    ASSERT_TRUE(manifest.TryGetValue("ui/a.pakx", back));
    EXPECT_EQ(back.GetFileString(), line);
}

} // namespace
