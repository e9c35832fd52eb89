/*
 * Turns the arithmetic value inside an Any into an AnyNumber by trying one exact type after
 * another; the stored type's size goes along as the byte width.
 */
#include "framework/data/AnyNumber.h"

#include <type_traits>

namespace GameFramework {

namespace {
template <class T>
bool TryNumber(const Any& any, std::optional<AnyNumber>& out) {
    const T* v = any.As<T>();
    if (!v) return false;
    constexpr int bytes = static_cast<int>(sizeof(T));
    if constexpr (std::is_floating_point_v<T>) out = AnyNumber{static_cast<double>(*v), bytes};
    else if constexpr (std::is_signed_v<T>) out = AnyNumber{static_cast<std::int64_t>(*v), bytes};
    else out = AnyNumber{static_cast<std::uint64_t>(*v), bytes};
    return true;
}
} // namespace

std::optional<AnyNumber> AnyNumber::Of(const Any& any) {
    std::optional<AnyNumber> n;
    // The chain stops at the first match, so at most one call fills n. The int, long and long long
    // are distinct types even where two share a width.
    TryNumber<int>(any, n) || TryNumber<long>(any, n) || TryNumber<long long>(any, n) || TryNumber<short>(any, n) ||
        TryNumber<signed char>(any, n) || TryNumber<unsigned>(any, n) || TryNumber<unsigned long>(any, n) ||
        TryNumber<unsigned long long>(any, n) || TryNumber<unsigned short>(any, n) ||
        TryNumber<unsigned char>(any, n) || TryNumber<float>(any, n) || TryNumber<double>(any, n);
    return n;
}

} // namespace GameFramework
