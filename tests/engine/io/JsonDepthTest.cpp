// The depth of a JSON text judged before it is parsed: brackets in texts, the first value only,
// and hostile texts refused at the first level past the bound.
#include "engine/io/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// One judged text: the name becomes the last part of the test's name, and the text is held as a
// std::string because some cases are built at run time.
struct DepthCase {
    const char* name;
    std::string text;
    bool within;  ///< within 3 levels
};

class JsonTextDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonTextDepth, CountsTheBracketsOutsideTexts) {
    // The bound is passed explicitly, so the expectations stay at 3 levels whatever MaxJsonDepth
    // is.
    EXPECT_EQ(JsonTextDepthWithin(GetParam().text, 3), GetParam().within);
}

// The backslash cases turn on parity. In `["\\", [[[1]]]]` the pair is one escape, so the next
// quote closes the text and the three brackets after it reach level 4. The mebibyte case needs 1
// << 20 to be even for the same reason: an odd count would escape the closing quote and leave the
// later brackets inside the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextDepth,
    ::testing::Values(DepthCase{"Scalar", "12", true}, DepthCase{"Empty", "", true},
                      DepthCase{"AtTheBound", R"({"a":[{"b":1}]})", true},
                      DepthCase{"OnePast", R"({"a":[{"b":[1]}]})", false},
                      DepthCase{"BracketsInATextDoNotCount", R"({"a":"[[[[{{{{"})", true},
                      DepthCase{"AnEscapedQuoteDoesNotEndTheText", R"(["\"[[[[", 1])", true},
                      DepthCase{"AnEscapedBackslashEndsBeforeTheQuote", R"(["\\", [[[1]]]])", false},
                      DepthCase{"TextAfterTheFirstValueIsNotJudged", "[1] [[[[[[", true},
                      DepthCase{"UnclosedOpenBrackets", std::string(1 << 20, '['), false},
                      DepthCase{"UnclosedText", "[\"[[[[[[", true},
                      DepthCase{"ALongTextWithEscapesThenBrackets",
                                "[\"" + std::string(300, 'n') + "\\\\\\\"" + std::string(300, '[') + "\", [[[1]]]]", false},
                      DepthCase{"AnEscapedQuoteFarFromTheNextQuote", "[\"\\\"[[[[" + std::string(1000, ' ') + "\"]", true},
                      DepthCase{"ABackslashEndsTheText", "[[\"\\", true},
                      DepthCase{"AMebibyteOfEscapedBackslashes", "[\"" + std::string(1 << 20, '\\') + "\", [[[1]]]]", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTextDepthWithin, TheDefaultBoundIsTheReadersBound) {
    // nested(2) gives "[[]]", so n is exactly the depth reached.
    const auto nested = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
    EXPECT_TRUE(JsonTextDepthWithin(nested(MaxJsonDepth)));
    EXPECT_FALSE(JsonTextDepthWithin(nested(MaxJsonDepth + 1)));
}

} // namespace
} // namespace engine
