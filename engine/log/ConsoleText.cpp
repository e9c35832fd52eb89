/*
 * Turns colour tags into terminal escape sequences or strips them, in one left-to-right scan
 * shared by both modes. Each recognised opening tag pushes its colour on a stack, and a closing
 * tag pops it and brings back the enclosing colour. The stack is kept in plain mode too, since it
 * decides whether a closing tag is markup or ordinary text.
 */
#include "engine/log/ConsoleText.h"

#include "engine/log/AsciiText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes 3, 4, 6 or 8 digits. The alpha digits of the 4 and 8 forms must be valid hexadecimal but
// are then dropped.
std::optional<Rgb> FromHex(std::string_view hex) {
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;
    auto channel = [&](std::size_t i) -> std::uint8_t {
        // Multiplying by 17 repeats the digit: 'a' is 10 and gives 170, the same as "aa".
        if (hex.size() <= 4) return static_cast<std::uint8_t>(HexDigit(hex[i]) * 17);
        return static_cast<std::uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
    };
    return Rgb{channel(0), channel(1), channel(2)};
}

std::optional<Rgb> FromName(std::string_view name) {
    struct Named {
        std::string_view name;
        Rgb rgb;
    };
    // Color.cpp has its own table with other values in places: purple is 160, 32, 240 here and
    // 128, 0, 128 there.
    static constexpr std::array<Named, 12> kNames{{
        {"black", {0, 0, 0}},       {"blue", {0, 0, 255}},     {"cyan", {0, 255, 255}},
        {"gray", {128, 128, 128}},  {"grey", {128, 128, 128}}, {"green", {0, 128, 0}},
        {"magenta", {255, 0, 255}}, {"orange", {255, 165, 0}}, {"purple", {160, 32, 240}},
        {"red", {255, 0, 0}},       {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}},
    }};
    const std::string lower = AsciiText::Lower(name);
    for (const Named& n : kNames)
        if (n.name == lower) return n.rgb;
    return std::nullopt;
}

/// The colour of an opening tag's value ("#F1EB0C", "red", optionally in double quotes).
std::optional<Rgb> ColourOf(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return FromHex(value.substr(1));
    return FromName(value);
}

void AppendColour(std::string& out, const Rgb& c) {
    out += "\x1b[38;2;" + std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b) + "m";
}

constexpr std::string_view kReset = "\x1b[0m";

std::string Convert(std::string_view message, bool terminal) {
    std::string out;
    out.reserve(message.size());
    // Colours of the tags still open, innermost last. A tag with an unknown colour pushes nothing,
    // so its closing tag pops the enclosing colour, or stays as text if none is open.
    std::vector<Rgb> open;
    std::size_t i = 0;
    while (i < message.size()) {
        // Text up to the next tag goes over in one piece.
        const std::size_t tag = message.find('<', i);
        if (tag == std::string_view::npos) {
            out.append(message.substr(i));
            break;
        }
        out.append(message.substr(i, tag - i));
        i = tag;
        const std::string_view rest = message.substr(i);
        if (rest.starts_with(kOpen)) {
            const std::size_t end = rest.find('>');
            const std::optional<Rgb> colour =
                end == std::string_view::npos ? std::nullopt : ColourOf(rest.substr(kOpen.size(), end - kOpen.size()));
            if (colour) {
                open.push_back(*colour);
                if (terminal) AppendColour(out, *colour);
                i += end + 1;
                continue;
            }
        } else if (rest.starts_with(kClose) && !open.empty()) {
            open.pop_back();
            if (terminal) {
                // A reset clears every colour, so the enclosing one must be sent again: in
                // "<color=red>a<color=blue>b</color>c</color>" red is repeated before "c".
                out += kReset;
                if (!open.empty()) AppendColour(out, open.back());
            }
            i += kClose.size();
            continue;
        }
        // The '<' starts no usable tag, so it is copied alone and the scan goes on right behind
        // it; a real tag further along is still found.
        out += message[i++];
    }
    // Tags left open must not colour whatever the terminal prints next.
    if (terminal && !open.empty()) out += kReset;
    return out;
}

} // namespace

std::string ConsoleText::ForTerminal(std::string_view message) { return Convert(message, true); }

std::string ConsoleText::Plain(std::string_view message) { return Convert(message, false); }

std::string ConsoleText::Render(std::string_view message, bool terminal) { return Convert(message, terminal); }

} // namespace engine
