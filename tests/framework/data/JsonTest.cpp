// The framework JSON reader and writer: the lenient dialect case by case, failures with their
// place, nesting limits, escapes, number texts and the JsonData node API.
#include "framework/data/DataType.h"
#include "framework/data/Json.h"
#include "framework/data/JsonException.h"
#include "framework/data/JsonHelper.h"
#include "framework/data/JsonReader.h"
#include "tests/support/CaseText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

TEST(JsonTest, ReadsNodesAndWritesThemBack) {
    JsonDataPtr root = Json::ToObject(R"({"a":1,"b":"x","c":true,"d":null,"e":[1,2]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Type(), DataType::OBJECT);
    // "d" is listed even though its value is null and Get("d") returns no node. The name list is
    // what lets the writer put "d":null back in its place.
    EXPECT_EQ(*root->GetKeys(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(root->Get("a")->Type(), DataType::NUMBER);
    // Numbers are held as double, also when the text shows a whole number.
    EXPECT_EQ(std::get<double>(root->Get("a")->Value()), 1.0);
    EXPECT_EQ(root->Get("b")->ToString(), "x");
    EXPECT_TRUE(root->Get("c")->ToBool());
    EXPECT_EQ(root->Get("d"), nullptr);
    EXPECT_EQ(root->Get("e")->Count(), 2);
    EXPECT_EQ(root->Get("e")->Get(1)->ToInt(), 2);
    EXPECT_EQ(Json::ToJson(root), R"({"a":1,"b":"x","c":true,"d":null,"e":[1,2]})");
}

struct ReadCase {
    const char* name;
    std::string text;
    // Comparing the text written back checks kinds, order and values of the whole tree at once.
    std::string written;  ///< the node tree written back
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class JsonReadCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadCases, ReadsIntoTheExpectedTree) {
    const JsonReadResult result = Json::Read(GetParam().text);
    ASSERT_NE(result.root, nullptr) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(Json::ToJson(result.root), GetParam().written);
}

// A few rules are easy to break. A line break takes a following space with it even inside a
// string, so "x\n y" reads as xy. An empty name ends the object, and what follows is dropped
// without an error. A brace where a bracket is due closes the array, and member b after it is
// lost. A boolean is true only for the full word in any case, so tru and t read as false. A tab is
// trimmed before a number.
INSTANTIATE_TEST_SUITE_P(
    Dialect, JsonReadCases,
    ::testing::Values(
        ReadCase{"EmptyObject", "{}", "{}"}, ReadCase{"EmptyArray", "[]", "[]"},
        ReadCase{"UnquotedName", "{a:1}", R"({"a":1})"},
        ReadCase{"NameTrimmed", R"({ " a " : 1 })", R"({"a":1})"},
        ReadCase{"BracesDroppedFromNames", R"({{"a":1}})", R"({"a":1})"},
        ReadCase{"NullElementsDropped", "[1,null,3]", "[1,3]"},
        ReadCase{"NullMemberListed", R"({"a":null,"b":nil})", R"({"a":null,"b":null})"},
        ReadCase{"MissingValueBeforeClose", R"({"a":})", R"({"a":null})"},
        ReadCase{"LaterDuplicateReplacesInPlace", R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        ReadCase{"Numbers", "[0.5,-0,1e20,1E-5,-2.5e+3,+5,.5,5.,0.0001,1e15,123456789012345]",
                 "[0.5,-0,1E+20,1E-05,-2500,5,0.5,5,0.0001,1E+15,123456789012345]"},
        ReadCase{"BigIntegersBecomeDoubles", "[9007199254740993,123456789012345678,-2147483648]",
                 "[9007199254740992,1.2345678901234568E+17,-2147483648]"},
        ReadCase{"OutOfRangeNumbers", "[1e400,-1e400,1e-400,Infinity]", "[Infinity,-Infinity,0,Infinity]"},
        ReadCase{"BooleanSpellings", "[TRUE,True,tru,t,false,F,fals]", "[true,true,false,false,false,false,false]"},
        ReadCase{"SpacesAndLineBreaks", "{\r\n  \"a\" : 1 ,\n \"b\":[ 1 , 2 ]\r\n,\r\"c\" : \"x\"\n}",
                 R"({"a":1,"b":[1,2],"c":"x"})"},
        ReadCase{"TabBeforeNumberIsTrimmed", "{\"a\":\t7}", R"({"a":7})"},
        ReadCase{"Nesting", R"({"a":{"b":{"c":[[1],[2,[3]],{"d":[]}]}}})",
                 R"({"a":{"b":{"c":[[1],[2,[3]],{"d":[]}]}}})"},
        ReadCase{"UnterminatedObject", R"({"a":1)", R"({"a":1})"},
        ReadCase{"UnterminatedString", R"({"a":"xy)", R"({"a":"xy"})"},
        ReadCase{"UnterminatedArray", "[1,[2", "[1,[2]]"},
        ReadCase{"EmptyNameEndsObject", R"({"a":1,:2,"b":3})", R"({"a":1})"},
        ReadCase{"TextAfterRootIgnored", R"({"a":1} trailing {"b":2})", R"({"a":1})"},
        ReadCase{"StrayBraceClosesArray", R"({"a":[1},"b":2})", R"({"a":[1]})"},
        ReadCase{"Escapes", R"({"s":"q\"b\\s\/n\nt\tr\rf\fb\bu\u00e9\ud83d\ude00\u0001"})",
                 "{\"s\":\"q\\\"b\\\\s/n\\nt\\tr\\rf\\fb\\bu\xC3\xA9\xF0\x9F\x98\x80\\u0001\"}"},
        ReadCase{"EscapesInNames", R"({"a\"b":1,"\u00e9\x":2})", R"({"a\"b":1,"é\\x":2})"},
        ReadCase{"UnknownEscapesKeepTheBackslash", R"({"p":"C:\dir\x\u12"})", R"({"p":"C:\\dir\\x\\u12"})"},
        ReadCase{"CjkText", "{\"名前\":\"勇者，冒险\",\"列表\":[\"一\",\"二\"]}",
                 "{\"名前\":\"勇者，冒险\",\"列表\":[\"一\",\"二\"]}"},
        ReadCase{"LineBreakFollowedBySpaceGoesWithIt", "{\"a\":\"x\n y\"}", R"({"a":"xy"})"},
        ReadCase{"QuotedNamesWithSpacesOrATabBeforeTheColon", "{\"a\"   :1,\" b c \":2,\"d\"\t:3}",
                 R"({"a":1,"b c":2,"d":3})"},
        ReadCase{"IntegersAroundNineDigits", "[123456789,-123456789,1234567890,-0,007,-2147483648,+12]",
                 "[123456789,-123456789,1234567890,-0,7,-2147483648,12]"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailCase {
    const char* name;
    // The long inputs are described by a count and a character and are built by Make() inside the
    // test, so megabytes of text need not sit in the parameter list.
    testsupport::CaseText text;
    std::string reason;  ///< part of the error text
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class JsonFailCases : public ::testing::TestWithParam<FailCase> {};

TEST_P(JsonFailCases, GiveNullWithAReason) {
    const std::string text = GetParam().text.Make();
    EXPECT_EQ(Json::ToObject(text), nullptr);
    // Read reports the same failure as ToObject, but with the reason and the place, where ToObject
    // returns just null.
    const JsonReadResult result = Json::Read(text);
    EXPECT_EQ(result.root, nullptr);
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

// In the last case the 256 braces at offsets 0 to 255 are accepted and the next one, at offset
// 256, exceeds the limit; columns count from 1, hence column 257. Stopping there keeps the ten
// megabytes behind it from being descended into. A tab before a string or a boolean is an error,
// although the same tab before a number is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Dialect, JsonFailCases,
    ::testing::Values(FailCase{"Empty", "", "empty"}, FailCase{"OnlySpaces", "   ", "does not start with"},
                      FailCase{"BareNumber", "42", "does not start with"},
                      FailCase{"QuotedString", R"("x")", "does not start with"},
                      FailCase{"BareWord", "null", "does not start with"},
                      FailCase{"TabBeforeString", "{\"a\":\t\"x\"}", "is not a value"},
                      FailCase{"TabBeforeBoolean", "{\"a\":\ttrue}", "is not a value"},
                      FailCase{"Word", R"({"a":abc})", "'abc' is not a value"},
                      FailCase{"TwoPoints", R"({"a":1.2.3})", "'1.2.3' is not a value"},
                      FailCase{"DanglingExponent", "[1,2,3e]", "'3e' is not a value"},
                      FailCase{"HexNumber", "[0x10]", "is not a value"},
                      FailCase{"NaNText", "[-nan]", "is not a value"},
                      FailCase{"MissingValueAtEnd", R"({"a":)", "a value is missing"},
                      FailCase{"NameWithoutValue", R"({"a"})", "a value is missing"},
                      FailCase{"LoneHighSurrogate", R"({"a":"\ud800"})", "unpaired surrogate"},
                      FailCase{"LoneLowSurrogate", R"(["\udc00x"])", "unpaired surrogate"},
                      FailCase{"TooDeepArrays", {"", 300, '['}, "nesting deeper than 256 levels"},
                      FailCase{"VeryDeepArrays", {"", 200000, '['}, "nesting deeper than 256 levels"},
                      FailCase{"TenMegabytesOfOpenObjects", {"", 10 << 20, '{'},
                               "nesting deeper than 256 levels at line 1, column 257 (offset 256)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTest, FailurePlaceRefersToTheTextAsGiven) {
    const std::string text = "{\n\"a\":\n abc}";  // the reader drops "\n " and then '\n'
    const JsonReadResult result = Json::Read(text);
    EXPECT_EQ(result.root, nullptr);
    // Once the breaks are removed the word abc starts at index 5 of {"a":abc}, but in the given
    // text it is the character at offset 8, the second one of the third line. The reader has to
    // translate the place back.
    EXPECT_EQ(result.offset, 8u);
    EXPECT_NE(result.error.find("line 3, column 2 (offset 8)"), std::string::npos) << result.error;
}

// All openings come first, then all closings. With "{\"a\":" the innermost object has a name and
// no value, which the dialect reads as null, so the text remains valid.
std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonTest, NestingUpToTheLimitReads) {
    // The limit itself is still allowed and one level more is refused. The last line alternates
    // objects and arrays, so both kinds have to count towards the same depth.
    EXPECT_NE(Json::ToObject(Nested(JsonReader::MaxDepth, "[", "]")), nullptr);
    EXPECT_NE(Json::ToObject(Nested(JsonReader::MaxDepth, "{\"a\":", "}")), nullptr);
    EXPECT_EQ(Json::ToObject(Nested(JsonReader::MaxDepth + 1, "{\"a\":", "}")), nullptr);
    EXPECT_EQ(Json::ToObject(Nested(100000, "{\"a\":[", "]}")), nullptr);
}

/// The line-break rule spelled out as its four passes: "\r " pairs, then "\n " pairs, then
/// every remaining '\r', then every remaining '\n'.
std::string RemoveBreaksByPasses(std::string text) {
    // Applies one pass to the complete text and replaces it with the result, so the next pass sees
    // pairs that this one has brought together.
    auto pass = [&text](char breakChar, bool withSpace) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == breakChar && (!withSpace || (i + 1 < text.size() && text[i + 1] == ' '))) {
                // Steps over the space; the loop's own increment then steps over the break
                // character.
                if (withSpace) ++i;
                continue;
            }
            out += text[i];
        }
        text = out;
    };
    // The order of the passes matters. In a text of '\n', '\r' and two spaces, the first pass
    // removes '\r' with one space, which puts '\n' next to the other space, and the second pass
    // removes that pair too. A single scan from the left would leave a space behind.
    pass('\r', true);
    pass('\n', true);
    pass('\r', false);
    pass('\n', false);
    return text;
}

TEST(JsonTest, LineBreakRemovalFollowsItsFourPasses) {
    // Every text of up to seven characters over the characters that matter.
    const std::string alphabet = "\r\n a";
    std::vector<std::string> texts{""};
    for (std::size_t length = 1; length <= 7; ++length) {
        // New texts are collected apart, because appending to the vector being iterated would
        // invalidate the loop's iterators.
        std::vector<std::string> longer;
        for (const auto& t : texts)
            if (t.size() == length - 1)
                for (char c : alphabet) longer.push_back(t + c);
        // After seven rounds the list holds every text of zero to seven characters: 1 + 4 + 16 and
        // so on up to 16384, 21845 in all.
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    // Stops at the first difference, and PrintToString shows the line breaks as escapes, which
    // would be invisible in plain output.
    for (const auto& text : texts) ASSERT_EQ(JsonReader::RemoveLineBreaks(text), RemoveBreaksByPasses(text)) << testing::PrintToString(text);
}

TEST(JsonTest, PrettyPrintedTablesReadAsTheirOneLineForm) {
    const std::string oneLine = R"({"Datas":[{"id":1,"name":"Hero 角色","skins":[{"datas":[101,102]}],"ok":true},{"id":2,"name":"a\"b","v":-1.5e-3}]})";
    const std::string pretty = "{\r\n  \"Datas\": [\r\n    {\"id\": 1, \"name\": \"Hero 角色\",\n     \"skins\": [{\"datas\": [101, 102]}], \"ok\": true},\n"
                               "    {\"id\": 2, \"name\": \"a\\\"b\", \"v\": -1.5e-3}\n  ]\n}\n";
    const JsonDataPtr a = Json::ToObject(oneLine);
    const JsonDataPtr b = Json::ToObject(pretty);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Json::ToJson(a), Json::ToJson(b));
    // Each index step returns a node pointer, hence the dereference before the next one. The list
    // index counts from zero, so this is the second entry.
    EXPECT_EQ((*(*(*b)["Datas"])[1])["name"]->ToString(), "a\"b");
    EXPECT_EQ(*(*(*b)["Datas"])[0]->GetKeys(), (std::vector<std::string>{"id", "name", "skins", "ok"}));
}

TEST(JsonTest, HelperTakesCharactersSkippingLineBreaks) {
    // The helper skips break characters but keeps the space after them, unlike RemoveLineBreaks,
    // which would turn this text into "ab".
    JsonHelper reader = JsonHelper::GetJsonData("a\r\n b");
    EXPECT_EQ(reader.Current(), "");
    EXPECT_EQ(reader.NextChar(), "a");
    EXPECT_EQ(reader.NextChar(), " ");
    EXPECT_EQ(reader.NextChar(), "b");
    // An empty string marks the end, the same answer Current() gives before the first character is
    // taken.
    EXPECT_EQ(reader.NextChar(), "");
    EXPECT_TRUE(reader.AtEnd());

    JsonHelper spaced = JsonHelper::GetJsonData(" \r\n\t x");
    // Spaces and line breaks are passed over, but a tab is returned as a significant character, so
    // callers have to deal with it themselves.
    EXPECT_EQ(spaced.NextSignificantChar(), "\t");
    EXPECT_EQ(spaced.NextSignificantChar(), "x");
}

struct WriteCase {
    const char* name;
    // Filled by calling Json::ToJson while the case list is built, not inside the test body.
    std::string written;
    std::string expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class JsonWriteCases : public ::testing::TestWithParam<WriteCase> {};

TEST_P(JsonWriteCases, WritesCompactText) { EXPECT_EQ(GetParam().written, GetParam().expected); }

// An int64 is written digit for digit, so 9007199254740993 stays exact here although reading it
// into a node rounds it. Large magnitudes change to the exponent form: 1e7f becomes 1E+07, while
// 12345678.0f needs all its digits and stays plain. A type of kind "other" gives empty text on its
// own but null inside a list, so the element keeps its place.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonWriteCases,
    ::testing::Values(
        WriteCase{"Int", Json::ToJson(3), "3"}, WriteCase{"NegativeInt", Json::ToJson(-2147483647 - 1), "-2147483648"},
        WriteCase{"Int64", Json::ToJson(std::int64_t{9007199254740993}), "9007199254740993"},
        WriteCase{"FloatShortest", Json::ToJson(0.1f), "0.1"}, WriteCase{"DoubleShortest", Json::ToJson(0.1), "0.1"},
        WriteCase{"FloatHalf", Json::ToJson(0.5f), "0.5"}, WriteCase{"DoubleWhole", Json::ToJson(3.0), "3"},
        WriteCase{"NegativeZero", Json::ToJson(-0.0), "-0"}, WriteCase{"Huge", Json::ToJson(1e20), "1E+20"},
        WriteCase{"Tiny", Json::ToJson(1.5e-5), "1.5E-05"}, WriteCase{"FloatLarge", Json::ToJson(1e7f), "1E+07"},
        WriteCase{"FloatDigits", Json::ToJson(12345678.0f), "12345678"},
        WriteCase{"NotFinite", Json::ToJson(std::vector<double>{INFINITY, -INFINITY, NAN}), "[Infinity,-Infinity,NaN]"},
        WriteCase{"Bool", Json::ToJson(true), "true"},
        WriteCase{"StringEscapes", Json::ToJson(std::string("a\"b\\c\n\t\x01/é")), "\"a\\\"b\\\\c\\n\\t\\u0001/é\""},
        WriteCase{"Literal", Json::ToJson("hi"), "\"hi\""},
        WriteCase{"List", Json::ToJson(std::vector<int>{1, 2}), "[1,2]"},
        WriteCase{"EmptyList", Json::ToJson(std::vector<std::string>{}), "[]"},
        WriteCase{"TextKeys", Json::ToJson(std::map<std::string, int>{{"a", 1}, {"b\"", 2}}), R"({"a":1,"b\"":2})"},
        WriteCase{"NumberKeys", Json::ToJson(std::map<int, std::string>{{2, "x"}, {-1, "y"}}), R"({-1:"y",2:"x"})"},
        WriteCase{"OtherIsEmpty", Json::ToJson(7u), ""},
        WriteCase{"OtherInsideIsNull", Json::ToJson(std::vector<unsigned>{1u}), "[null]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTest, WrittenTextReadsBackEqual) {
    using Table = std::map<std::string, std::vector<std::string>>;
    // The last text is built with an explicit length of 5, because a constructor taking only the
    // literal would stop at the embedded zero character.
    const Table value{{"quotes", {"say \"hi\"", "back\\slash", "tab\tand\nline\r\n", ""}},
                      {"unicode", {"勇者", "\xF0\x9F\x98\x80", std::string("nul\0x", 5)}}};
    const std::string text = Json::ToJson(value);
    EXPECT_EQ(Json::ToObject<Table>(text), value) << text;

    // The extremes check that the shortest text of a double reads back to the identical value. The
    // negative zero compares equal to 0, so its sign is not covered here but by the written "-0"
    // in the cases above.
    const std::vector<double> numbers{0.1, -0.0, 1e-300, 1.7976931348623157e308, 123456.789, -2.5e-7};
    EXPECT_EQ(Json::ToObject<std::vector<double>>(Json::ToJson(numbers)), numbers);
}

TEST(JsonTest, NodeWriterFollowsKindsAndNames) {
    auto node = std::make_shared<JsonData>();
    node->SetType(std::string(DataType::OBJECT));
    auto flag = std::make_shared<JsonData>();
    flag->SetValue(JsonValue(true));
    node->SetValue("flag", flag);
    // A null set by name is still listed, so it is written as null. The item added with SetItem is
    // stored under its name without being listed.
    node->SetValue("gone", nullptr);
    node->SetItem("hidden", flag);  // not listed among the names, so not written
    auto raw = std::make_shared<JsonData>();
    // A node can hold a plain list of scalars instead of child nodes; the writer then formats each
    // scalar by its own kind.
    raw->SetValue(JsonValue(std::vector<JsonScalar>{1, 2.5, std::string("x"), false}));
    node->SetValue("raw", raw);
    EXPECT_EQ(Json::ToJson(node), R"({"flag":true,"gone":null,"raw":[1,2.5,"x",false]})");

    auto odd = std::make_shared<JsonData>();
    odd->SetType("unknown");
    EXPECT_EQ(Json::ToJson(odd), "");
    // A null root gives empty text, unlike a null member inside an object, which is written as
    // null.
    EXPECT_EQ(Json::ToJson(JsonDataPtr()), "");
}

TEST(JsonTest, NodeWriterRejectsNestingBeyondTheLimit) {
    auto root = std::make_shared<JsonData>();
    root->SetType(std::string(DataType::OBJECT));
    // The tip moves down one level per round while root keeps the whole chain alive, since each
    // node owns the next one.
    JsonDataPtr tip = root;
    for (int i = 0; i < JsonWriter::MaxDepth + 5; ++i) {
        auto next = std::make_shared<JsonData>();
        next->SetType(std::string(DataType::OBJECT));
        tip->SetValue("n", next);
        tip = next;
    }
    // The writer signals its depth limit with an exception, whereas the reader answers one with
    // null and an error text.
    EXPECT_THROW(Json::ToJson(root), JsonException);
}

TEST(JsonDataTest, FreshNodeIsEmpty) {
    JsonData node;
    EXPECT_EQ(node.Type(), "");
    EXPECT_EQ(node.Count(), 0);
    EXPECT_FALSE(node.HasValue());
    EXPECT_TRUE(node.GetObjDict().empty());
    // No name list exists yet, and null says so; an empty list would be a different answer.
    EXPECT_EQ(node.GetKeys(), nullptr);
    EXPECT_FALSE(node.GetList().has_value());
    EXPECT_EQ(node.ToString(), "");
    // A node without a value converts to 0 here instead of throwing, which ToInt does when a value
    // is present but cannot be read as an integer.
    EXPECT_EQ(node.ToInt(), 0);
    EXPECT_EQ(node.ToFloat(), 0.0f);
    EXPECT_FALSE(node.ToBool());
}

TEST(JsonDataTest, NamesListEachKeyTextOnceInFirstOrder) {
    JsonData node;
    node.SetType(std::string(DataType::OBJECT));
    auto leaf = std::make_shared<JsonData>();
    node.SetItem("quiet", leaf);
    node.SetValue("b", leaf);
    node.SetValue("a", leaf);
    // Setting an existing name to null keeps its place in the order: "b" stays first in the list.
    node.SetValue("b", nullptr);
    node.SetValue("quiet", leaf);  // listed now, after the others
    node.SetValue(0, leaf);
    node.SetValue("0", leaf);      // a different key with the same text
    EXPECT_EQ(*node.GetKeys(), (std::vector<std::string>{"b", "a", "quiet", "0"}));
    // The five entries are quiet, b, a, the index 0 and the text "0". Index and text are separate
    // keys, yet the name list shows their common text once, so it has four names.
    EXPECT_EQ(node.GetObjDict().size(), 5u);
    // A member set to null and a missing name both give null from a lookup. The name list is what
    // tells them apart.
    EXPECT_EQ(node.Get("b"), nullptr);
    EXPECT_EQ(node[0], leaf);
    EXPECT_EQ(node["missing"], nullptr);
}

struct ReadThenChangedCase {
    const char* name;
    std::string text;
    // Applied to the freshly read node; the expected names and entry count describe the state
    // afterwards.
    std::function<void(JsonData&)> change;
    std::vector<std::string> names;  ///< MemberNames() after the change
    std::size_t entries;             ///< GetObjDict().size() after the change
};

class ReadThenChanged : public ::testing::TestWithParam<ReadThenChangedCase> {};

// A node read from text lists its names as one built member by member would, also once it is
// changed afterwards (before or after its names were first asked for).
TEST_P(ReadThenChanged, NamesMatchTheNodeBuiltByHand) {
    const auto& c = GetParam();
    for (const bool askedFirst : {false, true}) {
        // Read anew in each round, since the change alters the node and the second round must
        // start from the same state.
        JsonDataPtr node = Json::ToObject(c.text);
        ASSERT_NE(node, nullptr);
        // Called for its possible effect on the node, not for its result: a name list produced
        // before the change must not be out of date after it.
        if (askedFirst) node->MemberNames();
        c.change(*node);
        EXPECT_EQ(node->MemberNames(), c.names) << "names asked first: " << askedFirst;
        EXPECT_EQ(node->GetObjDict().size(), c.entries);
    }
}

JsonDataPtr NumberLeaf(double value) {
    auto leaf = std::make_shared<JsonData>();
    leaf->SetValue(JsonValue(value));
    return leaf;
}

std::vector<std::string> ManyNames(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("k" + std::to_string(i));
    return names;
}

std::string ManyMembersText(int count) {
    std::string text = "{";
    // The separator goes in front of each member but the first, so a count of 2 gives
    // {"k0":0,"k1":1}.
    for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

// A repeated name keeps its first place and counts as one entry, so b, a, b followed by a new c
// gives three. Keys of different sort with the same text count as two entries and one name: the
// member "5" and the index 5 give one name but two entries. A member replaced by null remains an
// entry.
const std::vector<ReadThenChangedCase> kReadThenChanged = {
    {"RepeatedNameKeepsItsPlaceThenANewOneFollows", R"({"b":1,"a":2,"b":3})",
     [](JsonData& n) { n.SetValue("c", NumberLeaf(4)); }, {"b", "a", "c"}, 3},
    {"ReplacingAMemberListsNothingNew", R"({"b":1,"a":2})", [](JsonData& n) { n.SetValue("a", nullptr); },
     {"b", "a"}, 2},
    {"IndexWithTheTextOfANameIsNotListedAgain", R"({"5":1})", [](JsonData& n) { n.SetValue(5, NumberLeaf(2)); },
     {"5"}, 2},
    {"ArrayGrowsByIndexAndNotByTheTwinName", "[1,2]",
     [](JsonData& n) {
         // Index 2 is new and is listed as "2". The text "1" names a separate key whose text is
         // already listed, so it adds a fourth entry but no name.
         n.SetValue(2, NumberLeaf(3));
         n.SetValue("1", NumberLeaf(4));
     },
     {"0", "1", "2"}, 4},
    {"QuietItemListsNothing", R"({"a":1})", [](JsonData& n) { n.SetItem("q", NumberLeaf(1)); }, {"a"}, 2},
    {"EmptyObjectTakesItsFirstName", "{}", [](JsonData& n) { n.SetValue("a", NumberLeaf(1)); }, {"a"}, 1},
    {"ManyMembersThenOneMore", ManyMembersText(40),
     [](JsonData& n) {
         // Replacing k3 must not move it to the end; only "new" is appended, which makes 41
         // entries out of 40.
         n.SetValue("k3", NumberLeaf(0));
         n.SetValue("new", NumberLeaf(0));
     },
     [] {
         // The lambda is called on the spot, because the expected list is the 40 generated names
         // plus one more.
         auto names = ManyNames(40);
         names.push_back("new");
         return names;
     }(),
     41},
};

INSTANTIATE_TEST_SUITE_P(JsonDataTest, ReadThenChanged, ::testing::ValuesIn(kReadThenChanged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonDataTest, ManyMembersStayInInsertionOrder) {
    JsonData node;
    node.SetType(std::string(DataType::OBJECT));
    std::vector<std::string> names;
    for (int i = 0; i < 50; ++i) {
        // 37 and 50 have no common factor, so the loop yields 50 different names in a scrambled
        // order: k0, k37, k24 and so on. Sorted storage would therefore be noticed, and k37, made
        // in the second round, holds the value 1.
        names.push_back("k" + std::to_string((i * 37) % 50));
        auto leaf = std::make_shared<JsonData>();
        leaf->SetValue(JsonValue(i));
        node.SetValue(names.back(), leaf);
    }
    EXPECT_EQ(*node.GetKeys(), names);
    EXPECT_EQ(node.Get("k37")->ToInt(), 1);
    EXPECT_EQ(node.Get("k50"), nullptr);
}

TEST(JsonDataTest, ArraysFromListsAndRawValues) {
    JsonData array;
    // The middle element is absent. It counts in Count() and in the member names, which keeps the
    // other indexes right, but GetList() leaves it out.
    std::vector<JsonDataPtr> items{std::make_shared<JsonData>(), nullptr, std::make_shared<JsonData>()};
    items[0]->SetValue(JsonValue(std::string("x")));
    items[2]->SetValue(JsonValue(2.0));
    array.SetValue(std::span<const JsonDataPtr>(items));
    EXPECT_EQ(array.Type(), DataType::ARRAY);
    EXPECT_EQ(array.Count(), 3);
    // An array has no list of keys to offer, though MemberNames() still gives its indexes as text.
    EXPECT_EQ(array.GetKeys(), nullptr);
    EXPECT_EQ(array.MemberNames(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(array.GetList()->size(), 2u);  // the absent element is left out

    JsonData raw;
    // Storing a list of scalars makes the node an array, and GetList() wraps each scalar in a node
    // with its own kind.
    raw.SetValue(JsonValue(std::vector<JsonScalar>{true, 7, std::string("t")}));
    ASSERT_EQ(raw.Type(), DataType::ARRAY);
    auto list = *raw.GetList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Type(), DataType::BOOL);
    EXPECT_EQ(list[1]->Type(), DataType::NUMBER);
    EXPECT_EQ(list[2]->ToString(), "t");
    EXPECT_EQ(std::get<std::vector<JsonDataPtr>>(raw.ToValue()).size(), 3u);
}

// A value with the results expected from the three conversions, each of which works on the value's
// text.
struct ConvertCase {
    JsonValue value;
    std::string text;
    std::optional<std::int32_t> asInt;  ///< none: ToInt throws
    bool asBool;
};

class JsonDataConversions : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(JsonDataConversions, ReadTheValueText) {
    JsonData node;
    node.SetValue(GetParam().value);
    EXPECT_EQ(node.ToString(), GetParam().text);
    EXPECT_EQ(node.ToBool(), GetParam().asBool);
    if (GetParam().asInt) EXPECT_EQ(node.ToInt(), *GetParam().asInt);
    else EXPECT_THROW(node.ToInt(), JsonException);
}

// ToInt accepts 3.0 because its text is "3", and refuses 1e20, whose text has an exponent, as well
// as 3e9, which is above the 32-bit range. Spaces around " 12 " do not hinder the integer but stay
// in the text. ToBool looks for the word true in any case, so the number 3 gives false.
INSTANTIATE_TEST_SUITE_P(
    JsonDataTest, JsonDataConversions,
    ::testing::Values(ConvertCase{3.0, "3", 3, false}, ConvertCase{-0.0, "-0", 0, false},
                      ConvertCase{2.5, "2.5", std::nullopt, false}, ConvertCase{1e20, "1E+20", std::nullopt, false},
                      ConvertCase{3e9, "3000000000", std::nullopt, false}, ConvertCase{true, "True", std::nullopt, true},
                      ConvertCase{std::string(" 12 "), " 12 ", 12, false},
                      ConvertCase{std::string("TRUE"), "TRUE", std::nullopt, true},
                      ConvertCase{0.1f, "0.1", std::nullopt, false},
                      ConvertCase{std::int64_t{-5}, "-5", -5, false}));

TEST(JsonDataTest, ValueKindsAndPlainValues) {
    JsonData node;
    node.SetValue(JsonValue(2.5));
    EXPECT_EQ(node.Type(), DataType::NUMBER);
    // A number held as double is handed out as a float here, so digits beyond 32-bit precision
    // would be lost; 2.5 is exact in both.
    EXPECT_EQ(std::get<float>(node.ToValue()), 2.5f);
    EXPECT_EQ(node.ToFloat(), 2.5f);
    node.SetValue(JsonValue(std::string("text")));
    EXPECT_EQ(node.Type(), DataType::STRING);
    EXPECT_EQ(std::get<std::string>(node.ToValue()), "text");
    EXPECT_THROW(node.ToFloat(), JsonException);
    node.SetValue(JsonValue(false));
    EXPECT_EQ(std::get<bool>(node.ToValue()), false);
    // Setting an empty value clears the content but not the kind, which stays at BOOL from the
    // value before. HasValue() is therefore the test for content, not Type().
    node.SetValue(JsonValue());
    EXPECT_FALSE(node.HasValue());
    EXPECT_EQ(node.Type(), DataType::BOOL);
}

} // namespace
} // namespace GameFramework
