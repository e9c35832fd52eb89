/*
 * Checks float colours, their conversion to and from byte colours, and reading and writing HTML
 * colour text. Values that arithmetic may round are compared with Near, while constants, bytes and
 * clamped ends are compared exactly. Several tests go through both directions, so a change to the
 * rounding in ToColor32 can show up in the conversion and the HTML tests alike.
 */
#include "MathTestUtil.h"

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

using engine::Color;
using engine::Color32;
using mathtest::Near;

namespace {
// Takes ints so that the tables can use plain literals; values must lie in 0 to 255, as the casts
// would wrap others around. Alpha is opaque unless given.
Color FromBytes(int r, int g, int b, int a = 255) {
    return Color::FromColor32(Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)));
}
} // namespace

TEST(ColorTest, Constants) {
    EXPECT_EQ(Color::White(), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::Black(), Color(0, 0, 0, 1));
    EXPECT_EQ(Color::Red(), Color(1, 0, 0, 1));
    EXPECT_EQ(Color::Green(), Color(0, 1, 0, 1));
    EXPECT_EQ(Color::Blue(), Color(0, 0, 1, 1));
    EXPECT_EQ(Color::Clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::Gray(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Grey(), Color::Gray());
    // This yellow is 235/255 green and 4/255 blue, not the pure FFFF00 that the name "yellow"
    // parses to further down.
    EXPECT_TRUE(Near(Color::Yellow(), {1, 0.92156863f, 0.015686275f, 1}));
    // A default colour is fully transparent, while the constructor with three channels sets alpha
    // to 1.
    EXPECT_EQ(Color(), Color::Clear());
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

TEST(ColorTest, ArithmeticAndLerp) {
    // Alpha takes part in the arithmetic like the other channels: 1 * 0.5 gives 0.5 here, and the
    // subtraction below brings it to 0.
    EXPECT_TRUE(Near(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), {0.5f, 0.25f, 0.1f, 0.5f}));
    EXPECT_TRUE(Near(Color(1, 0.5f, 0.2f, 1) * 0.5f, {0.5f, 0.25f, 0.1f, 0.5f}));
    EXPECT_TRUE(Near(2.0f * Color(0.25f, 0, 0, 0.5f), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(Near(Color(1, 1, 1, 1) - Color(0.25f, 0.5f, 0, 1), {0.75f, 0.5f, 1, 0}));
    EXPECT_TRUE(Near(Color(0.5f, 0.5f, 0.5f, 0.5f) / 2.0f, {0.25f, 0.25f, 0.25f, 0.25f}));

    EXPECT_TRUE(Near(Color::Lerp(Color::Black(), Color::White(), 0.25f), {0.25f, 0.25f, 0.25f, 1}));
    // Factors outside 0 to 1 are clamped and must give the end colours exactly. LerpUnclamped goes
    // on past the end: 0 + 0.5 * 2 = 1.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), -4.0f), Color::Black());
    EXPECT_TRUE(Near(Color::LerpUnclamped(Color::Clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f), {1, 1, 1, 1}));

    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
    // Alpha is 1 here and is not counted as a colour component.
    EXPECT_FLOAT_EQ(Color(0.2f, 0.7f, 0.4f).MaxColorComponent(), 0.7f);
}

TEST(ColorTest, Color32Conversion) {
    // Rounds to the nearest byte: 0.5 * 255 = 127.5 becomes 128 and 0.25 * 255 = 63.75 becomes 64.
    EXPECT_EQ(Color(1, 0.5f, 0, 0.25f).ToColor32(), Color32(255, 128, 0, 64));
    EXPECT_EQ(Color(1.5f, -1, 0.2f, 2).ToColor32(), Color32(255, 0, 51, 255));  // clamped
    // 0.7f lies just below 0.7 and 0.3f just above 0.3, so the exact products fall just under
    // 178.5 and just over 76.5 and give 178 and 77. Products rounded to float first would land on
    // the halves themselves and lose that difference.
    EXPECT_EQ(Color(0.7f, 0.3f, 0.1f, 1).ToColor32(), Color32(178, 77, 26, 255));
    EXPECT_TRUE(Near(Color::FromColor32({255, 51, 0, 128}), {1, 0.2f, 0, 128 / 255.0f}));
    EXPECT_EQ(Color32(1, 2, 3).a, 255);
    // No byte may drift on the way to float and back.
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        ASSERT_EQ(Color::FromColor32({b, b, b, b}).ToColor32(), Color32(b, b, b, b)) << v;
    }
    // The byte version cuts the fraction off: 127.5 becomes 127 here, where ToColor32 gives 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(127, 50, 5, 127));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 2.0f), Color32(255, 100, 10, 255));
}

TEST(ColorTest, TryParseHtmlStringAcceptsHexForms) {
    struct Case {
        std::string_view text;
        Color expected;
    };
    // Three and four digits are short forms in which each digit is doubled, so #F808 means FF 88
    // 00 88. Without alpha digits the colour is opaque.
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff00", {0, 1, 0, 1}},
        {"#ff8000", FromBytes(255, 128, 0)},
        {"#AbCdEf", FromBytes(0xAB, 0xCD, 0xEF)},
        {"#F80", FromBytes(0xFF, 0x88, 0x00)},
        {"#fff", {1, 1, 1, 1}},
        {"#F808", FromBytes(0xFF, 0x88, 0x00, 0x88)},
        {"#0000", {0, 0, 0, 0}},
        {"#11223344", FromBytes(0x11, 0x22, 0x33, 0x44)},
        {"#FFFFFF00", {1, 1, 1, 0}},
        {"#000000", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // 0.3 * 255 is 76.5, which is no byte value, so a channel the parser failed to write
        // cannot match by accident.
        Color color(0.3f, 0.3f, 0.3f, 0.3f);
        EXPECT_TRUE(Color::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_TRUE(Near(color, c.expected)) << c.text;
    }
}

TEST(ColorTest, TryParseHtmlStringAcceptsNamesCaseInsensitively) {
    struct Case {
        std::string_view name;
        int r, g, b;
    };
    // Some names differ from the constants of the class: "green" is 008000, while Color::Green()
    // has full green, which is called "lime" here.
    const Case cases[] = {
        {"red", 0xFF, 0x00, 0x00},      {"cyan", 0x00, 0xFF, 0xFF},   {"blue", 0x00, 0x00, 0xFF},
        {"darkblue", 0x00, 0x00, 0xA0}, {"lightblue", 0xAD, 0xD8, 0xE6}, {"purple", 0x80, 0x00, 0x80},
        {"yellow", 0xFF, 0xFF, 0x00},   {"lime", 0x00, 0xFF, 0x00},   {"fuchsia", 0xFF, 0x00, 0xFF},
        {"white", 0xFF, 0xFF, 0xFF},    {"silver", 0xC0, 0xC0, 0xC0}, {"grey", 0x80, 0x80, 0x80},
        {"gray", 0x80, 0x80, 0x80},     {"black", 0x00, 0x00, 0x00},  {"orange", 0xFF, 0xA5, 0x00},
        {"brown", 0xA5, 0x2A, 0x2A},    {"maroon", 0x80, 0x00, 0x00}, {"green", 0x00, 0x80, 0x00},
        {"olive", 0x80, 0x80, 0x00},    {"navy", 0x00, 0x00, 0x80},   {"teal", 0x00, 0x80, 0x80},
        {"aqua", 0x00, 0xFF, 0xFF},     {"magenta", 0xFF, 0x00, 0xFF},
        {"RED", 0xFF, 0x00, 0x00},      {"DarkBlue", 0x00, 0x00, 0xA0}, {"LightBLUE", 0xAD, 0xD8, 0xE6},
    };
    for (const Case& c : cases) {
        Color color;
        EXPECT_TRUE(Color::TryParseHtmlString(c.name, color)) << c.name;
        EXPECT_TRUE(Near(color, FromBytes(c.r, c.g, c.b))) << c.name;
        // The colour starts with alpha 0, so this shows that parsing a name sets it.
        EXPECT_EQ(color.a, 1.0f) << c.name;
    }
}

TEST(ColorTest, TryParseHtmlStringRejectsBadInputAndLeavesColorUnchanged) {
    // The digit counts 1, 2, 5, 7 and 9 match no form. "#+12" and "#-12" have the right length, so
    // the sign itself must be refused. The last two entries give their length explicitly to keep
    // the zero byte inside the view; built from a plain literal, "red\0" would end at "red" and be
    // accepted.
    const std::string_view bad[] = {
        "",          "#",          "#1",        "#12",        "#12345",   "#1234567", "#123456789",
        "#GG0000",   "#12345G",    "#FFF-",     "FF0000",     "fff",      "0xFF0000", "##FF0000",
        "#FF 000",   " #FF0000",   "#FF0000 ",  "redd",       "re",       " red",     "red ",
        "dark blue", "dark-blue",  "rgb(1,2,3)", "transparent", "pink",   "#+12",     "#-12",
        std::string_view("red\0", 4), std::string_view("#F\0F", 4),
    };
    for (std::string_view text : bad) {
        // Four different values, so that a partly written or swapped channel is noticed.
        const Color before(0.1f, 0.2f, 0.3f, 0.4f);
        Color color = before;
        EXPECT_FALSE(Color::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, before) << '"' << text << '"';
    }
}

TEST(ColorTest, ToHtmlString) {
    EXPECT_EQ(Color::ToHtmlStringRGB(Color::Red()), "FF0000");
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(2, -1, 0.2f)), "FF0033");  // clamped
    EXPECT_EQ(Color::ToHtmlStringRGB(FromBytes(0xAB, 0xCD, 0xEF)), "ABCDEF");  // upper case
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(0, 0, 0, 0)), "000000");
    // The bytes are 255, 128, 0 and 64, and 64 is 40 in hexadecimal.
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.25f)), "FF800040");
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color::Clear()), "00000000");
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color::White()), "FFFFFFFF");

    // Every byte survives parse -> print.
    for (int v = 0; v < 256; ++v) {
        char text[16];
        // The channels run differently so that a mix-up shows: v = 10 gives "#0AF5050A".
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", v, 255 - v, v / 2, v);
        Color color;
        ASSERT_TRUE(Color::TryParseHtmlString(text, color));
        ASSERT_EQ("#" + Color::ToHtmlStringRGBA(color), text);
        // Skips the '#' and takes the six colour digits, leaving the alpha out.
        ASSERT_EQ(Color::ToHtmlStringRGB(color), std::string(text + 1, 6));
    }
}
