#pragma once

namespace GameFramework {

/// How a bundle file is stored on disk; BundleForms writes and reads each form.
enum class BundleStoredForm {
    Plain,             ///< the container bytes unchanged
    Offset,            ///< N zero bytes (N = UTF-16 units of the bundle name), then the container
    Stream,            ///< every byte XORed with BundleStream::KEY
    Memory,            ///< the container enciphered whole with XXTEA (default key CipherKeys::PackageKey)
    ClassicHeader,     ///< a 512-byte header made from the container's MD5, then the container
    ClassicWholeFile,  ///< the container enciphered whole with XXTEA (default key CipherKeys::ConfigBundleKey)
};

} // namespace GameFramework
