#pragma once

#include <functional>
#include <string>

namespace Sdk {

/// Told game name + "," + mode name when the report manager starts a mode. The ads manager, which
/// sits above the reports, names the game of its requests with it; the SDK layer's start-up sets
/// it, and unset nobody is told.
struct ModeStartListener {
    ModeStartListener() = delete;

    static inline std::function<void(const std::string& gameAndMode)> ModeStarted;

    static void Tell(const std::string& gameAndMode) {
        if (ModeStarted) ModeStarted(gameAndMode);
    }
};

} // namespace Sdk
