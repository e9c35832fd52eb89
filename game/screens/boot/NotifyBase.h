#pragma once

#include "framework/kernel/LocalClock.h"
#include "game/screens/boot/NotifyFormat.h"
#include "game/screens/boot/NotifyTimeKind.h"
#include "game/screens/boot/NotifyType.h"
#include "sdk/tools/NotifyData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GMModule {

/// One local notification: fixed (an entry of the online list) or delayed (added by the game).
class NotifyBase {
public:
    /// A fixed notification from one online entry of ten fields separated by "_"; none, with
    /// `error` saying why, when the entry is malformed.
    static std::optional<NotifyBase> FromOnline(const std::string& entry, std::string& error);
    /// A delayed notification at `unixSeconds` (shown in local time); the texts' alternatives are
    /// separated by "_".
    static NotifyBase MakeDelay(const std::string& id, std::int64_t unixSeconds, const std::string& title,
                                const std::string& content);

    /// Hands the notification to the platform when it is due to be scheduled now (logged).
    void Notify();
    /// Fire time of a fixed notification for the local date `today`, "yyyy-MM-dd HH:mm".
    std::string ComputeFireTime(GameFramework::LocalDateTime today) const;
    /// Whether `now` lies inside the daily window (always, without a window).
    bool IsInWindow(GameFramework::LocalDateTime now) const;

    NotifyType Type() const { return type; }
    const Sdk::NotifyData& Data() const { return data; }
    bool Disabled() const { return disabled != 0; }

    std::string ID;
    std::optional<NotifyFormat> FormatTittle;
    std::optional<NotifyFormat> FormatContent;

private:
    /// Title and content at one drawn position, through the formats when set.
    void PickText(std::string& title, std::string& content) const;
    void Schedule(const char* failLine, const char* doneLine);

    Sdk::NotifyData data;
    NotifyType type = NotifyType::Local;
    std::vector<std::string> titles;
    std::vector<std::string> contents;
    std::string dayField;
    std::string timeOfDay;
    NotifyTimeKind timeKind = NotifyTimeKind::Delay;
    int dayNumber = 0;
    std::string dateText;
    std::vector<std::string> window;
    int disabled = 0;
};

} // namespace GMModule
