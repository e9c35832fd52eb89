#pragma once

namespace GameFramework {

/// How the platform delivers a game's asset pack.
enum class GPAssetPackType {
    Disable = 0,      ///< no pack
    InstallTime = 1,  ///< installed with the app
    FastFollow = 2,
    Ondemand = 3,
};

} // namespace GameFramework
