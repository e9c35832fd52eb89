#pragma once

namespace GMModule {

/// Day rule of a fixed notification.
enum class NotifyTimeKind {
    Delay = 0,    ///< today minus the day number
    Weekend = 1,  ///< the next given weekday
    Special = 2,  ///< a date YYYYMMDD
};

} // namespace GMModule
