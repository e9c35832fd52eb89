#pragma once

#include <string>

namespace Sdk {

/// Where the level report stands; 100 and above: a level is open.
enum class LevelReportState : int { LvNoStart = 0, LvCanRevive = 1, LvQuit = 2, TempNone = 100, LvRunning = 101, LvPause = 102 };

std::string ToString(LevelReportState state);

} // namespace Sdk
