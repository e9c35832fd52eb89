#pragma once

#include "platform/bundlepkg/BundleReadMethod.h"
#include "platform/bundlepkg/PackageAsset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::bundlepkg {

/// One bundle of a manifest.
struct PackageBundle {
    std::string BundleName;                 ///< unique within the manifest
    std::string FileName;                   ///< stored file name: no folders, unique within the manifest
    std::string FileHash;                   ///< MD5 of the stored file, 32 lower-case hex digits
    std::uint64_t FileSize = 0;             ///< bytes of the stored file
    BundleReadMethod ReadMethod = BundleReadMethod::Plain;
    std::vector<std::string> Tags;          ///< download groups the bundle belongs to
    std::vector<std::string> Dependencies;  ///< bundle names needed directly
    std::vector<PackageAsset> Assets;       ///< what the bundle holds

    /// True when the bundle carries any of `tags`.
    bool HasAnyTag(const std::vector<std::string>& tags) const;
};

} // namespace platform::bundlepkg
