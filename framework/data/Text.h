#pragma once

#include "framework/kernel/Any.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace GameFramework::Utility {

/// Composite formatting: "{index[,alignment][:format]}" items are replaced by the values'
/// texts, "{{" and "}}" stand for braces. A positive alignment pads on the left, a negative
/// one on the right. Number formats: "F<n>" (fixed decimals), "N<n>" (decimals with thousands
/// separators), "D<n>" (at least n digits), "X<n>" (hexadecimal), and digit patterns of '0',
/// '#' and '.' such as "0.00"; other formats write the value's plain text. Each thread builds
/// in its own cached buffer, so any thread may call.
class Text {
public:
    Text() = delete;

    /// A format text that may be missing (a null pointer).
    class FormatText {
    public:
        FormatText(std::nullptr_t) {}
        FormatText(const char* text) {
            if (text) m_text = std::string_view(text);
        }
        FormatText(std::string_view text) : m_text(text) {}
        FormatText(const std::string& text) : m_text(std::string_view(text)) {}
        const std::optional<std::string_view>& Get() const { return m_text; }

    private:
        std::optional<std::string_view> m_text;
    };

    /// The formatted text. A missing format throws GameFrameworkException "Format is invalid.";
    /// a malformed item or an index without a value throws GameFrameworkException.
    static std::string Format(const FormatText& format, const Any& arg0);
    static std::string Format(const FormatText& format, const Any& arg0, const Any& arg1);
    static std::string Format(const FormatText& format, const Any& arg0, const Any& arg1, const Any& arg2);
    static std::string Format(const FormatText& format, const ObjectArray& args);
    /// As above; a missing array throws GameFrameworkException "Args is invalid.".
    static std::string Format(const FormatText& format, const ObjectArray* args);

    /// Capacity of a thread's buffer when it is first created.
    static constexpr std::size_t BuilderCapacity = 1024;

private:
    static std::string FormatValues(const FormatText& format, std::span<const Any> args);
};

} // namespace GameFramework::Utility
