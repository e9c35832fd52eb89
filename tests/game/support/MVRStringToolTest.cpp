// The separator text codecs: value text forms, splitting and cleaning, number, vector, list and
// map readers, the writers, and building and formatting. These texts are save formats.
#include "game/support/MVRStringTool.h"

#include <gtest/gtest.h>

#include <limits>

namespace Proj_ylm {
namespace {

using S = MVRStringTool;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

TEST(MVRStringToolTest, UsageExampleGoodsSlot) {
    // A goods slot: one item per id with its count and a third number.
    IntArrayList goods;
    // '_' separates the numbers of an item and '|' the items; 0 replaces unreadable numbers.
    S::StringToIntArrayList("1001_20_0|1002_5_0", '_', '|', 0, goods);
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0], (Ints{1001, 20, 0}));
    EXPECT_EQ(goods[1], (Ints{1002, 5, 0}));
    // The empty item leaves no trace in the text, not even a doubled '|'.
    goods.push_back(Ints{});
    goods.push_back(Ints{1003, 1, 2});
    EXPECT_EQ(S::ListToString(goods, '_', '|'), "1001_20_0|1002_5_0|1003_1_2");
}

// ---- Value text forms ---------------------------------------------------------------------------

TEST(MVRStringToolTest, FloatTextHasSevenSignificantDigitsAndTheExponentStyle) {
    // Seven digits are kept, so 12345678 becomes 1.234568E+07. The exponent form starts at 1E+07
    // and again below 0.0001, and the exponent has at least two digits. The largest float loses
    // its eighth digit and reads 3.402823E+38.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},           {-2.0f, "-2"},          {0.0f, "0"},           {1.5f, "1.5"},
        {12345678.0f, "1.234568E+07"}, {1234567.0f, "1234567"}, {9999999.0f, "9999999"}, {10000000.0f, "1E+07"},
        {0.00001f, "1E-05"},    {0.0001f, "0.0001"},    {0.00012345f, "0.00012345"}, {3.14159265f, "3.141593"},
        {-1.5e-10f, "-1.5E-10"}, {1e20f, "1E+20"},      {123.456f, "123.456"},
        {std::numeric_limits<float>::max(), "3.402823E+38"}, {-std::numeric_limits<float>::max(), "-3.402823E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"}, {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(S::TextOf(value), text) << text;
}

TEST(MVRStringToolTest, IntegerTextsHaveNoGroupSeparators) {
    EXPECT_EQ(S::TextOf(-1234567), "-1234567");
    // The smallest value is written as a subtraction, because 9223372036854775808 does not fit the
    // signed type before the minus is applied.
    EXPECT_EQ(S::TextOf(std::int64_t{-9223372036854775807LL - 1}), "-9223372036854775808");
    EXPECT_EQ(S::Append(engine::Vector3(1.5f, 0.0f, -2.0f), '_'), "1.5_0_-2");
    EXPECT_EQ(S::Append(engine::Vector3Int(1, -2, 30), ','), "1,-2,30");
}

// ---- Cleaning and splitting ---------------------------------------------------------------------

TEST(MVRStringToolTest, CleaningRemovesEveryWhiteSpaceCharacter) {
    EXPECT_EQ(S::StringRemoveEmpty(std::nullopt), std::nullopt);
    // Absent and empty text both give absent, whereas text made of blanks alone gives an empty
    // string that is present.
    EXPECT_EQ(S::StringRemoveEmpty(""), std::nullopt);
    EXPECT_EQ(S::StringRemoveEmpty(" a b\tc\r\nd "), "abcd");
    EXPECT_EQ(S::StringRemoveEmpty("   "), "");
    // No-break space, ideographic space, em space, line separator; other characters stay.
    EXPECT_EQ(S::StringRemoveEmpty("1\xC2\xA0" "2\xE3\x80\x80" "3\xE2\x80\x83" "4\xE2\x80\xA8" "5金币"), "12345金币");
}

TEST(MVRStringToolTest, SplittingKeepsEmptyPieces) {
    // The pieces are optional, to tell "no array" from an array with empty pieces.
    struct Case {
        TextArg text;
        std::optional<Strings> pieces;
    };
    // White space is removed before splitting, so blanks alone count as empty text and give
    // absent. N separators give N + 1 pieces: a lone comma makes two empty ones, and a trailing
    // comma adds one at the end.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"a", Strings{"a"}},
        {"a,b", Strings{"a", "b"}},
        {"a,,b", Strings{"a", "", "b"}},
        {"a,b,", Strings{"a", "b", ""}},
        {",", Strings{"", ""}},
        {" a , b ", Strings{"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(S::StringToStrArray(c.text, ','), c.pieces) << c.text.value_or("<absent>");
    // Unlike the array form, the list form drops repeated pieces and keeps the place of the first:
    // b, a and the empty piece remain.
    EXPECT_EQ(S::StringToStrList("b,a,b,,a", ','), (Strings{"b", "a", ""}));
    EXPECT_EQ(S::StringToStrList("", ','), std::nullopt);
}

// ---- Number readers -----------------------------------------------------------------------------

TEST(MVRStringToolTest, IntegerReaderTakesSignAndDigitsOnly) {
    // The fallback is -1 and no readable row has that value, so a rejected text cannot pass for a
    // parsed one. Numbers out of range are rejected, not clamped, and blanks inside a number
    // vanish: " 4 2 " is 42.
    const std::pair<TextArg, int> cases[] = {
        {"12", 12},   {"-12", -12},     {"+7", 7},      {" 4 2 ", 42},     {"2147483647", 2147483647},
        {"2147483648", -1}, {"-2147483649", -1}, {"", -1}, {std::nullopt, -1}, {"1.5", -1},
        {"1e3", -1},  {"0x10", -1},     {"+-1", -1},    {"--1", -1},       {"+", -1},
        {"-", -1},    {"1,000", -1},    {"abc", -1},    {"007", 7},
    };
    for (auto [text, value] : cases) EXPECT_EQ(S::StringToInt(text, -1), value) << text.value_or("<absent>");
    EXPECT_EQ(S::StringToLong("9223372036854775807", 0), 9223372036854775807LL);
    // One above the largest 64-bit value, so the fallback 5 comes back.
    EXPECT_EQ(S::StringToLong("9223372036854775808", 5), 5);
    EXPECT_EQ(S::StringToLong("-42", 5), -42);
}

TEST(MVRStringToolTest, FloatReaderTakesPointExponentAndGroupSeparators) {
    // Commas may group digits before the point, not start the number or follow the point. Too
    // small a number becomes 0, too large a one gives the fallback 9. 3.4028235e38 still rounds to
    // the largest float, while 3.4028236e38 lies more than half a step above it and is refused.
    // "NaN" is refused too, although TextOf writes it.
    const std::pair<TextArg, float> cases[] = {
        {"1.5", 1.5f},     {"-2", -2.0f},     {"+0.25", 0.25f}, {".5", 0.5f},       {"5.", 5.0f},
        {"1e3", 1000.0f},  {"1E-2", 0.01f},   {"2.5e+2", 250.0f}, {"1,000", 1000.0f}, {"1,000.5", 1000.5f},
        {"1.234568E+07", 12345680.0f}, {"1e-50", 0.0f}, {"", 9.0f}, {std::nullopt, 9.0f}, {"abc", 9.0f},
        {"1.2.3", 9.0f},   {",5", 9.0f},      {"1e", 9.0f},      {"e5", 9.0f},       {"1.5f", 9.0f},
        {"NaN", 9.0f},     {"1e40", 9.0f},    {"1.0,5", 9.0f},   {".", 9.0f},        {"-", 9.0f},
        {"3.4028235e38", std::numeric_limits<float>::max()}, {"-3.4028235E+38", -std::numeric_limits<float>::max()},
        {"3.402823E+38", 3.402823e38f}, {"3.4028236e38", 9.0f}, {"1e39", 9.0f},
    };
    for (auto [text, value] : cases) EXPECT_FLOAT_EQ(S::StringToFloat(text, 9.0f), value) << text.value_or("<absent>");
}

TEST(MVRStringToolTest, ArrayReadersGiveTheDefaultForUnreadablePieces) {
    // Each unreadable piece becomes the default and keeps its place, so the positions of the
    // others do not move. Only a text without content makes the whole result absent.
    EXPECT_EQ(S::StringToIntArray(" 1, 2 ,,x", ',', 0), (Ints{1, 2, 0, 0}));
    EXPECT_EQ(S::StringToIntList("5", ',', 0), (Ints{5}));
    EXPECT_EQ(S::StringToIntArray("", ',', 0), std::nullopt);
    // The trailing separator adds an empty third piece, which becomes 7. The middle number needs
    // more than 32 bits.
    EXPECT_EQ(S::StringToLongArray("1;-9000000000;", ';', 7), (std::vector<std::int64_t>{1, -9000000000LL, 7}));
    EXPECT_EQ(S::StringToFloatList("0.5|x|1e1", '|', -1.0f), (std::vector<float>{0.5f, -1.0f, 10.0f}));
    EXPECT_EQ(S::StringToFloatArray(std::nullopt, '|', -1.0f), std::nullopt);
}

// ---- Vector readers -----------------------------------------------------------------------------

TEST(MVRStringToolTest, VectorsNeedThreeNumbers) {
    EXPECT_EQ(S::StringToVector3("1.5_0_-2", '_'), engine::Vector3(1.5f, 0, -2));
    // Too few parts give the zero vector as a whole, not a partly filled one. Surplus parts are
    // ignored, and an unreadable part becomes 0 while its neighbours are kept.
    EXPECT_EQ(S::StringToVector3("1_2", '_'), engine::Vector3::Zero());
    EXPECT_EQ(S::StringToVector3("1_2_3_4", '_'), engine::Vector3(1, 2, 3));
    EXPECT_EQ(S::StringToVector3("1_x_3", '_'), engine::Vector3(1, 0, 3));
    EXPECT_EQ(S::StringToVector3("", '_'), engine::Vector3::Zero());
    EXPECT_EQ(S::StringToVector3Int("4,5,6", ','), engine::Vector3Int(4, 5, 6));
    EXPECT_EQ(S::StringToVector3Int("4,5", ','), engine::Vector3Int(0, 0, 0));
    // The empty item in the middle becomes a zero vector, so the third keeps its index.
    EXPECT_EQ(S::StringToVector3Array("1_2_3||4_5_6", '_', '|'),
              (std::vector<engine::Vector3>{{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}));
    EXPECT_EQ(S::StringToVector3List("", '_', '|'), std::nullopt);
}

// ---- Nested lists and maps ----------------------------------------------------------------------

TEST(MVRStringToolTest, IntArrayListAppendsAndKeepsAbsentEntries) {
    IntArrayList target{Ints{9}};
    S::StringToIntArrayList("1_2||3", '_', '|', 0, target);
    ASSERT_EQ(target.size(), 4u);
    EXPECT_EQ(target[0], (Ints{9}));  // appended to, never cleared
    EXPECT_EQ(target[1], (Ints{1, 2}));
    // An empty item is stored as absent, not as an empty list, and still takes up an index.
    EXPECT_EQ(target[2], std::nullopt);
    EXPECT_EQ(target[3], (Ints{3}));
    S::StringToIntArrayList("", '_', '|', 0, target);
    EXPECT_EQ(target.size(), 4u);  // an empty text leaves the target
    // The form without a target returns absent for empty text, so there is no list to look into.
    EXPECT_EQ(S::StringToIntArrayList("", '_', '|', 0), std::nullopt);
    EXPECT_EQ(S::StringToIntArrayList("7", '_', '|', 0)->size(), 1u);
}

TEST(MVRStringToolTest, MapReadersSkipShortItemsAndKeepTheLastValueOfAKey) {
    // An unreadable key is not skipped but stored as -1. Several such items would therefore share
    // one entry, and the last would win.
    auto intToStr = S::StringToIntVStrDic("x:a;2:b", ':', ';');
    ASSERT_TRUE(intToStr);
    ASSERT_EQ(intToStr->size(), 2u);
    EXPECT_EQ(*intToStr->Find(-1), "a");
    EXPECT_EQ(*intToStr->Find(2), "b");

    auto strToInt = S::StringToStrVIntDic("a:1", ':', ';');
    ASSERT_TRUE(strToInt);
    EXPECT_EQ(strToInt->size(), 1u);
    EXPECT_EQ(*strToInt->Find("a"), 1);

    // "lonely" splits into one part and is skipped for lack of a value. ":e" splits into two, so
    // it is kept under an empty key.
    auto strToStr = S::StringToStrVStrDic("k:v;lonely;k:w;z:1:2;:e", ':', ';');
    ASSERT_TRUE(strToStr);
    EXPECT_EQ(S::DictionaryToString(*strToStr, ':', ';'), "k:w;z:1;:e");  // replaced in place, extra parts dropped
    EXPECT_EQ(S::StringToStrVStrDic("", ':', ';'), std::nullopt);
    EXPECT_EQ(S::StringToStrVIntDic(std::nullopt, ':', ';'), std::nullopt);
    EXPECT_EQ(S::StringToIntVStrDic(" ", ':', ';'), std::nullopt);
    // The value cannot be read and becomes 0; the key is kept.
    EXPECT_EQ(S::StringToStrVIntDic("a:x", ':', ';')->Find("a")[0], 0);

    OrderedDictionary<int, int> counts;
    counts[5] = 1;
    // Reads into the given map and returns that same map. Key 5 gets the new value 2 but keeps its
    // first place, 3 is added behind it, and the unreadable q becomes key 0 here, not -1.
    OrderedDictionary<int, int>& same = S::StringToIntVIntDic("3:4;q:7;5:2", ':', ';', counts);
    EXPECT_EQ(&same, &counts);
    EXPECT_EQ(S::DictionaryToString(counts, ':', ';'), "5:2;3:4;0:7");
    EXPECT_TRUE(S::StringToIntVIntDic("", ':', ';').empty());  // a map even for an empty text
}

// ---- Writers ------------------------------------------------------------------------------------

TEST(MVRStringToolTest, WritersJoinWithoutLeadingOrTrailingSeparators) {
    EXPECT_EQ(S::ArrayToString(Ints{1, -2, 3}, '_'), "1_-2_3");
    EXPECT_EQ(S::ListToString(std::vector<float>{0.5f, 12345678.0f}, ','), "0.5,1.234568E+07");
    // Empty strings keep their place between separators, while empty inner lists are left out, as
    // the nested case below shows. Indexes therefore survive a round trip for strings but not for
    // nested lists.
    EXPECT_EQ(S::ListToString(Strings{"a", "", "b"}, '|'), "a||b");
    EXPECT_EQ(S::ArrayToString(std::vector<std::int64_t>{9000000000LL}, ','), "9000000000");
    EXPECT_EQ(S::ListToString(std::vector<Ints>{{1, 2}}, '_', '|'), "1_2");
    EXPECT_EQ(S::ListToString(std::vector<Ints>{{1001, 20, 0}, {}, {1002, 5, 0}}, '_', '|'), "1001_20_0|1002_5_0");
    EXPECT_EQ(S::ArrayToString(std::vector<engine::Vector3>{{1.5f, 0, -2}, {1, 2, 3}}, '_', '|'), "1.5_0_-2|1_2_3");
    EXPECT_EQ(S::ListToString(std::vector<engine::Vector3Int>{{1, 2, 3}}, ',', ';'), "1,2,3");
}

TEST(MVRStringToolTest, EveryWriterGivesAbsentForNothing) {
    EXPECT_EQ(S::ArrayToString(Ints{}, '_'), std::nullopt);
    EXPECT_EQ(S::ListToString(std::vector<float>{}, '_'), std::nullopt);
    EXPECT_EQ(S::ListToString(Strings{}, '_'), std::nullopt);
    EXPECT_EQ(S::ListToString(IntArrayList{}, '_', '|'), std::nullopt);
    // A list that holds nothing but absent or empty entries counts as nothing too.
    EXPECT_EQ(S::ListToString(IntArrayList{std::nullopt, Ints{}}, '_', '|'), std::nullopt);
    EXPECT_EQ(S::ArrayToString(std::vector<engine::Vector3>{}, '_', '|'), std::nullopt);
    EXPECT_EQ(S::DictionaryToString(OrderedDictionary<int, std::string>{}, ':', ';'), std::nullopt);
}

TEST(MVRStringToolTest, MapWritersFollowTheMapOrder) {
    OrderedDictionary<int, std::string> redDots;
    redDots[30] = "a";
    // The value contains the pair separator. It is written as it stands, without escaping.
    redDots[4] = "b|c";
    // OrderedDictionary is written in the order of insertion, 30 before 4. The std::map below
    // comes out sorted by key.
    EXPECT_EQ(S::DictionaryToString(redDots, '|', ';'), "30|a;4|b|c");
    OrderedDictionary<std::string, float> any;
    any["x"] = 0.5f;
    any["y"] = 12345678.0f;
    EXPECT_EQ(S::DictionaryToString(any, '=', ','), "x=0.5,y=1.234568E+07");
    std::map<int, int> sorted{{2, 1}, {1, 2}};
    EXPECT_EQ(S::DictionaryToString(sorted, '_', '|'), "1_2|2_1");
}

TEST(MVRStringToolTest, ReadingWhatAWriterWroteGivesTheSameNumbers) {
    const std::vector<float> floats{0.1f, -2.0f, 12345678.0f, 1e-5f, 3.141593f, 1e-20f, 123456.7f};
    const auto text = S::ListToString(floats, ',');
    ASSERT_TRUE(text);
    const auto back = S::StringToFloatList(*text, ',', 0.0f);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), floats.size());
    // Seven digits cannot restore every float: 12345678 comes back as 12345680. The tolerance is
    // relative, about 12 for that value, so the difference of 2 passes while tiny numbers are
    // still checked closely.
    for (std::size_t i = 0; i < floats.size(); ++i) EXPECT_NEAR((*back)[i], floats[i], std::fabs(floats[i]) * 1e-6f) << i;

    // Both ends of the int range are included. The fallback 5 is not among the values, so a failed
    // read would show.
    const Ints ints{0, -1, 2147483647, -2147483647 - 1};
    EXPECT_EQ(S::StringToIntArray(*S::ArrayToString(ints, '|'), '|', 5), ints);
    OrderedDictionary<int, int> map;
    map[7] = -3;
    map[1] = 9;
    EXPECT_EQ(S::StringToIntVIntDic(*S::DictionaryToString(map, ':', ';'), ':', ';'), map);
    // These components need few digits and so come back exactly. The text "1E-05" contains a minus
    // but no '_', so it does not disturb the splitting.
    const std::vector<engine::Vector3> vectors{{1.5f, 0, -2}, {0.25f, 1e-5f, 1e7f}};
    EXPECT_EQ(S::StringToVector3List(*S::ListToString(vectors, '_', '|'), '_', '|'), vectors);
}

// ---- Building and formatting --------------------------------------------------------------------

TEST(MVRStringToolTest, AppendConcatenatesUnlessTheFirstPartIsAbsent) {
    EXPECT_EQ(S::Append("a", "b"), "ab");
    // Only an absent first part makes the result absent. A later one is passed over, as the next
    // line shows.
    EXPECT_EQ(S::Append(std::nullopt, "b"), std::nullopt);
    EXPECT_EQ(S::Append("a", std::nullopt, "c"), "ac");
    EXPECT_EQ(S::Append("hp", ":", " ", 12), "hp: 12");
    EXPECT_EQ(S::Append("v", "=", std::nullopt, 0.5f), "v=0.5");
    EXPECT_EQ(S::Append(Strings{"x", "y", "z"}), "xyz");
    EXPECT_EQ(S::Append(Strings{}), std::nullopt);
    const Strings parts{"a", "b"};
    // With true a line break follows each part of the list, the last included, but not the head.
    EXPECT_EQ(S::Append("head", true, &parts), "heada\nb\n");
    EXPECT_EQ(S::Append("head", false, &parts), "headab");
    EXPECT_EQ(S::Append(std::nullopt, true, &parts), std::nullopt);
    // A null list makes the result absent and even drops the head.
    EXPECT_EQ(S::Append("head", true, static_cast<const Strings*>(nullptr)), std::nullopt);
}

TEST(MVRStringToolTest, FormatReplacesNumberedPlaceholders) {
    EXPECT_EQ(S::Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(S::Format("{1}{0}{1}", "a", "b"), "bab");
    // Doubled braces stand for one literal brace, so the outer pairs frame the value: "{" + 0.5 +
    // "}".
    EXPECT_EQ(S::Format("{{{0}}}", 0.5f), "{0.5}");
    EXPECT_EQ(S::Format("x{0}y", Text{}), "xy");        // an absent value gives nothing
    EXPECT_EQ(S::Format("{0}:{1}:{2}", 1, 2), "1:2:");   // a missing value gives nothing too
    EXPECT_EQ(S::Format("{x} {", 1), "{x} {");            // not a placeholder: kept as written
    EXPECT_EQ(S::Format(std::nullopt, 1), std::nullopt);
    const std::vector<Text> values{Text("a"), std::nullopt, Text("c")};
    // A pointer to a list spreads its entries over the placeholders instead of counting as one
    // value. The absent entry gives nothing, but {2} still means the third.
    EXPECT_EQ(S::Format("{0}{1}{2}", &values), "ac");
    EXPECT_EQ(S::Format("{0}", static_cast<const std::vector<Text>*>(nullptr)), std::nullopt);
    std::vector<Text> editable{Text("a"), std::nullopt, Text("c")};  // a list not declared const is a list too
    EXPECT_EQ(S::Format("{0}-{1}-{2}", &editable), "a--c");
    EXPECT_EQ(S::Format("{0}", static_cast<std::vector<Text>*>(nullptr)), std::nullopt);
}

TEST(MVRStringToolTest, FormatTable) {
    // Both values are passed for each kind. Forms with one place, such as "a%", ignore the second,
    // and the form with three places leaves the last empty: "a:b:".
    const std::pair<FormatValue, const char*> cases[] = {
        {FormatValue::value_value, "a_b"},       {FormatValue::value_percent, "a%"},
        {FormatValue::parenth_value_parenth, "(a)"}, {FormatValue::x_value, "xa"},
        {FormatValue::value_slicer_value, "a/b"}, {FormatValue::value_s, "as"},
        {FormatValue::value_col_value, "a:b"},   {FormatValue::value_col_value_col_value, "a:b:"},
        {FormatValue::LvPoint_value, "Lv.a"},    {FormatValue::Level_value, "Level_a"},
    };
    for (auto [kind, text] : cases) EXPECT_EQ(S::Format(kind, "a", "b"), text) << static_cast<int>(kind);
    EXPECT_EQ(S::Format(FormatValue::value_value, 12, -3), "12_-3");
    // The separator stays when the first value is absent, whereas Append would return absent in
    // that case.
    EXPECT_EQ(S::Format(FormatValue::value_value, std::nullopt, "b"), "_b");
    // A number that matches no kind gives absent instead of a default form.
    EXPECT_EQ(S::Format(static_cast<FormatValue>(42), "a", "b"), std::nullopt);
}

} // namespace
} // namespace Proj_ylm
