#pragma once

#include <string>
#include <string_view>

namespace GameFramework {

/// Texts of the framework itself, by key. No language table exists yet, so every key answers
/// itself, with each two-character "\n" written in it turned into a line break.
class GameFrameWorkLang {
public:
    /// The text of `key`.
    static std::string Get(std::string_view key);
};

} // namespace GameFramework
