#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Letter case of names, paths and keys, which are ASCII; other bytes (UTF-8 sequences) are
/// kept as they are, whatever the process locale.
struct AsciiText {
    static constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static std::string Lower(std::string_view text) {
        std::string out(text);
        for (char& c : out) c = Lower(c);
        return out;
    }
};

} // namespace engine
