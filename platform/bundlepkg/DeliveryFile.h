#pragma once

#include <string>

namespace platform::bundlepkg {

/// Where a delivered bundle file lies (content placed on the device by other means).
struct DeliveryFile {
    std::string FilePath;  ///< absolute path of the stored file
};

} // namespace platform::bundlepkg
