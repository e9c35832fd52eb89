#pragma once

#include <string>

namespace GameFramework {

/// One downloaded data model for the save-data sync.
struct ServerGameData {
    std::string dataKey;
    std::string JsonData;
    int versionNumber = -1; ///< -1 when the server gave none
};

} // namespace GameFramework
