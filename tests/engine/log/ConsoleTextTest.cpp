/*
 * Checks how colour tags in log messages are turned into terminal escape sequences or stripped.
 * Each row gives a message with its two expected forms, and one test body compares them with the
 * direct calls and with Render, whose flag chooses between the two. Text that is not a valid tag
 * must come through unchanged in both forms.
 */
#include "engine/log/ConsoleText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct TagCase {
    const char* name;
    std::string message;
    std::string terminal;
    std::string plain;
};

class ConsoleTextTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(ConsoleTextTest, TagsBecomeColoursOnATerminalAndVanishElsewhere) {
    const TagCase& c = GetParam();
    EXPECT_EQ(ConsoleText::ForTerminal(c.message), c.terminal);
    EXPECT_EQ(ConsoleText::Plain(c.message), c.plain);
    EXPECT_EQ(ConsoleText::Render(c.message, true), c.terminal);
    EXPECT_EQ(ConsoleText::Render(c.message, false), c.plain);
}

// The sequence 38;2;r;g;b sets a 24-bit foreground colour, with the channels in decimal: #F1EB0C
// is 241, 235, 12.
const std::string kYellow = "\x1b[38;2;241;235;12m";
const std::string kOrange = "\x1b[38;2;255;128;0m";
const std::string kRed = "\x1b[38;2;255;0;0m";
const std::string kReset = "\x1b[0m";

// A reset drops the colour altogether, so closing an inner tag must write the reset and then the
// outer colour again, as the nested case expects before "c". An unknown colour name leaves its
// closing tag as text too. The short form #f00 doubles its digits to FF0000, and the alpha in
// #FF8000FF has no place in the sequence.
INSTANTIATE_TEST_SUITE_P(
    Messages, ConsoleTextTest,
    ::testing::Values(
        TagCase{"NoTags", "plain line 开始游戏", "plain line 开始游戏", "plain line 开始游戏"},
        TagCase{"LogTag", "<color=#F1EB0C>[GameTAG1:] </color>开始游戏",
                kYellow + "[GameTAG1:] " + kReset + "开始游戏", "[GameTAG1:] 开始游戏"},
        TagCase{"AlphaAndShortHex", "<color=#FF8000FF>a</color><color=#f00>b</color>",
                kOrange + "a" + kReset + kRed + "b" + kReset, "ab"},
        TagCase{"NamedAndQuoted", "<color=\"Red\">x</color>", kRed + "x" + kReset, "x"},
        TagCase{"NestedReturnsToTheOuterColour", "<color=red>a<color=#FF8000>b</color>c</color>",
                kRed + "a" + kOrange + "b" + kReset + kRed + "c" + kReset, "abc"},
        TagCase{"UnclosedIsResetAtTheEnd", "<color=red>left open", kRed + "left open" + kReset, "left open"},
        TagCase{"NotATagStaysText", "<color=nope>x</color> <color=#12", "<color=nope>x</color> <color=#12",
                "<color=nope>x</color> <color=#12"},
        TagCase{"StrayCloseStaysText", "a</color>b", "a</color>b", "a</color>b"},
        TagCase{"LoneBracketsAroundATagStayText", "1 < 2 <color=red>x</color> > <", "1 < 2 " + kRed + "x" + kReset + " > <",
                "1 < 2 x > <"},
        TagCase{"Empty", "", "", ""}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
