#pragma once

#include <string>

namespace platform::bundlepkg {

/// The stored bundle a decryption service is asked about.
struct StoredBundleInfo {
    std::string BundleName;    ///< the bundle's name in the manifest
    std::string FileLoadPath;  ///< path of the stored file on disk
};

} // namespace platform::bundlepkg
