#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform::bundlepkg {

/// Names and digests of the files of a package (layout in PackageManifest.h).
class PackageFiles {
public:
    /// "<packageName>.version".
    static std::string VersionFileName(std::string_view packageName);
    /// "<packageName>_<version>.json".
    static std::string ManifestFileName(std::string_view packageName, std::string_view version);
    /// The stored file name of a bundle: its name with separators turned into '_', the extension
    /// dropped, then "_" + hash + ".bundle".
    static std::string BundleFileName(std::string_view bundleName, std::string_view fileHash);

    /// MD5 of the bytes as 32 lower-case hex digits.
    static std::string HashBytes(std::span<const std::uint8_t> bytes);
    /// MD5 of a file; empty when it cannot be read.
    static std::string HashFile(const std::string& path);

    /// The cache folder of a package: <persistent data>/PackageCache/<packageName>.
    static std::string CacheFolder(std::string_view packageName);
    /// A folder as the file system sees it: a streaming-assets address of the platform is turned
    /// into the folder behind it; anything else is answered unchanged.
    static std::string LocalFolder(const std::string& folderOrAddress);
};

} // namespace platform::bundlepkg
