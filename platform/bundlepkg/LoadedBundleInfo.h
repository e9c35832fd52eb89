#pragma once

#include <string>

namespace platform::bundlepkg {

/// A bundle a package holds open, for debugging views.
struct LoadedBundleInfo {
    std::string BundleName;
    int RefCount = 0;  ///< loaded assets (and dependent bundles' assets) that use it
};

} // namespace platform::bundlepkg
