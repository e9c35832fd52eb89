#pragma once

#include "platform/bundlepkg/IBundleDecryptionServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace GameFramework {

/// Tells the package how to read an enciphered bundle file in each of the three stored forms:
/// data after an offset, a descrambling stream, XXTEA over the whole file. Stateless.
class BundleDecryptionServices : public platform::bundlepkg::IBundleDecryptionServices {
public:
    /// Size of the chunks the package reads from a stream-form bundle.
    static constexpr std::uint32_t ManagedReadBufferSize = 1024;

    /// The number of characters of the bundle name.
    std::uint64_t LoadFromFileOffset(const platform::bundlepkg::StoredBundleInfo& fileInfo) override;
    /// The whole file deciphered under the package key (DataCipher::ReadDecryptedBytes); errors
    /// pass to the package.
    std::vector<std::uint8_t> LoadFromMemory(const platform::bundlepkg::StoredBundleInfo& fileInfo) override;
    /// A BundleStream on the file; a file that cannot be opened throws.
    std::unique_ptr<platform::bundlepkg::IBundleReadStream> LoadFromStream(
        const platform::bundlepkg::StoredBundleInfo& fileInfo) override;
    /// 1024.
    std::uint32_t GetManagedReadBufferSize() override { return ManagedReadBufferSize; }
};

} // namespace GameFramework
