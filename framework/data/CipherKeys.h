#pragma once

#include <string>
#include <string_view>

namespace GameFramework {

/// Text keys of the XXTEA cipher (used through their UTF-16 little-endian bytes). They are
/// settings so that a build can change them; the defaults must stay as they are, or files
/// written by earlier versions can no longer be read. Main thread.
class CipherKeys {
public:
    static constexpr std::string_view DefaultLocalDataKey = "mivRel";
    static constexpr std::string_view DefaultPackageKey = "KarnLowe";
    static constexpr std::string_view DefaultConfigBundleKey = "TemoKaVurl";

    /// Key of the local data files of the data models.
    static inline std::string LocalDataKey{DefaultLocalDataKey};
    /// Key of packaged text and bundles.
    static inline std::string PackageKey{DefaultPackageKey};
    /// Default key of enciphered configuration bundles.
    static inline std::string ConfigBundleKey{DefaultConfigBundleKey};

    /// Back to the default keys (tests, a new boot).
    static void Reset();
};

} // namespace GameFramework
