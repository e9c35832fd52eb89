#pragma once

#include "game/data/config/ConfigMgr.h"

#include <optional>
#include <string>

namespace Proj_ylm {

/// The rules a table that arrives as an online parameter must meet before a match uses it:
/// every row's columns hold values a match can be played with (ball speeds in the ranges of
/// the ball parameters, prices of a known kind and a positive amount, rewards after at least
/// one step). Each check gives the first fault as one line naming the row and the column.
class OnlineTableCheck {
public:
    static std::optional<std::string> FirstFault(const ConfigMgr::Table<GameAiConfig>& table);
    static std::optional<std::string> FirstFault(const ConfigMgr::Table<GoodsSkinConfig>& table);
    static std::optional<std::string> FirstFault(const ConfigMgr::Table<RewardConfig>& table);
};

} // namespace Proj_ylm
