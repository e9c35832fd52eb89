#pragma once

namespace GameFramework {

/// Reader of the configuration tables (tables join with the configuration layer).
class ConfigRead {
public:
    /// Rows are mapped by the platform JSON field mapper instead of the framework's own.
    static inline bool IsUserJsonUtility = false;
};

} // namespace GameFramework
