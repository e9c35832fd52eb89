#pragma once

namespace platform::bundlepkg {

/// State of a package operation or load handle.
enum class OperationStatus {
    None,        ///< not started
    Processing,  ///< running
    Succeeded,   ///< finished well
    Failed,      ///< finished with an error text
};

} // namespace platform::bundlepkg
