// Table texts read into value trees and rows: the tree holds what nlohmann's document would,
// and rows come out of every form with the same values and the same errors.
#include "framework/data/ConfigTableText.h"
#include "tests/framework/resources/ConfigReadTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using configtest::RoleConfig;

/// The tree as a nlohmann document, members given twice taking their last value.
nlohmann::json ToJson(const ConfigValue& value) {
    using Kind = ConfigValue::Kind;
    // Each case returns, and containers call ToJson again for their children, so the recursion
    // goes as deep as the text is nested.
    switch (value.GetKind()) {
    case Kind::Null: return nullptr;
    case Kind::Boolean: return value.AsBoolean();
    case Kind::Integer: return value.AsInteger();
    // Values above the signed 64-bit maximum, such as 18446744073709551615, can only be carried by
    // the unsigned kind.
    case Kind::Unsigned: return value.AsUnsigned();
    case Kind::Float: return value.AsFloat();
    case Kind::String: return std::string(value.AsString());
    case Kind::Array: {
        // Made an array explicitly: a default json is null, so an empty array would otherwise
        // compare unequal to [].
        nlohmann::json out = nlohmann::json::array();
        // Children form a chain from First() through Next(), and IsEnd() needs the parent to tell
        // where it stops. An empty container is at its end at once.
        for (ConfigValue at = value.First(); !at.IsEnd(value); at = at.Next()) out.push_back(ToJson(at));
        return out;
    }
    case Kind::Object: {
        nlohmann::json out = nlohmann::json::object();
        // The shadowed members are the earlier ones of a repeated key: in {"a":1,"a":2} the first
        // is skipped. A member marked wrongly would go missing here and fail the comparison.
        for (ConfigValue at = value.First(); !at.IsEnd(value); at = at.Next())
            if (!at.IsShadowed()) out[std::string(at.Key())] = ToJson(at);
        return out;
    }
    }
    // Reached only for a kind that no case above handles.
    return nullptr;
}

// Builds an object with count numbered members and one more. ManyMembers(2, true) gives
// {"k0":0,"k1":1,"k0":["again"]}, so the repeat lies far from the first and changes the value's
// type.
std::string ManyMembers(int count, bool repeatFirst) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Each loop step leaves a comma behind, so a last member has to follow for the text to be
    // valid JSON.
    text += repeatFirst ? "\"k0\":[\"again\"]}" : "\"last\":0}";
    return text;
}

TEST(ConfigTree, HoldsWhatNlohmannsDocumentHolds) {
    // The texts cover escapes and empty keys, repeats at several depths, the limits of 64-bit
    // integers, empty containers, 200 nested arrays and a leading UTF-8 byte order mark. In the
    // text with nested "d" members the last inner one wins, leaving {"d":{"d":{"e":3}}}.
    const std::vector<std::string> texts = {
        R"({"a\"b":"\u00e9\ud83d\ude00\n\t\\\/","名字":"值","":""})",
        R"({"a":1,"b":2,"a":{"c":[1,2]},"b":null})",
        ManyMembers(40, true),
        ManyMembers(40, false),
        R"([18446744073709551615,-9223372036854775808,9223372036854775807,1.0,-0.0,1e-300,3000000000,0])",
        R"([{},[],[[]],{"x":{}},true,false,null,""])",
        R"({"d":{"d":{"d":1,"d":2},"d":{"e":3}}})",
        std::string(200, '[') + std::string(200, ']'),
        "\xEF\xBB\xBF[1]",
    };
    // nlohmann's own parse is the expected value, so no results are written out by hand.
    for (const std::string& text : texts) EXPECT_EQ(ToJson(ConfigTree::Read(text)), nlohmann::json::parse(text)) << text;
}

TEST(ConfigTree, RefusesWhatNlohmannRefusesWithItsMessage) {
    // The refusals differ in kind: 1e999 is a number out of range rather than a syntax error,
    // which is why both catches take nlohmann's base exception.
    for (const std::string text : {R"({"a":1,})", R"([1 2])", R"({"a":1e999})", R"("\ud800")", "[1] x", ""}) {
        std::string expected;
        try {
            [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            expected = e.what();
        }
        // Guards the comparison: had nlohmann accepted the text, there would be no message to
        // expect.
        ASSERT_FALSE(expected.empty()) << text;
        try {
            [[maybe_unused]] const ConfigTree tree = ConfigTree::Read(text);
            ADD_FAILURE() << "read " << text;
        } catch (const nlohmann::json::exception& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

// A case expects either rows or an error; an empty error means the text must be read.
struct RowCase {
    const char* label;
    ConfigTextForm form;
    std::string text;
    std::vector<int> ids;  ///< expected rows, when no error
    std::string error;     ///< expected message, whole
};

class ConfigTreeRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ConfigTreeRows, ComeOutOfEveryForm) {
    const RowCase& c = GetParam();
    try {
        const auto rows = ConfigRead::RowsFromText<RoleConfig>(c.text, c.form);
        // Fails when rows come out although an error was expected. The catch below covers the
        // opposite, as a thrown message never equals an empty error.
        EXPECT_TRUE(c.error.empty()) << "read rows, expected " << c.error;
        EXPECT_EQ(configtest::Ids(rows), c.ids);
    } catch (const ConfigTableError& e) {
        EXPECT_EQ(e.what(), c.error);
    }
}

// Rows in messages count from 1 but list positions from 0: the second row is 第2行, while datas[1]
// is the second entry. A single object has no row number and is called 数据. In
// TextAfterTheWholeArray the array takes 10 characters and a space follows, so the stray x is at
// column 12.
INSTANTIATE_TEST_SUITE_P(
    ConfigTree, ConfigTreeRows,
    ::testing::Values(
        RowCase{"RepeatedMemberTakesItsLastValue", ConfigTextForm::Array, R"([{"id":1,"name":"a","id":2}])", {2}, ""},
        RowCase{"RepeatedDatasTakesItsLastValue", ConfigTextForm::Wrapper, R"({"Datas":[{"id":1}],"Datas":[{"id":2},{"id":3}]})",
                {2, 3}, ""},
        RowCase{"MembersInAnyOrder", ConfigTextForm::Array, R"([{"zzz":[{"id":9}],"name":"n","skins":[1],"id":7}])", {7}, ""},
        RowCase{"EscapedKey", ConfigTextForm::Array, R"([{"i\u0064":4}])", {4}, ""},
        RowCase{"WholeFloatAndNegative", ConfigTextForm::Array, R"([{"id":3.0},{"id":-1},{"id":-2147483648}])", {3, -1, -2147483648}, ""},
        RowCase{"EmptyDatas", ConfigTextForm::Wrapper, R"({"Datas":[]})", {}, ""},
        RowCase{"NullDatas", ConfigTextForm::Wrapper, R"({"Datas":null,"x":1})", {}, ""},
        RowCase{"NoDatas", ConfigTextForm::Wrapper, R"(// rows {"Other":[{"id":1}]})", {}, ""},
        RowCase{"TextAroundTheWrapper", ConfigTextForm::Wrapper, R"(BOM? {"Datas":[{"id":5}]} {{{ not read)", {5}, ""},
        RowCase{"TextAroundTheArray", ConfigTextForm::Array, R"(rows: [{"id":6},{"id":8}] ]]] not read)", {6, 8}, ""},
        RowCase{"TextAroundTheObject", ConfigTextForm::SingleObject, R"(x {"id":5,"id":6} {"id":7})", {6}, ""},
        RowCase{"TextAfterTheWholeArray", ConfigTextForm::WholeArray, R"([{"id":1}] x)", {},
                "JSON格式错误：[json.exception.parse_error.101] parse error at line 1, column 12: syntax error while parsing "
                "value - invalid literal; last read: '1}] x'; expected end of input"},
        RowCase{"UnsignedOutOfRange", ConfigTextForm::Array, R"([{"id":18446744073709551615}])", {},
                "第1行字段id：integer 18446744073709551615 is out of range"},
        RowCase{"SignedOutOfRange", ConfigTextForm::Array, R"([{"id":1},{"id":-3000000000}])", {},
                "第2行字段id：integer -3000000000 is out of range"},
        RowCase{"FloatOutOfIntegerRange", ConfigTextForm::Array, R"([{"id":3e9}])", {}, "第1行字段id：integer 3000000000.0 is out of range"},
        RowCase{"LastOfRepeatedMemberIsChecked", ConfigTextForm::Array, R"([{"id":1,"name":"a","name":2}])", {},
                "第1行字段name：expected a string, got number"},
        RowCase{"RepeatedMemberInNestedRecord", ConfigTextForm::Array, R"([{"id":1,"waves":[{"datas":["x"],"datas":[1,true]}]}])", {},
                "第1行字段waves[0].datas[1]：expected an integer, got boolean"},
        RowCase{"SingleObjectNotARow", ConfigTextForm::SingleObject, R"({"id":[1]})", {}, "数据字段id：expected an integer, got array"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.label; });

TEST(ConfigTreeRows, StringsEscapesAndNullsFillTheRow) {
    const auto rows = ConfigRead::RowsFromText<RoleConfig>(
        R"({"Datas":[{"id":1,"name":"A\"\u540d\n","speed":null,"boss":true,"lines":[{"datas":["\ud83d\ude00",""]}]}]})",
        ConfigTextForm::Wrapper);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->name, "A\"名\n");
    // The text gives null for speed, so 1.5 cannot come from it: null leaves the field at the
    // value it already had.
    EXPECT_EQ(rows[0]->speed, 1.5f);
    EXPECT_TRUE(rows[0]->boss);
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(rows[0]->lines.size(), 1u);
    EXPECT_EQ(rows[0]->lines[0].datas, (std::vector<std::string>{"😀", ""}));
}

} // namespace
} // namespace GameFramework
