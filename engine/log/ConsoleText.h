#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The console's handling of rich-text colour tags (`<color=#RRGGBB>..</color>`, also
/// #RRGGBBAA, #RGB and a few colour names): as terminal colours, or removed. Text that only
/// looks like a tag (unknown colour, no closing '>') is kept as it is.
class ConsoleText {
public:
    /// `message` with its colour tags as 24-bit ANSI colour sequences; the colour is reset at
    /// every closing tag (back to the enclosing one) and at the end.
    static std::string ForTerminal(std::string_view message);
    /// `message` without its colour tags.
    static std::string Plain(std::string_view message);
    /// ForTerminal when `terminal`, else Plain.
    static std::string Render(std::string_view message, bool terminal);
};

} // namespace engine
