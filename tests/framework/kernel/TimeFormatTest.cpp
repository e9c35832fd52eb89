// TimeHelper: en-US dates, durations and notification times as a table of cases; timestamp
// round trips, the shared buffer, range failures and the delayed action.

#include "tests/framework/kernel/TimeTestWorld.h"

#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/TimeHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework::timetest {
namespace {

/// Unix milliseconds of 2024-03-10 12:00:00 UTC; as a framework timestamp it is 20:00 local.
constexpr std::int64_t kMarchMs = 1'710'072'000'000;

// Omitted time parts mean midnight. The values go through LocalClock::MakeDateTime, so a date that
// does not exist throws std::out_of_range instead of rolling over.
LocalDateTime Local(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return LocalClock::MakeDateTime(y, m, d, h, min, s);
}

// The table is built during static initialisation, before a fixture exists. `produce` therefore
// holds the call rather than its result, and the conversion runs inside the test body, once zone
// and clock are in place.
struct FormatCase {
    const char* name;
    std::function<std::string()> produce;
    const char* expected;
};

// The argument type picks the unit: an int counts seconds, a std::int64_t milliseconds. `4 * 3600`
// is 4 h after the 8:00 AM zero point, so noon, while `kMarchMs + 65'432` adds 65.432 s to 8:00 PM
// and shows 8:01:05. Durations split the same way by hand: 90061 = 86400 + 3600 + 60 + 1, hence
// "1d01h01m" with the last second dropped. For notifications, 1.5 days from noon on March 10 is
// midnight on March 12, and the extra 59 s vanish because the format ends at minutes.
const std::vector<FormatCase> kCases = {
    // Long date and pattern "F"
    {"LongDateOfTheEpoch", [] { return TimeHelper::ToDateTimeString(0); }, "Thursday, January 1, 1970"},
    {"LongDateFromMilliseconds", [] { return TimeHelper::ToDateTimeString(kMarchMs); }, "Sunday, March 10, 2024"},
    {"FullMorning", [] { return TimeHelper::ToLongTimeString(0); }, "Thursday, January 1, 1970 8:00:00 AM"},
    {"FullNoon", [] { return TimeHelper::ToLongTimeString(4 * 3600); }, "Thursday, January 1, 1970 12:00:00 PM"},
    {"FullMidnight", [] { return TimeHelper::ToLongTimeString(16 * 3600); }, "Friday, January 2, 1970 12:00:00 AM"},
    {"FullEvening", [] { return TimeHelper::ToLongTimeString(kMarchMs + 65'432); }, "Sunday, March 10, 2024 8:01:05 PM"},
    {"FullBeforeTheEpoch", [] { return TimeHelper::ToLongTimeString(-1); }, "Thursday, January 1, 1970 7:59:59 AM"},
    {"FullLeapDay", [] { return TimeHelper::FormatFullDateTime(Local(2024, 2, 29, 23, 5, 9)); },
     "Thursday, February 29, 2024 11:05:09 PM"},
    {"LongDateOfAnEarlyYearPadsTheYear", [] { return TimeHelper::FormatLongDate(Local(33, 4, 3)); },
     "Sunday, April 3, 0033"},

    // Durations
    {"HHMMSSUnderOneDay", [] { return TimeHelper::ToHHMMSS(3725); }, "1:02:05"},
    {"HHMMSSOverOneDay", [] { return TimeHelper::ToHHMMSS(90061); }, "25:01:01"},
    {"HHMMSSZero", [] { return TimeHelper::ToHHMMSS(0); }, "0:00:00"},
    {"DDHHMMSSUnderOneDayShowsSeconds", [] { return TimeHelper::ToDDHHMMSS(3725); }, "01h02m05s"},
    {"DDHHMMSSOverOneDayDropsSeconds", [] { return TimeHelper::ToDDHHMMSS(90061); }, "1d01h01m"},
    {"DDHHMMSSExactlyOneDay", [] { return TimeHelper::ToDDHHMMSS(86400); }, "1d00h00m"},
    {"DDHHMMSSSeconds", [] { return TimeHelper::ToDDHHMMSS(59); }, "00h00m59s"},
    {"MSecondsUnderAMinute", [] { return TimeHelper::MSecondToString(5007); }, "5.007"},
    {"MSecondsOverAMinute", [] { return TimeHelper::MSecondToString(61234); }, "1:01.234"},
    {"MSecondsExactlyAMinute", [] { return TimeHelper::MSecondToString(60000); }, "1:00.000"},
    {"MSecondsUnderASecond", [] { return TimeHelper::MSecondToString(999); }, "0.999"},
    {"MSecondsTenMinutes", [] { return TimeHelper::MSecondToString(600000); }, "10:00.000"},
    {"MMSSOfNothing", [] { return TimeHelper::ToMMSS({}); }, ""},
    {"MMSSOfFourParts", [] { return TimeHelper::ToMMSS(std::vector<int>{3, 7, 0, 0}); }, "03:07"},
    {"MMSSDoesNotCutLongNumbers", [] { return TimeHelper::ToMMSS(std::vector<int>{123, 45}); }, "123:45"},
    {"MMSSOfOnePart", [] { return TimeHelper::ToMMSS(std::vector<int>{4}); }, "04:00"},

    // Notification times (now is 2024-03-10 12:00:00)
    {"NotificationFormat", [] { return TimeHelper::ToSDKNotificationformat(Local(2024, 3, 5, 9, 7, 30)); },
     "2024-03-05 09:07"},
    {"NotificationDataSkipsNegativeAmounts", [] { return TimeHelper::ToSDKNotificationData(-1, 2, 30, -1); },
     "2024-03-10 14:30"},
    {"NotificationDataCountsFractions", [] { return TimeHelper::ToSDKNotificationData(1.5f, -1, -1, 59); },
     "2024-03-12 00:00"},
    {"NotificationFixedTomorrow", [] { return TimeHelper::ToSDKNotificationFixedData(1, 9, 5, 0); },
     "2024-03-11 09:05"},
    {"NotificationFixedNegativeOffsetIsToday", [] { return TimeHelper::ToSDKNotificationFixedData(-3, 23, 59, 59); },
     "2024-03-10 23:59"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Failure messages then show the case name instead of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// A new fixture is built for each case, so the notification rows see exactly `kStart` as now,
// whatever ran before.
class TimeFormatTest : public ::testing::TestWithParam<FormatCase> {
protected:
    UtcZone zone;
    HandClock clock{kStart};
};

TEST_P(TimeFormatTest, Formats) { EXPECT_EQ(GetParam().produce(), GetParam().expected); }

// The case name becomes part of the test name, so names in the table must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, TimeFormatTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

class TimeHelperTest : public ::testing::Test {
protected:
    UtcZone zone;
    HandClock clock{kStart};
};

TEST_F(TimeHelperTest, TimestampsRoundTripAndTruncateTowardZero) {
    // The values cover zero, a current date, a negative value with a fraction (one day and 123 ms
    // before zero) and the top end: the last one is 9999-12-31 23:59:59.999 local.
    for (std::int64_t ms : {std::int64_t{0}, kMarchMs, std::int64_t{-86'400'123}, std::int64_t{253'402'271'999'999}})
        EXPECT_EQ(TimeHelper::ToTimestampLong(TimeHelper::ToDateTime(ms)), ms) << ms;
    // Timestamp zero is 08:00 local on January 1, 1970, not midnight.
    EXPECT_EQ(TimeHelper::ToTimestamp(Local(1970, 1, 1, 8)), 0);
    // -1500 ms is -1.5 s. Truncation gives -1, where rounding down would give -2.
    EXPECT_EQ(TimeHelper::ToTimestamp(TimeHelper::ToDateTime(std::int64_t{-1500})), -1);
    EXPECT_EQ(TimeHelper::ToTimestampLong(Local(1970, 1, 1, 8) + microseconds{1999}), 1);
    // The literal fits an int and is read as seconds, so the same number comes back.
    EXPECT_EQ(TimeHelper::ToTimestamp(TimeHelper::ToDateTime(2'000'000'000)), 2'000'000'000);
}

// The returned reference points to one array that the next call overwrites. `first` changes from
// {1, 1, 1, 1} to {0, 1, 2, 5} without being assigned, so a caller that needs the old parts must
// copy them first.
TEST_F(TimeHelperTest, SharedBufferHoldsTheLastCall) {
    std::array<int, 4>& first = TimeHelper::ToDDHHMMSSByArray(90061);
    EXPECT_EQ(first, (std::array<int, 4>{1, 1, 1, 1}));
    std::array<int, 4>& second = TimeHelper::ToDDHHMMSSByArray(3725);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, (std::array<int, 4>{0, 1, 2, 5}));
    // Skipping days and hours leaves {2, 5}, which ToMMSS pads to two digits each.
    EXPECT_EQ(TimeHelper::ToMMSS(std::span<const int>(second).subspan(2)), "02:05");
}

TEST_F(TimeHelperTest, OutOfRangeDatesThrowRangeErrors) {
    EXPECT_THROW(TimeHelper::ToSDKNotificationFixedData(0, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeHelper::ToSDKNotificationFixedData(0, 10, 60, 0), std::out_of_range);
    EXPECT_THROW(TimeHelper::ToSDKNotificationFixedData(0, 10, 0, -1), std::out_of_range);
    // The time of day is valid here; it is the day offset, over two billion days, that leaves the
    // supported range.
    EXPECT_THROW(TimeHelper::ToSDKNotificationFixedData(std::numeric_limits<int>::max(), 1, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeHelper::ToSDKNotificationData(std::numeric_limits<float>::infinity(), 0, 0, 0), std::out_of_range);
    EXPECT_THROW(TimeHelper::ToDateTime(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    EXPECT_THROW(TimeHelper::ToDateTimeString(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
    // The date itself is valid, but its seconds count, about 4.1 billion, does not fit in an int.
    EXPECT_THROW(TimeHelper::ToTimestamp(Local(2100, 1, 1)), std::out_of_range);
    EXPECT_THROW(LocalClock::MakeDateTime(2023, 2, 29), std::out_of_range);
}

// Collects every engine message that is not a plain log, warnings included, so an empty `errors`
// means that neither was raised.
class TimeHelperDelayTest : public ::testing::Test {
protected:
    TimeHelperDelayTest() {
        engine::Debug::SetEcho(false);
        m_listener = engine::Debug::AddListener(
            [this](const std::string& message, engine::LogType type) {
                if (type != engine::LogType::Log) errors.push_back(message);
            },
            true);
    }
    ~TimeHelperDelayTest() override {
        // The listener captures `this`, so it has to be removed before `errors` is destroyed.
        engine::Debug::RemoveListener(m_listener);
        engine::Debug::SetEcho(true);
    }

    // Delay throws when no player exists, so the fixture keeps one alive for the whole test.
    engine::Player player;
    std::vector<std::string> errors;

private:
    int m_listener = 0;
};

// Only scaled time counts toward the delay: 0.25 s, then two frames at scale 0 that add nothing,
// then another 0.25 s reaches 0.5 s and the action runs. The long step afterwards shows that it
// runs once.
TEST_F(TimeHelperDelayTest, ActionRunsAfterScaledSecondsAndWaitsWhileTimeStands) {
    int runs = 0;
    TimeHelper::Delay(0.5f, [&] { ++runs; });
    player.Step(0.25f);
    engine::Time::SetTimeScale(0);
    player.Step(0.25f);
    player.Step(0.25f);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1);
    player.Step(0.25f);
    EXPECT_EQ(runs, 1);
    player.Step(1.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TimeHelperDelayTest, ThrowingActionGoesToTheEngineErrorLog) {
    TimeHelper::Delay(0.1f, [] { throw std::runtime_error("delayed failure"); });
    // The exception must not leave Step; if it did, the test would fail here before reaching the
    // log checks.
    player.Step(0.25f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("delayed failure"), std::string::npos);
}

// A null action and a NaN delay are each refused with one logged error and no exception, hence two
// entries.
TEST_F(TimeHelperDelayTest, MissingActionIsLoggedAndNothingRuns) {
    TimeHelper::Delay(0.1f, nullptr);
    TimeHelper::Delay(std::numeric_limits<float>::quiet_NaN(), [] { FAIL() << "must not run"; });
    player.Step(0.25f);
    EXPECT_EQ(errors.size(), 2u);
}

// Uses no fixture on purpose of the check: with no engine::Player alive, Delay throws instead of
// dropping the action.
TEST(TimeHelperDelay, NeedsARunningPlayer) {
    EXPECT_THROW(TimeHelper::Delay(1.0f, [] {}), GameFrameworkException);
}

} // namespace
} // namespace GameFramework::timetest
