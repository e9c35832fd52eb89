#pragma once

#include <string>
#include <string_view>

namespace GameFramework::AssetBundles {

/// Settings and helpers of the classic asset-bundle back end.
class Utility {
public:
    Utility() = delete;

    /// Seconds of scaled game time an unreferenced bundle stays opened before it is unloaded.
    static inline int AssetUnloadinterval = 60;
    /// Folder of the built bundles.
    static constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";

    /// The bundle folder name of the running platform ("Android", "iOS", "Windows", "OSX",
    /// "WebGL"); empty on any other platform.
    static std::string GetPlatformName();
};

} // namespace GameFramework::AssetBundles
