#pragma once

#include "platform/bundlepkg/IBundleReadStream.h"
#include "platform/bundlepkg/StoredBundleInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::bundlepkg {

/// Supplied by the app: how to read bundles stored in a non-plain form. The package calls the
/// member matching the bundle's BundleReadMethod on the main thread; any of them may throw,
/// which the package reports as a failed load of that bundle.
class IBundleDecryptionServices {
public:
    virtual ~IBundleDecryptionServices() = default;
    /// FileOffset: the byte offset at which the container starts inside the file.
    virtual std::uint64_t LoadFromFileOffset(const StoredBundleInfo& fileInfo) = 0;
    /// Memory: the container's plain bytes.
    virtual std::vector<std::uint8_t> LoadFromMemory(const StoredBundleInfo& fileInfo) = 0;
    /// Stream: a stream yielding the container's plain bytes (null counts as a failure).
    virtual std::unique_ptr<IBundleReadStream> LoadFromStream(const StoredBundleInfo& fileInfo) = 0;
    /// Size in bytes of the chunks the package reads from LoadFromStream's stream.
    virtual std::uint32_t GetManagedReadBufferSize() = 0;
};

} // namespace platform::bundlepkg
