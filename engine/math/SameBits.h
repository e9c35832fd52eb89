#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

/// Whether two values are the same to the bit (so -0 differs from 0, and a NaN matches
/// itself): what a kept answer compares its inputs by.
template <class T>
[[gnu::always_inline]] inline bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(std::uint32_t) == 0);
    constexpr std::size_t kWords = sizeof(T) / sizeof(std::uint32_t);
    std::uint32_t x[kWords];
    std::uint32_t y[kWords];
    std::memcpy(x, &a, sizeof(T));
    std::memcpy(y, &b, sizeof(T));
    for (std::size_t i = 0; i < kWords; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

} // namespace engine
