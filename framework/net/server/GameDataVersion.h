#pragma once

#include <string>

namespace GameFramework {

/// The version of one data key, as the device or the server counts it.
struct GameDataVersion {
    std::string dataKey;
    int versionNumber = -1;
};

} // namespace GameFramework
