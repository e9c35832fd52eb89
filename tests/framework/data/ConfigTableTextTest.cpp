// Table texts nested deeper than any table refused before they are parsed, in every form.
#include "framework/data/ConfigTableText.h"
#include "tests/support/CaseText.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace GameFramework {
namespace {

// One case: a name for the test and the text to refuse, given either as a prefix followed by one
// repeated character or as a whole string.
struct DeepText {
    const char* name;
    testsupport::CaseText text;
};

// Balanced arrays, each holding only the next, so the depth equals levels: Nested(2) gives "[[]]".
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

class ConfigTableTextDeep : public ::testing::TestWithParam<DeepText> {};

TEST_P(ConfigTableTextDeep, IsRefusedInEveryForm) {
    const std::string text = GetParam().text.Make();
    // The same text goes through each form, even one it does not fit, since the depth must be
    // refused before the form matters.
    for (ConfigTextForm form : {ConfigTextForm::Wrapper, ConfigTextForm::Array, ConfigTextForm::WholeArray,
                                ConfigTextForm::SingleObject}) {
        try {
            ConfigTableText::Parse(text, form);
            ADD_FAILURE() << "form " << static_cast<int>(form) << " read the text";
        } catch (const ConfigTableError& e) {
            // The type alone would not tell this refusal from a syntax error, which the unclosed
            // texts could also cause, so the message is searched.
            EXPECT_NE(std::string(e.what()).find("JSON嵌套超过256层"), std::string::npos)
                << "form " << static_cast<int>(form) << ": " << e.what();
        }
    }
}

// 10 << 20 is 10485760 opening characters that are never closed. The last case is well-formed JSON
// of 302 levels, so only its depth can be at fault.
INSTANTIATE_TEST_SUITE_P(
    ConfigTableText, ConfigTableTextDeep,
    ::testing::Values(DeepText{"TenMegabytesOfOpenBrackets", {"{\"Datas\":", 10 << 20, '['}},
                      DeepText{"TenMegabytesOfOpenObjects", {"[", 10 << 20, '{'}},
                      DeepText{"ClosedButTooDeep", "{\"Datas\":[" + Nested(300) + "]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigTableText, NestingUpToTheBoundAndBracketsInTextsAreRead) {
    // 256 levels in all: the wrapper object, its "Datas" array and 254 more.
    const std::string deepest = "{\"Datas\":[" + Nested(254) + "]}";
    EXPECT_EQ(ConfigTableText::Parse(deepest, ConfigTextForm::Wrapper).size(), 1u);
    // One array more makes 257 levels, the first depth refused.
    EXPECT_THROW(ConfigTableText::Parse("{\"Datas\":[" + Nested(255) + "]}", ConfigTextForm::Wrapper), ConfigTableError);

    // The string holds unclosed brackets and an escaped quote, and more brackets follow the array.
    // Counting brackets inside the string, or ending it at the escaped quote, would lose the
    // array's real end.
    const std::string brackets = R"([{"name":"[[[[{{{{\"[[["}] trailing [[[[[[)";
    EXPECT_EQ(ConfigTableText::Parse(brackets, ConfigTextForm::Array)[0]["name"], "[[[[{{{{\"[[[");
}

} // namespace
} // namespace GameFramework
