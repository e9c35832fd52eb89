#pragma once

#include <optional>
#include <string_view>

namespace platform::bundlepkg {

/// How a stored bundle file is read back; recorded per bundle in the manifest.
enum class BundleReadMethod {
    Plain,       ///< the file is the bundle container as it is
    FileOffset,  ///< the container starts at an offset the decryption services name
    Memory,      ///< the decryption services decipher the whole file into memory
    Stream,      ///< the decryption services hand out a deciphering read stream
};

/// The manifest's name of a method ("Plain", "FileOffset", "Memory", "Stream").
std::string_view BundleReadMethodName(BundleReadMethod method);
/// The method of a manifest name; empty for unknown names.
std::optional<BundleReadMethod> BundleReadMethodFromName(std::string_view name);

} // namespace platform::bundlepkg
