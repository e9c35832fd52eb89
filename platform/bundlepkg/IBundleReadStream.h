#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::bundlepkg {

/// A readable stream over a stored bundle that yields the container's plain bytes.
class IBundleReadStream {
public:
    virtual ~IBundleReadStream() = default;
    /// Reads up to `count` bytes into buffer[offset...] and answers how many were read; 0 at the
    /// end. May throw on read errors (the package reports them as a failed load).
    virtual std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) = 0;
};

} // namespace platform::bundlepkg
