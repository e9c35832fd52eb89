#include "framework/data/Converter.h"

#include "framework/data/Utf8.h"
#include "framework/kernel/GameFrameworkException.h"

#include <string_view>

namespace GameFramework::Utility {

namespace {
void RequireDpi() {
    if (Converter::ScreenDpi <= 0.0f) throw GameFrameworkException("You must set screen DPI first.");
}
} // namespace

float Converter::GetCentimetersFromPixels(float pixels) {
    RequireDpi();
    return 2.54f * pixels / ScreenDpi;
}

float Converter::GetInchesFromPixels(float pixels) {
    RequireDpi();
    return pixels / ScreenDpi;
}

std::string Converter::GetStringFromBytes(std::span<const std::uint8_t> bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    text.reserve(raw.size());
    for (std::size_t offset = 0; offset < raw.size();) Utf8::Append(text, Utf8::Decode(raw, offset));
    return text;
}

std::string Converter::GetStringFromBytes(const std::vector<std::uint8_t>* bytes) {
    if (!bytes) throw GameFrameworkException("Bytes is invalid.");
    return GetStringFromBytes(std::span<const std::uint8_t>(*bytes));
}

} // namespace GameFramework::Utility
