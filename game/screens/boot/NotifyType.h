#pragma once

namespace GMModule {

/// Kind of a local notification.
enum class NotifyType {
    Online = 0,  ///< fixed, described by the online parameter
    Local = 1,   ///< delayed, added by the game with an absolute time
};

} // namespace GMModule
