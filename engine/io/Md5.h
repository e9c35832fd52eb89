#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

/// An MD5 digest (RFC 1321) fed in pieces of any size. Our own few lines instead of a crypto
/// library: the digests the game takes (saved data, package files) are not worth loading one at
/// every start.
class Md5 {
public:
    Md5();

    /// Adds `size` bytes at `data` to the digest.
    void Update(const void* data, std::size_t size);
    /// The digest of everything added, in 32 lower-case hexadecimal digits; the object is spent
    /// afterwards.
    std::string FinishHex();

private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 4> m_state;
    std::array<std::uint8_t, 64> m_pending{};
    std::size_t m_pendingSize = 0;
    std::uint64_t m_length = 0;  ///< bytes added
};

} // namespace engine
