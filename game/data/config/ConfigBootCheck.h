#pragma once

#include "framework/net/shared/VideoBtnData.h"
#include "game/data/config/AudioConfig.h"
#include "game/data/config/ConfigDictionary.h"
#include "game/data/config/ConfigTableReader.h"

#include <memory>

#include <optional>
#include <string>
#include <vector>

namespace Proj_ylm {

class ConfigMgr;

/// What the match needs of the bundle tables: the tables it cannot run without are present
/// and readable, and no value makes a match impossible (a negative speed or reach, a map
/// without a model, a level without maps, an id naming no row). Finds the first fault.
class ConfigBootCheck {
public:
    /// The tables a match cannot run without.
    static bool IsRequired(const std::string& table);
    /// The first fault as one line naming table, row and column; nothing when all is sound.
    static std::optional<std::string> FirstFault(const ConfigMgr& config, const std::vector<ConfigTableStatus>& reads);
    /// The first fault of the rewarded-video button table: unreadable, a video flag or show
    /// type outside its values, a click sound naming no AudioConfig row. A missing table is
    /// none (the buttons then find no row and log it).
    static std::optional<std::string> VideoBtnFault(const ConfigDictionary<int, std::shared_ptr<GameFramework::VideoBtnData>>& table,
                                                    const ConfigTableStatus& read,
                                                    const ConfigDictionary<int, std::shared_ptr<AudioConfig>>& audio);
};

} // namespace Proj_ylm
