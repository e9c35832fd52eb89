/*
 * Turns notification settings into requests for the SDK. FromOnline parses and checks one text
 * entry, and MakeDelay builds a local notification from a given instant; both return a NotifyBase
 * whose Notify does the rest. For an online entry Notify checks the time window and works out the
 * fire time, while a local one already has its time. Schedule then picks a title and content pair
 * and hands the filled data to the SDK. Notify therefore has to come after one of the two
 * builders.
 */
#include "game/screens/boot/NotifyBase.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "sdk/tools/SDKToolManager.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace GMModule {

using GameFramework::LocalClock;
using GameFramework::LocalDateTime;

namespace {

constexpr std::size_t kOnlineFields = 10;

// Keeps empty pieces: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return pieces;
        from = at + 1;
    }
}

/// Whole pieces of `width` characters; a shorter rest is dropped.
std::vector<std::string> SplitByWidth(const std::string& text, std::size_t width) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at + width <= text.size(); at += width) pieces.push_back(text.substr(at, width));
    return pieces;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "12a", an empty text and a value too large for int all
    // give nullopt, while "-3" is accepted.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

bool AllDigits(const std::string& text) {
    // An empty text passes, so callers that need a length check it themselves.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

/// Hour and minute of four digits HHMM.
std::optional<std::pair<int, int>> ParseHHMM(const std::string& text) {
    // With four digits assured, std::stoi below can't throw. "2359" is the latest time accepted;
    // "2400" is refused.
    if (text.size() != 4 || !AllDigits(text)) return std::nullopt;
    const int hour = std::stoi(text.substr(0, 2));
    const int minute = std::stoi(text.substr(2, 2));
    if (hour > 23 || minute > 59) return std::nullopt;
    return std::pair{hour, minute};
}

std::string FormatMinutes(LocalDateTime t) {
    using namespace std::chrono;
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<seconds>(t - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()));
    return text;
}

std::string FormatSeconds(LocalDateTime t) {
    using namespace std::chrono;
    const auto day = floor<days>(t);
    const hh_mm_ss hms{floor<seconds>(t - day)};
    char text[8];
    std::snprintf(text, sizeof text, ":%02d", static_cast<int>(hms.seconds().count()));
    return FormatMinutes(t) + text;
}

LocalDateTime AtTime(LocalDateTime day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Flooring drops the time of day, so any instant within the day gives the same result.
    return floor<days>(day) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace

std::optional<NotifyBase> NotifyBase::FromOnline(const std::string& entry, std::string& error) {
    const std::vector<std::string> fields = Split(entry, '_');
    // As '_' parts the fields, none of them may contain one: an extra '_' in a title or the image
    // address changes the count and the entry is refused. Lists inside a field use ';'.
    if (fields.size() != kOnlineFields) {
        error = "应有" + std::to_string(kOnlineFields) + "个字段，实有" + std::to_string(fields.size()) + "个";
        return std::nullopt;
    }
    NotifyBase notify;
    notify.type = NotifyType::Online;
    notify.ID = fields[0];
    if (notify.ID.empty()) {
        error = "id为空";
        return std::nullopt;
    }
    notify.contents = Split(fields[1], ';');
    notify.dayField = fields[2];
    notify.timeOfDay = fields[3];
    if (!ParseHHMM(notify.timeOfDay)) {
        error = "时间应为四位HHMM：" + notify.timeOfDay;
        return std::nullopt;
    }
    const std::optional<int> repeat = ParseInt(fields[4]);
    const std::optional<int> disabled = ParseInt(fields[8]);
    if (!repeat || !disabled) {
        error = "重复类型或关闭标记不是整数：" + fields[4] + " / " + fields[8];
        return std::nullopt;
    }
    notify.titles = Split(fields[5], ';');
    notify.disabled = *disabled;
    if (!AllDigits(fields[9])) {
        error = "时间段应为八位数字HHMMHHMM：" + fields[9];
        return std::nullopt;
    }
    // "08002200" becomes "0800" and "2200". An empty field passes the digit test and gives no
    // pieces, which IsInWindow takes as no limit.
    notify.window = SplitByWidth(fields[9], 4);
    for (const std::string& piece : notify.window)
        if (!ParseHHMM(piece)) {
            error = "时间段不是有效时刻：" + fields[9];
            return std::nullopt;
        }
    // The day rule: a number below 2400 is a day number, a larger one a date YYYYMMDD.
    const std::optional<int> day = ParseInt(notify.dayField);
    if (!day) {
        notify.timeKind = NotifyTimeKind::Delay;
    } else if (*day < 2400) {
        notify.dayNumber = *day;
        // Numbers from 1 to 2399 name a weekday, while 0 and below count days ahead from today.
        notify.timeKind = *day > 0 ? NotifyTimeKind::Weekend : NotifyTimeKind::Delay;
    } else {
        notify.timeKind = NotifyTimeKind::Special;
        notify.dateText = notify.dayField;
        try {
            // A wrong length is thrown into the same handler as a failure of MakeDateTime, so both
            // give one error. Checking the date here lets ComputeFireTime cut dateText up without
            // checks of its own.
            if (notify.dateText.size() != 8) throw std::out_of_range("date");
            LocalClock::MakeDateTime(std::stoi(notify.dateText.substr(0, 4)), std::stoi(notify.dateText.substr(4, 2)),
                                     std::stoi(notify.dateText.substr(6, 2)));
        } catch (const std::exception&) {
            error = "日期应为YYYYMMDD：" + notify.dateText;
            return std::nullopt;
        }
    }
    notify.data.notifyId = notify.ID;
    notify.data.repeatType = *repeat;
    notify.data.imgUrl = fields[6];
    return notify;
}

NotifyBase NotifyBase::MakeDelay(const std::string& id, std::int64_t unixSeconds, const std::string& title,
                                 const std::string& content) {
    NotifyBase notify;
    notify.type = NotifyType::Local;
    notify.ID = id;
    notify.data.notifyId = id;
    const auto instant = engine::WallClock::TimePoint(std::chrono::seconds(unixSeconds));
    // The text is cut to whole minutes, so the seconds of the given instant are lost.
    notify.data.startTimeStr = FormatMinutes(LocalClock::FromWallClock(instant));
    notify.titles = Split(title, '_');
    notify.contents = Split(content, '_');
    return notify;
}

std::string NotifyBase::ComputeFireTime(LocalDateTime today) const {
    using namespace std::chrono;
    const auto hhmm = ParseHHMM(timeOfDay).value_or(std::pair{0, 0});
    const local_days day = floor<days>(today);
    switch (timeKind) {
    // The day number is zero or negative here, so subtracting it moves forward: -2 gives the day
    // after tomorrow, 0 gives today.
    case NotifyTimeKind::Delay: return FormatMinutes(AtTime(LocalDateTime(day - days(dayNumber)), hhmm.first, hhmm.second, 0));
    case NotifyTimeKind::Weekend: {
        int ahead = dayNumber - static_cast<int>(weekday(day).c_encoding());
        // Weekdays count from Sunday as 0. For day 3 on a Friday, 3 - 5 = -2 becomes 5 days ahead,
        // the next Wednesday. A difference of 0 becomes 7, so today's weekday means next week; day
        // 7 lands on a Sunday.
        if (ahead <= 0) ahead += 7;
        return FormatMinutes(AtTime(LocalDateTime(day + days(ahead)), hhmm.first, hhmm.second, 0));
    }
    case NotifyTimeKind::Special:
        return FormatMinutes(LocalClock::MakeDateTime(std::stoi(dateText.substr(0, 4)), std::stoi(dateText.substr(4, 2)),
                                                      std::stoi(dateText.substr(6, 2)), hhmm.first, hhmm.second));
    }
    return {};
}

bool NotifyBase::IsInWindow(LocalDateTime now) const {
    if (window.size() < 2) return true;
    const auto from = ParseHHMM(window[0]).value_or(std::pair{0, 0});
    const auto to = ParseHHMM(window[1]).value_or(std::pair{23, 59});
    const LocalDateTime start = AtTime(now, from.first, from.second, 0);
    const LocalDateTime end = AtTime(now, to.first, to.second, 59);
    // Both limits are exclusive and lie on today's date, with the end at second 59. For 0800 to
    // 2200, 08:00:00 sharp is outside and 22:00:30 is inside.
    const bool inside = start < now && now < end;
    engine::Debug::Log("【推送】" + ID + " 是否在时间段 " + (inside ? "True" : "False") + ",当前时间" + FormatSeconds(now) + ",开始时间" +
                       FormatSeconds(start) + ",结束时间" + FormatSeconds(end));
    return inside;
}

void NotifyBase::PickText(std::string& title, std::string& content) const {
    title.clear();
    content.clear();
    if (contents.empty()) return;
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(contents.size())));
    // One index serves both lists, so titles and contents pair up by position. With three contents
    // and two titles, the third content gets an empty title, and Schedule then refuses the pair.
    if (at < titles.size()) title = FormatTittle ? FormatTittle->GetLang(titles[at]) : titles[at];
    content = FormatContent ? FormatContent->GetLang(contents[at]) : contents[at];
}

void NotifyBase::Schedule(const char* failLine, const char* doneLine) {
    std::string title;
    std::string content;
    PickText(title, content);
    if (title.empty() || content.empty()) {
        engine::Debug::Log(std::string(failLine) + ID + " " + title + " " + content);
        return;
    }
    // Reached only with both texts present, so a failed pick leaves data unchanged. The start time
    // must already be set, by MakeDelay or by Notify.
    data.title = title;
    data.content = content;
    Sdk::SDKToolManager::CreateNotify(data);
    engine::Debug::Log(std::string(doneLine) + data.startTimeStr.value_or("") + " " + title + " " + content);
}

void NotifyBase::Notify() {
    if (disabled != 0) return;
    if (type == NotifyType::Local) {
        Schedule("【推送】添加延迟推送失败，内容为空 ", "【推送】添加延迟推送 ");
        return;
    }
    // One reading of the clock serves both the window and the fire time, so midnight can't fall
    // between them. The window limits when the request may be made, not when the notification
    // fires.
    const LocalDateTime now = LocalClock::Now();
    if (!IsInWindow(now)) return;
    data.startTimeStr = ComputeFireTime(now);
    Schedule("【推送】添加固定推送失败，内容为空 ", "【推送】添加固定推送 ");
}

} // namespace GMModule
