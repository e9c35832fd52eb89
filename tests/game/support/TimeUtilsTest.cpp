// The game's clock readings (server or device clock by the "isLocal" switch), timestamp and
// date conversions, and the date and duration texts.
#include "game/support/SystemDebugMenu.h"
#include "game/support/TimeUtils.h"

#include "platform/android/AndroidApp.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace MVR {
namespace {

using namespace std::chrono;

/// 2024-03-05 01:02:03.456 UTC.
constexpr std::int64_t kNowMs = 1709600523456;

// Used by the tests that read the device clock, saved settings or toasts, or that depend on the
// time zone. Pure conversions further down use plain tests without it.
class TimeUtilsTest : public gametest::GameTest {
protected:
    /// The toasts the phone was asked to show.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        // The text is the call's first argument; std::get throws if it is not a string, so a
        // changed call signature fails the test instead of passing unnoticed.
        for (const auto& call : platform::android::AndroidApp::Instance().CallsOf("showToast")) out.push_back(std::get<std::string>(call.args.at(0)));
        return out;
    }
};

TEST_F(TimeUtilsTest, TheLocalSwitchSelectsTheDeviceClock) {
    // POSIX zone texts count westwards as positive, so "CST-8" means eight hours ahead of UTC.
    gametest::ScopedTimeZone zone("CST-8");
    SetWallClock(kNowMs);
    // Off (never set): the SDK's server clock, which reads 0 without a platform side.
    EXPECT_EQ(TimeUtils::GetCurrentTimeZone(), 0);
    EXPECT_EQ(TimeUtils::GetUTCTimeZone(), 0);

    // Drops earlier calls so that the toast lists below start from the first switch.
    platform::android::AndroidApp::Instance().ClearCalls();
    Proj_ylm::SystemDebugMenu::SetUseLocalTime(true);
    // The default -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isLocal", -1), 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"使用本地时间"});
    EXPECT_EQ(TimeUtils::GetCurrentTimeZone(), kNowMs);
    // The UTC reading is the device clock minus the zone offset: 8 h x 3600 s x 1000 = 28800000
    // ms.
    EXPECT_EQ(TimeUtils::GetUTCTimeZone(), kNowMs - 28800000);
    // Loads the settings again, so the next check sees what was saved and not just what was in
    // memory.
    ASSERT_TRUE(engine::PlayerPrefs::Load());  // the switch was saved
    EXPECT_TRUE(Proj_ylm::SystemDebugMenu::IsUseLocalTime());

    Proj_ylm::SystemDebugMenu::SetUseLocalTime(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isLocal", -1), 0);
    // The recorded calls were not cleared in between, so the first toast is still in the list.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"使用本地时间", "取消使用本地时间"}));
    EXPECT_EQ(TimeUtils::GetCurrentTimeZone(), 0);
}

TEST_F(TimeUtilsTest, SplitTakesTheEpochInLocalTime) {
    gametest::ScopedTimeZone zone("CST-8");
    int y, mo, d, h, mi, s, wd;
    TimeUtils::split(0, y, mo, d, h, mi, s, wd);
    // The epoch is 08:00 local time at UTC+8. The last value is the weekday, with Thursday as 4.
    EXPECT_EQ((std::vector<int>{y, mo, d, h, mi, s, wd}), (std::vector<int>{1970, 1, 1, 8, 0, 0, 4}));
    // Three days plus 3661 s (1 h 1 min 1 s) after 08:00 on 1 January is 09:01:01 on the 4th. That
    // is a Sunday, which counts as 7 and not 0.
    TimeUtils::split(86400 * 3 + 3661, y, mo, d, h, mi, s, wd);
    EXPECT_EQ((std::vector<int>{y, mo, d, h, mi, s, wd}), (std::vector<int>{1970, 1, 4, 9, 1, 1, 7}));
}

TEST_F(TimeUtilsTest, DateTextsOfTimestamps) {
    gametest::ScopedTimeZone zone("CST-8");
    // ToString does not add the zone offset: second 0 reads 00:00:00 even at UTC+8, while the
    // helpers below do shift to local time.
    EXPECT_EQ(TimeUtils::ToString(0), "1970-01-01 00:00:00");
    EXPECT_EQ(TimeUtils::ToString(86400 + 3661), "1970-01-02 01:01:01");
    const std::int64_t march5 = kNowMs / 1000;  // 01:02:03 UTC, 09:02:03 local
    EXPECT_EQ(TimeUtils::toStringHHmm(march5), "09:02");
    EXPECT_EQ(TimeUtils::toStringMMdd(march5), "03/05");
    // Month and day are written without a leading zero here, unlike "03/05" above.
    EXPECT_EQ(TimeUtils::getDateFormat(march5), "3月5日");
    // 09:02:03 plus 16 hours is 01:02:03 on the 6th local time, while in UTC it is still 17:02:03
    // on the 5th. The date must therefore come from local time.
    EXPECT_EQ(TimeUtils::getDateFormat(march5 + 16 * 3600), "3月6日");  // past local midnight
    SetWallClock(kNowMs);
    EXPECT_EQ(TimeUtils::ToStringYYMMdd(), "2024-03-05 09:02:03");
}

// No time zone is set, so each pair has to undo its own conversion in whatever zone the machine
// uses. The values cover zero, both signs and a moment past the 32-bit range.
TEST(TimeUtilsConversionTest, ConvertingADateTimeGivesBackItsSeconds) {
    for (std::int64_t n : {0LL, 1LL, -1LL, 1709600523LL, 4102444800LL}) {
        EXPECT_EQ(TimeUtils::ConvertLongDateTime(TimeUtils::GetDateTime(n)), n) << n;
        EXPECT_EQ(TimeUtils::ConvertLongUtcDateTime(TimeUtils::GetUtcTime(n)), n) << n;
    }
    EXPECT_EQ(TimeUtils::ConvertDateTime(TimeUtils::GetDateTime(1709600523)), "1709600523");
    EXPECT_EQ(TimeUtils::ConvertDateTime(TimeUtils::GetDateTime(-5)), "-5");
    // Whole seconds, fraction dropped.
    EXPECT_EQ(TimeUtils::ConvertDateTime(TimeUtils::GetDateTime(7) + milliseconds{999}), "7");
    // Past the 32-bit range the text saturates instead of wrapping to a date before 1970.
    EXPECT_EQ(TimeUtils::ConvertDateTime(TimeUtils::GetDateTime(4102444800LL)), "2147483647");
    EXPECT_EQ(TimeUtils::SecondsToDay(86399), 0);
    EXPECT_EQ(TimeUtils::SecondsToDay(86400 * 2 + 5), 2);
    // Division cuts towards zero: -86401 / 86400 gives -1, where rounding down would give -2.
    EXPECT_EQ(TimeUtils::SecondsToDay(-86401), -1);
}

TEST(TimeUtilsConversionTest, GetTimeReadsDecimalSecondsAndRefusesOtherText) {
    EXPECT_EQ(TimeUtils::GetTime("100"), TimeUtils::GetDateTime(100));
    EXPECT_EQ(TimeUtils::GetTime("-60"), TimeUtils::GetDateTime(-60));
    // Nothing may surround the digits: even a leading blank is refused, and a sign needs a digit
    // after it.
    for (const char* bad : {"", "abc", "1.5", "12x", " 12", "+"}) EXPECT_THROW(TimeUtils::GetTime(bad), std::invalid_argument) << bad;
    // This number still fits 64 bits, yet it is too large to be turned into a date. The longer one
    // below does not even fit 64 bits; both end in the same exception.
    EXPECT_THROW(TimeUtils::GetTime("99999999999999999"), std::out_of_range);
    EXPECT_THROW(TimeUtils::GetTime("99999999999999999999999"), std::out_of_range);
}

// The name is stored beside the function pointer because a failure message could not show readably
// which function was called.
struct DurationCase {
    std::string (*write)(int);
    const char* name;
    int seconds;
    const char* text;
};

// The variants differ in where they carry over. The first stops at minutes (3600 gives "60:00")
// and the third at hours (90061 gives "25:01:01"). secondsToString3 keeps just the largest unit,
// so 3599 is "59分", and secondsToString4 puts days in front once there is at least one.
TEST(TimeUtilsDurationTest, DurationTexts) {
    const DurationCase cases[] = {
        {TimeUtils::secondsToString, "secondsToString", 0, "00:00"},
        {TimeUtils::secondsToString, "secondsToString", 75, "01:15"},
        {TimeUtils::secondsToString, "secondsToString", 3600, "60:00"},
        {TimeUtils::secondsToString1, "secondsToString1", 125, "02分05秒"},
        {TimeUtils::secondsToString2, "secondsToString2", 3725, "01:02:05"},
        {TimeUtils::secondsToString2, "secondsToString2", 90061, "25:01:01"},
        {TimeUtils::secondsToString3, "secondsToString3", 5, "05秒"},
        {TimeUtils::secondsToString3, "secondsToString3", 59, "59秒"},
        {TimeUtils::secondsToString3, "secondsToString3", 60, "01分"},
        {TimeUtils::secondsToString3, "secondsToString3", 3599, "59分"},
        {TimeUtils::secondsToString3, "secondsToString3", 3600, "01时"},
        {TimeUtils::secondsToString3, "secondsToString3", 86399, "23时"},
        {TimeUtils::secondsToString3, "secondsToString3", 172800, "2天"},
        {TimeUtils::secondsToString4, "secondsToString4", 90061, "1天01时01分01秒"},
        {TimeUtils::secondsToString4, "secondsToString4", 3661, "01时01分01秒"},
        {TimeUtils::secondsToString4, "secondsToString4", 86399, "23时59分59秒"},
        {TimeUtils::secondsToString4, "secondsToString4", 86400, "1天00时00分00秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.write(c.seconds), c.text) << c.name << "(" << c.seconds << ")";
}

} // namespace
} // namespace MVR
