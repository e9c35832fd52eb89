/*
 * Converts between text and values for the GM pages and their view. A page reads the input field
 * as a string, and the int form passes that string through ParseDebugInt, with the smallest int
 * standing for text that does not parse. In the other direction, DebugValueText gives one text per
 * variant alternative.
 */
#include "debug/gm/DebugMenu.h"

#include "debug/gm/DebugSettingsController.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <sstream>

namespace CommonGameModule::GM {

std::string DebugMenu::string_TextValue() const {
    if (!DebugSettingsController || !DebugSettingsController->textInputField) return {};
    return DebugSettingsController->textInputField->GetText();
}

int DebugMenu::int_TextValue() const {
    return ParseDebugInt(string_TextValue()).value_or(std::numeric_limits<int>::min());
}

std::optional<int> ParseDebugInt(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars takes a leading minus but not a plus, so the plus is removed here. The second
    // test refuses "+-5", which would otherwise parse as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means trailing text, as in "12a"; "2147483648" fails through ec because it
    // overflows.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string DebugValueText(const DebugValue& value) {
    struct Visit {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            std::ostringstream out;
            out << f;
            return out.str();
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visit{}, value);
}

std::string DebugMethodInfo::Caption() const {
    return Marker && !Marker->ButtonName.empty() ? Marker->ButtonName : Name;
}

} // namespace CommonGameModule::GM
