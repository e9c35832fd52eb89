// The game core's colour, angle, vector and millisecond-timestamp conversions.
#include "game/core/ColorUtils.h"
#include "game/core/MathUtilities.h"
#include "game/core/TimeUtilities.h"
#include "game/core/VectorUtilities.h"
#include "game/support/SystemDebugMenu.h"

#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace Proj_ylm {
namespace {

using namespace std::chrono;

// Pins the game core's conversions to worked values: colours to and from hex text and packed
// integers, angles to one range, vectors to yaw, and timestamps to dates, days and remaining-time
// text. Cases that depend on the clock or the time zone use the fixture near the end and set both
// themselves.
TEST(ColorUtilsTest, HexToColorReadsSixOrEightDigits) {
    const engine::Color orange = ColorUtils::HexToColor("FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1.0f);
    EXPECT_NEAR(orange.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(orange.b, 0.0f);
    EXPECT_FLOAT_EQ(orange.a, 1.0f);
    EXPECT_EQ(ColorUtils::HexToColor("00FF00"), ColorUtils::HexToColor("00FF00FF"));
    // Lower case digits are accepted too; the last pair, 80, is alpha 128 of 255.
    EXPECT_EQ(ColorUtils::HexToColor("00ff0080"), engine::Color(0, 1, 0, 128.0f / 255.0f));
}

TEST(ColorUtilsTest, TextThatIsNoColourIsLoggedAndGivesWhite) {
    // Five errors are expected here, so the console echo is switched off; the setting is static
    // and is put back at the end.
    engine::Debug::SetEcho(false);
    frameworktest::ConsoleCapture capture;
    for (const char* bad : {"#FF0000", "FF00", "GG0000", "FF00000", ""}) {
        EXPECT_EQ(ColorUtils::HexToColor(bad), engine::Color::White()) << bad;
    }
    EXPECT_EQ(capture.Count(engine::LogType::Error, "ColorUtils.HexToColor"), 5);
    engine::Debug::SetEcho(true);
}

TEST(ColorUtilsTest, Color32ToIntPacksAlphaRedGreenBlue) {
    EXPECT_EQ(ColorUtils::Color32ToInt({0x11, 0x22, 0x33, 0x44}), 0x44112233);
    // Alpha 255 sets the top bit, so the result is compared as an unsigned value.
    EXPECT_EQ(static_cast<std::uint32_t>(ColorUtils::Color32ToInt({255, 0, 0, 255})), 0xFFFF0000u);
}

TEST(ColorUtilsTest, ColorToHexRoundsHalvesToEven) {
    EXPECT_EQ(ColorUtils::ColorToHex({1.0f, 0.5f, 0.0f, 1.0f}), "FF8000FF");  // 127.5 -> 128
    EXPECT_EQ(ColorUtils::ColorToHex({0.1f, 0.2f, 0.3f, 0.0f}), "1A334D00");
}

TEST(MathUtilitiesTest, UniformAngleLiesInAFullTurn) {
    // The range is 0 up to but not including 360: -450 + 720 = 270, and 360 itself gives 0.
    const std::pair<float, float> cases[] = {{-90, 270}, {720, 0}, {360, 0}, {45, 45}, {-720, 0}, {-450, 270}};
    for (auto [angle, expected] : cases) EXPECT_FLOAT_EQ(MathUtilities::uniformAngle360(angle), expected) << angle;
}

TEST(MathUtilitiesTest, EqualsZeroOnlyForZeroAndTheSmallestFloat) {
    // This is the smallest positive float, so tiny * 2 is the very next one. The check is no
    // ordinary tolerance: even 1e-30 does not count as zero.
    const float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(MathUtilities::EqualsZero(0.0f));
    EXPECT_TRUE(MathUtilities::EqualsZero(-0.0f));
    EXPECT_TRUE(MathUtilities::EqualsZero(tiny));
    EXPECT_TRUE(MathUtilities::EqualsZero(-tiny));
    EXPECT_FALSE(MathUtilities::EqualsZero(tiny * 2));
    EXPECT_FALSE(MathUtilities::EqualsZero(1e-30f));
}

TEST(VectorUtilitiesTest, YawIsZeroAlongPlusYAndNinetyAlongPlusX) {
    EXPECT_FLOAT_EQ(VectorUtilities::calcYaw({0, 1}), 0.0f);
    EXPECT_FLOAT_EQ(VectorUtilities::calcYaw({1, 0}), 90.0f);
    EXPECT_NEAR(VectorUtilities::calcYaw({0, -1}), 180.0f, 1e-4f);
    // The yaw is signed: -X gives -90, not 270.
    EXPECT_FLOAT_EQ(VectorUtilities::calcYaw({-1, 0}), -90.0f);
}

TEST(TimeUtilitiesTest, TimestampsCountMillisecondsFromNineteenSeventy) {
    EXPECT_EQ(TimeUtilities::GetTimestamp(TimeUtilities::GetDateTime(1970, 1, 2, 0, 0, 0)), 86400000);
    EXPECT_EQ(TimeUtilities::GetTimestamp(TimeUtilities::GetDateTime(2024, 3, 5, 1, 2, 3)), 1709600523000);
    // Days are counted from 0 and change at 24 * 3600 * 1000 = 86400000 ms.
    EXPECT_EQ(TimeUtilities::UnixMillisecondsToDay(86399999), 0);
    EXPECT_EQ(TimeUtilities::UnixMillisecondsToDay(86400000), 1);
    EXPECT_THROW(TimeUtilities::GetDateTime(2024, 2, 30, 0, 0, 0), std::out_of_range);
}

class TimeUtilitiesClockTest : public gametest::GameTest {};

TEST_F(TimeUtilitiesClockTest, DateTimesOfTimestampsInUtcAndLocalTime) {
    // In this zone notation the sign is reversed, so CST-8 is 8 hours ahead of UTC.
    gametest::ScopedTimeZone zone("CST-8");
    const std::int64_t ms = 1709600523456;
    EXPECT_EQ(TimeUtilities::GetTimestamp(TimeUtilities::UnixMillisecondsToDateTime(ms, false)), ms);
    // The local date reads 8 hours later, and GetTimestamp does not take the zone back out: 8 *
    // 3600000 = 28800000 ms more.
    EXPECT_EQ(TimeUtilities::GetTimestamp(TimeUtilities::UnixMillisecondsToDateTime(ms, true)), ms + 8 * 3600000);
    SetWallClock(ms);
    EXPECT_EQ(TimeUtilities::GetNowTimestamp(), ms);
}

TEST_F(TimeUtilitiesClockTest, RemainingTimeInDaysAndHoursOrHoursAndMinutes) {
    gametest::ScopedTimeZone zone("CST-8");
    SystemDebugMenu::SetUseLocalTime(true);  // the device clock: Unix milliseconds on a UTC+8 device
    const std::int64_t now = 1709600523000;
    SetWallClock(now);
    // 25 hours are a day and an hour. Below one day the text changes to hours and minutes, and
    // left-over seconds are dropped, so 59999 ms gives 0 minutes.
    EXPECT_EQ(TimeUtilities::GetRemainingTime(now + 25 * 3600000LL), "1天1小时");
    EXPECT_EQ(TimeUtilities::GetRemainingTime(now + 90 * 60000LL), "1小时30分钟");
    EXPECT_EQ(TimeUtilities::GetRemainingTime(now + 59999), "0小时0分钟");
    EXPECT_EQ(TimeUtilities::GetRemainingTime(now - 90 * 60000LL), "0小时0分钟");  // passed: nothing left
}

} // namespace
} // namespace Proj_ylm
