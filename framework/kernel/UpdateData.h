#pragma once

#include <string>

namespace GameFramework {

/// Description of one registration of the update hub, for the debugging pages.
struct UpdateData {
    std::string actionName;  ///< what the callback does
    std::string handle;      ///< name of the callback
};

} // namespace GameFramework
