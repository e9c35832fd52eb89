#pragma once

#include <string>

namespace GameFramework {

/// Where one bundle lives, as the bundle services answer it.
struct BundleAssetInfo {
    std::string BundleName;      ///< logical name asked for
    std::string ObfuscatorName;  ///< name of the bundle's file (index field 1)
    std::string LocalPath;       ///< full local path of the file; empty when not in the index
    std::string RemoteURL;       ///< download address; empty in every record the services make
    int Version = 0;             ///< the bundle's version from the index
    bool IsEncrypAB = false;     ///< the index marks its bundles as enciphered
    std::string RandomSeed;      ///< the index's seed (header field 3)
    bool isInApp = true;         ///< the file lies inside the installed app

    /// The record of a name missing from the index: no URL, version 0, in the app, not enciphered.
    BundleAssetInfo(std::string bundleName, std::string localPath);
    /// Every field from the arguments; writes one AssetBundlesDetailed line (never the seed).
    BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL, int version,
                    bool isEncrypAB, std::string obfuscatorName, std::string randomSeed, bool isInApp);
};

} // namespace GameFramework
