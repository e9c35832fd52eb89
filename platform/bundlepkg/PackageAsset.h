#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace platform::bundlepkg {

/// One asset a bundle holds, as the manifest lists it.
struct PackageAsset {
    std::string Location;   ///< what callers ask for: "/"-separated path with extension, lower case
    std::string AssetName;  ///< the asset's name inside the bundle container
    engine::AssetKind Kind = engine::AssetKind::Text;
};

} // namespace platform::bundlepkg
