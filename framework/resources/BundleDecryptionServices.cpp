/*
 * Supplies the bundle package with what it needs to read a stored file: a byte offset, the
 * deciphered bytes or a descrambling stream. Each answer is computed from the file information
 * passed in, and nothing is kept between calls.
 */
#include "framework/resources/BundleDecryptionServices.h"

#include "framework/data/DataCipher.h"
#include "framework/data/Utf8.h"
#include "framework/resources/BundleStream.h"

namespace GameFramework {

namespace {
/// The package's read stream over a BundleStream.
class BundleStreamReader final : public platform::bundlepkg::IBundleReadStream {
public:
    // The file is opened here, so an open error is thrown before the package gets a reader.
    explicit BundleStreamReader(const std::string& path) : m_stream(path) {}
    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) override {
        return m_stream.Read(buffer, offset, count);
    }

private:
    BundleStream m_stream;
};
} // namespace

// Must agree with BundleForms::OffsetOf, which sizes the zero prefix on writing. A bundle named
// "ui/a" gives 4.
std::uint64_t BundleDecryptionServices::LoadFromFileOffset(const platform::bundlepkg::StoredBundleInfo& fileInfo) {
    // Characters as the text type counts them: UTF-16 code units.
    return Utf8::ToUtf16(fileInfo.BundleName).size();
}

std::vector<std::uint8_t> BundleDecryptionServices::LoadFromMemory(const platform::bundlepkg::StoredBundleInfo& fileInfo) {
    return DataCipher::ReadDecryptedBytes(fileInfo.FileLoadPath);
}

std::unique_ptr<platform::bundlepkg::IBundleReadStream> BundleDecryptionServices::LoadFromStream(
    const platform::bundlepkg::StoredBundleInfo& fileInfo) {
    return std::make_unique<BundleStreamReader>(fileInfo.FileLoadPath);
}

} // namespace GameFramework
