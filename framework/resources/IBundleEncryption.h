#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

/// How the package-backed back end opens a stored bundle.
enum class BundleLoadMethod {
    Plain,       ///< the file as it is
    FromOffset,  ///< from a byte offset of the file
    FromMemory,  ///< deciphered into memory first
    FromStream,  ///< through BundleStream
};

/// The bundle a build-time encryption service is asked about.
struct BundleEncryptFileInfo {
    std::string BundleName;    ///< the bundle's name as the package names it
    std::string FileLoadPath;  ///< path of the built bundle file
};

/// What a build-time encryption service answers: how to load, and the bytes to store.
struct BundleEncryptResult {
    BundleLoadMethod LoadMethod = BundleLoadMethod::Plain;
    std::vector<std::uint8_t> EncryptedData;  ///< stored in place of the built file
};

/// Build-time encryption service of the package's bundle build: called once per bundle.
class IBundleEncryption {
public:
    virtual ~IBundleEncryption() = default;
    /// The stored form of the bundle; an unreadable file throws std::system_error.
    virtual BundleEncryptResult Encrypt(const BundleEncryptFileInfo& fileInfo) = 0;
};

} // namespace GameFramework
