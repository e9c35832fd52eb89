// Local notifications: the online lists read on start-up, scheduled on losing focus and
// withdrawn on regaining it, with the JSON the phone receives; damaged lists are logged and skipped.
#include "engine/log/Debug.h"
#include "engine/time/WallClock.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/LocalClock.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/screens/boot/NotifyControl.h"
#include "platform/android/AndroidApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

using GMModule::NotifyBase;
using GMModule::NotifyControl;

/// The wall-clock instant of a local date-time in the process's zone.
engine::WallClock::TimePoint LocalInstant(int year, int month, int day, int hour, int minute) {
    // std::tm counts years from 1900 and months from zero, so January 2026 goes in as 126 and 0.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative flag lets mktime work out whether daylight saving applies on that date; zero
    // would shift summer instants by an hour in zones that use it.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// NotifyControl, the device hooks and the wall clock outlive a single test, so SetUp puts them
// into a known state and TearDown takes out the lambdas that point into the fixture before it
// dies.
class NotifyControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Reset();
        engine::Debug::SetEcho(false);
        m_log = engine::Debug::AddListener([this](const std::string& t, engine::LogType) { lines.push_back(t); }, false);
        // The map is read when a key is asked for, so a test may fill online after SetUp, provided
        // it does so before OnInit. A key that is not there gives an empty string.
        Proj_ylm::OnlineDataConfig::Device().GetOnlineConfigParams = [this](const std::string& key) {
            auto it = online.find(key);
            return it == online.end() ? std::string() : it->second;
        };
        At(2026, 1, 2, 21, 30);  // a Friday
    }
    void TearDown() override {
        NotifyControl::I()->OnDispose();
        Proj_ylm::OnlineDataConfig::ResetDevice();
        engine::WallClock::SetSource({});
        engine::Debug::RemoveListener(m_log);
        app.Reset();
    }
    void At(int year, int month, int day, int hour, int minute) {
        const auto instant = LocalInstant(year, month, day, hour, minute);
        // The source hands back the same instant on each call, so time stands still until the next
        // At.
        engine::WallClock::SetSource([instant] { return instant; });
    }
    static void Pause(bool lost) { GameFramework::MsgDispatcher::SendMessage("GamePause", GameFramework::ObjectArray{lost}); }
    /// The JSON objects scheduled on the phone now.
    std::vector<nlohmann::json> Scheduled() const {
        std::vector<nlohmann::json> out;
        for (const auto& [id, text] : app.Scheduled()) out.push_back(nlohmann::json::parse(text));
        return out;
    }
    bool Logged(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }

    platform::android::AndroidApp& app = platform::android::AndroidApp::Instance();
    std::map<std::string, std::string> online;
    std::vector<std::string> lines;

private:
    int m_log = 0;
};

TEST_F(NotifyControlTest, LosingFocusSchedulesFixedAndDelayedNotificationsAndRegainingItWithdrawsThem) {
    // Entries are parted by # and have ten fields parted by underscores: id, content, day, time,
    // repeat type, title, image, a field that does not show in the JSON below, the switched-off
    // flag and the daily window. The second entry has the flag at 1 and an empty window.
    online["CommonLocalNotify"] = "daily_快来玩_0_2000_1_标题_http://img_x_0_08002200#off_c_0_2000_1_t_u_x_1_";
    online["CommonDelayNotify"] = "gift;新标题;新内容";
    NotifyControl::I()->OnInit();
    // The switched-off entry is kept in the list and left out when scheduling.
    ASSERT_EQ(NotifyControl::I()->FixedNotifies().size(), 2u);
    const auto due = std::chrono::system_clock::to_time_t(LocalInstant(2026, 1, 3, 9, 15));
    NotifyControl::I()->AddDelayNotify("gift", due, "old", "old");
    // No online entry replaces the texts of chest, so its empty content stands and keeps it off
    // the phone, while the saved count checked below still includes it.
    NotifyControl::I()->AddDelayNotify("chest", due, "宝箱", "");

    Pause(true);
    const auto shown = Scheduled();
    ASSERT_EQ(shown.size(), 2u) << "the disabled entry and the delayed one without content are not scheduled";
    // The raw text is compared because parsing would hide the order of the keys. The start stays
    // at 20:00 today although the clock already reads 21:30.
    EXPECT_EQ(app.Scheduled()[0].second,
              R"({"notifyId":"daily","content":"快来玩","startTimeStr":"2026-01-02 20:00","repeatType":1,"endTimeStr":null,)"
              R"("title":"标题","imgUrl":"http://img","mParams":null})");
    EXPECT_EQ(shown[1]["notifyId"], "gift");
    EXPECT_EQ(shown[1]["title"], "新标题");
    EXPECT_EQ(shown[1]["content"], "新内容");
    EXPECT_EQ(shown[1]["startTimeStr"], "2026-01-03 09:15");
    EXPECT_TRUE(Logged("【推送】添加延迟推送失败，内容为空 chest"));
    EXPECT_TRUE(Logged("【推送】保存 固定推送个数2 延迟推送个数2"));

    Pause(false);
    EXPECT_TRUE(app.Scheduled().empty());
    EXPECT_EQ(app.Notifies().back().method, "gameClearLocalNotify");
    Pause(true);
    EXPECT_EQ(app.Scheduled().size(), 2u) << "every loss of focus schedules anew";
}

TEST_F(NotifyControlTest, TheDailyWindowLetsAFixedNotificationThroughOnlyInsideIt) {
    online["CommonLocalNotify"] = "w_c_0_2000_0_t__x_0_08002200";
    NotifyControl::I()->OnInit();
    At(2026, 1, 2, 21, 30);
    Pause(true);
    EXPECT_EQ(app.Scheduled().size(), 1u);
    // The window 08002200 runs from 08:00 to 22:00 and is held against the clock at the loss of
    // focus, not against the 20:00 fire time, which lies inside it in both runs. The second loss
    // also has to withdraw what the first one scheduled, as no return of focus comes between.
    At(2026, 1, 2, 22, 30);
    Pause(true);
    EXPECT_TRUE(app.Scheduled().empty());
}

TEST_F(NotifyControlTest, TheDayRuleGivesTheFireTime) {
    const auto friday = GameFramework::LocalClock::MakeDateTime(2026, 1, 2, 10, 0);
    struct Case {
        std::string dayField, time, expected;
    };
    // Counted from Friday 2 January, 0 is today and -2 is two days on. A small positive number is
    // a weekday still to come: 3 gives Wednesday the 7th, and 5 gives Friday the 9th rather than
    // today, although 12:00 is still ahead at 10:00. Eight digits are a date. A word falls back to
    // today, even for 01:00, which has passed.
    for (const Case& c : std::vector<Case>{{"0", "2000", "2026-01-02 20:00"},
                                           {"-2", "0700", "2026-01-04 07:00"},
                                           {"3", "1200", "2026-01-07 12:00"},
                                           {"5", "1200", "2026-01-09 12:00"},
                                           {"20270101", "0930", "2027-01-01 09:30"},
                                           {"soon", "0100", "2026-01-02 01:00"}}) {
        std::string error;
        auto notify = NotifyBase::FromOnline("id_c_" + c.dayField + "_" + c.time + "_0_t__x_0_", error);
        ASSERT_TRUE(notify) << c.dayField << ": " << error;
        EXPECT_EQ(notify->ComputeFireTime(friday), c.expected) << c.dayField;
    }
}

TEST_F(NotifyControlTest, DelayedNotificationsSwitchedOffAddNothingWhileFixedOnesStillSchedule) {
    online["CommonLocalNotify"] = "f_c_0_2000_0_t__x_0_";
    online["CommonDelayNotify"] = "0";
    NotifyControl::I()->OnInit();
    // Start-up lines are dropped so that the check covers AddDelayNotify alone. Its content is
    // filled in, so a refusal for empty content cannot be mistaken for the switch.
    lines.clear();
    NotifyControl::I()->AddDelayNotify("gift", 1900000000, "t", "c");
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(NotifyControl::I()->DelayNotifies().empty());
    Pause(true);
    ASSERT_EQ(app.Scheduled().size(), 1u);
    EXPECT_EQ(app.Scheduled()[0].first, "f");
}

TEST_F(NotifyControlTest, DamagedOnlineFormatsAreLoggedAndSkippedAndTheRestStillSchedules) {
    struct Case {
        std::string key, text, logged;
    };
    const std::string good = "ok_c_0_2000_0_t__x_0_";
    // In 08002500 the closing hour 25 does not exist. 20261341 has month 13 and day 41 and costs
    // the entry its place, whereas a word in the day field is taken as today.
    for (const Case& c : std::vector<Case>{
             {"CommonLocalNotify", "short_c_0_2000", "应有10个字段，实有4个"},
             {"CommonLocalNotify", "long_c_0_2000_0_t__x_0__extra", "应有10个字段，实有11个"},
             {"CommonLocalNotify", "time_c_0_20h0_0_t__x_0_", "时间应为四位HHMM：20h0"},
             {"CommonLocalNotify", "rep_c_0_2000_often_t__x_0_", "重复类型或关闭标记不是整数"},
             {"CommonLocalNotify", "win_c_0_2000_0_t__x_0_08002500", "时间段不是有效时刻：08002500"},
             {"CommonLocalNotify", "date_c_20261341_2000_0_t__x_0_", "日期应为YYYYMMDD：20261341"},
             {"CommonDelayNotify", "gift;only-title", "CommonDelayNotify 条目有误，已跳过（应有3个字段，实有2个）：gift;only-title"},
             {"CommonDelayNotify", "gift;t;c;extra", "应有3个字段，实有4个"},
         }) {
        SCOPED_TRACE(c.text);
        NotifyControl::I()->OnDispose();
        app.Reset();
        lines.clear();
        online.clear();
        online["CommonLocalNotify"] = good;
        // The damaged entry goes ahead of the good one, so the good one gets through only if
        // reading carries on past the damage. In the delayed cases the fixed list stays good.
        online[c.key] = c.key == "CommonLocalNotify" ? c.text + "#" + good : c.text;
        NotifyControl::I()->OnInit();
        EXPECT_TRUE(Logged(c.logged));
        NotifyControl::I()->AddDelayNotify("gift", 1900000000, "原标题", "原内容");
        Pause(true);
        const auto shown = Scheduled();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0]["notifyId"], "ok");
        EXPECT_EQ(shown[1]["title"], "原标题") << "a damaged replacement leaves the game's own texts";
    }
}

} // namespace
