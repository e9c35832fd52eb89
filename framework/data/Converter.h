#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace GameFramework::Utility {

/// Unit and byte conversions of the framework. Main thread (ScreenDpi is a plain setting).
class Converter {
public:
    Converter() = delete;

    /// Screen dots per inch; 0 until the module host sets it.
    static inline float ScreenDpi = 0.0f;

    /// 2.54 * pixels / ScreenDpi. Throws GameFrameworkException while ScreenDpi is 0 or less.
    static float GetCentimetersFromPixels(float pixels);
    /// pixels / ScreenDpi. Throws GameFrameworkException while ScreenDpi is 0 or less.
    static float GetInchesFromPixels(float pixels);
    /// The bytes decoded as UTF-8; malformed sequences become U+FFFD.
    static std::string GetStringFromBytes(std::span<const std::uint8_t> bytes);
    /// As above; a missing array throws GameFrameworkException.
    static std::string GetStringFromBytes(const std::vector<std::uint8_t>* bytes);
};

} // namespace GameFramework::Utility
