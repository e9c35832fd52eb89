#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Fuzz {

/// A fuzzer's input: a leading selector byte (which form or key to try) and the bytes after it.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_bytes(data, size) {}

    /// The whole input as bytes and as text.
    std::span<const std::uint8_t> Bytes() const { return m_bytes; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()}; }

    /// The first byte modulo `choices` (0 for an empty input), and the bytes after it.
    std::size_t Selector(std::size_t choices) const { return m_bytes.empty() ? 0 : m_bytes[0] % choices; }
    std::span<const std::uint8_t> Rest() const { return m_bytes.empty() ? m_bytes : m_bytes.subspan(1); }
    std::string_view RestText() const {
        auto rest = Rest();
        return {reinterpret_cast<const char*>(rest.data()), rest.size()};
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

} // namespace Fuzz
