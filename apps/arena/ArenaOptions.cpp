// The arena's command line: the table of options, the parser and the --help text it gives.
#include "apps/arena/ArenaOptions.h"

#include <array>
#include <cstdlib>

namespace Arena {
namespace {

/// Longest usage line before the next option starts a new one.
constexpr std::size_t kUsageWidth = 96;
/// Labels up to this width keep the help text in one column after them.
constexpr std::size_t kLabelWidth = 14;

// Appended verbatim by `ArenaHelpText`, so the line breaks are made by hand. Its last newline and
// the one added after it leave a blank line before the option list.
constexpr std::string_view kAbout =
    "Boots the game headless on a fixed 1/60 s step, frames following each other as fast\n"
    "as they run, opens the hall and plays whole matches with the bot, which drives the hero\n"
    "through the joystick screen as a player's touches would. Each match ends with one\n"
    "result line (win or lose, kills, rank, match time). The framework log goes to standard\n"
    "error; a short summary of the run ends standard output. Exits with 1 when the console\n"
    "showed an exception, the game's start was not reached or a match did not end.\n";

// Accepts 0 to the largest `int` and leaves `out` untouched on failure, so a refused value keeps
// the default that was there.
bool ParseInt(std::string_view text, int& out) {
    try {
        size_t used = 0;
        int value = std::stoi(std::string(text), &used);
        // `used` counts the characters `std::stoi` consumed. "12x" gives 2 against a size of 3 and
        // is refused, while "+7" or a leading space still passes.
        if (used != text.size() || value < 0) return false;
        out = value;
        return true;
    } catch (...) {
        // `std::stoi` throws both when there are no digits, as for an empty text, and when the
        // number does not fit an `int`.
        return false;
    }
}

std::string Got(std::string_view value) { return ", got '" + std::string(value) + "'"; }

// 0 is a valid count here. The default of -1, which means matches are played, cannot be typed
// because `ParseInt` refuses negatives.
std::string TakeFrames(std::string_view v, ArenaArgs& a) {
    return ParseInt(v, a.frames) ? "" : "--frames needs a whole number of frames" + Got(v);
}
std::string TakeMatches(std::string_view v, ArenaArgs& a) {
    return ParseInt(v, a.matchOptions.matches) ? "" : "--matches needs a whole number" + Got(v);
}
// Parsed through a local `int`, so the optional seed is set only by a valid number and the largest
// one accepted is 2147483647.
std::string TakeSeed(std::string_view v, ArenaArgs& a) {
    int seed = 0;
    if (!ParseInt(v, seed)) return "--seed needs a whole number" + Got(v);
    a.matchOptions.seed = static_cast<std::uint32_t>(seed);
    return "";
}
std::string TakeRevive(std::string_view v, ArenaArgs& a) {
    if (v != "accept" && v != "decline") return "--revive needs accept or decline" + Got(v);
    a.matchOptions.acceptRevive = v == "accept";
    return "";
}
std::string TakeBoot(std::string_view v, ArenaArgs& a) {
    if (v != "framework" && v != "game") return "--boot needs framework or game" + Got(v);
    a.gameBoot = v == "game";
    return "";
}
std::string TakeResume(std::string_view v, ArenaArgs& a) {
    // "STEP:CLOCKMS"
    const auto colon = v.find(':');
    // The missing colon is tested first: `substr(0, npos)` would otherwise hand the whole text to
    // `ParseInt`, and a bare "12" would pass as a step.
    if (colon == std::string_view::npos || !ParseInt(v.substr(0, colon), a.resumeStep))
        return "--journey-resume needs STEP:CLOCKMS" + Got(v);
    // Converted to 64 bits because a clock such as 1700000000000 is beyond what `ParseInt` can
    // hold.
    a.resumeClockMs = std::atoll(std::string(v.substr(colon + 1)).c_str());
    return "";
}

// The field is a template argument rather than a captured value, so each instance is a plain
// function that fits the `take` pointer of `ArenaOption`.
template <std::string ArenaArgs::*Field>
std::string TakeText(std::string_view v, ArenaArgs& a) {
    a.*Field = std::string(v);
    return "";
}
// Same as `TakeText`, for strings one level down: a pointer to a member of `MatchRunOptions`
// cannot be applied to `ArenaArgs` itself.
template <std::string MatchRunOptions::*Field>
std::string TakeMatchText(std::string_view v, ArenaArgs& a) {
    a.matchOptions.*Field = std::string(v);
    return "";
}
// The value is ignored; the parser passes an empty one for options without a placeholder.
template <bool ArenaArgs::*Field>
std::string TakeFlag(std::string_view, ArenaArgs& a) {
    a.*Field = true;
    return "";
}

// Parser and help text both work from this table, so a new option needs only an entry here. The
// placeholder is more than help text: when it is not empty, the parser consumes the next argument
// as the value.
const std::array kOptions{
    ArenaOption{"--frames", "N", "run exactly N frames, then quit (no matches are played)", TakeFrames},
    ArenaOption{"--matches", "N",
                "play N whole matches in a row: game over, back to the hall, next\n"
                "match (default 1; 0: boot to the hall, then quit)",
                TakeMatches},
    ArenaOption{"--seed", "S", "seed every random source (the same seed plays the same matches)", TakeSeed},
    ArenaOption{"--revive", "accept|decline", "the revive screen's answer (default accept)", TakeRevive},
    ArenaOption{"--summary", "FILE",
                "write one JSON object per line per match to FILE (its result, frames,\n"
                "states, report, and \"meta\": the saved gold, diamonds, level, wins\n"
                "and finished count after it)",
                TakeMatchText<&MatchRunOptions::summaryPath>},
    ArenaOption{"--data-dir", "DIR", "folder for saved data (default: persistent/ beside the program)",
                TakeText<&ArenaArgs::dataDir>},
    ArenaOption{"--release", "",
                "run as a release build: the bundle index is read enciphered\n"
                "(bundles written with the build option GF_RELEASE_INDEX)",
                TakeFlag<&ArenaArgs::release>},
    ArenaOption{"--use-new-res", "",
                "load resources through the asset-bundle package (host play mode,\n"
                "content from Data/StreamingAssets/Android/ResPackage/)",
                TakeFlag<&ArenaArgs::useNewRes>},
    ArenaOption{"--audio-out", "FILE", "write the mixed sound of the run to FILE as a stereo WAV file",
                TakeText<&ArenaArgs::audioOut>},
    ArenaOption{"--script", "FILE",
                "play the journey script FILE (steps as the README lists them)\n"
                "instead of the bot's matches; exits with 1 at the first step that\n"
                "fails, or when the script cannot be read",
                TakeText<&ArenaArgs::scriptPath>},
    ArenaOption{"--device", "FILE",
                "the phone's answers: a device profile (JSON); default Data/DeviceProfile.json\n"
                "beside the program, whose videos succeed",
                TakeText<&ArenaArgs::devicePath>},
    ArenaOption{"--boot", "framework|game",
                "the first scene's boot component: the framework's (default)\n"
                "or the game's self-contained one, with its shorter list of controllers",
                TakeBoot},
    ArenaOption{"--help", "", "show this text", TakeFlag<&ArenaArgs::help>},
    // Written by a journey's restart step for the program it starts again.
    ArenaOption{"--journey-resume", "STEP:CLOCKMS", "", TakeResume},
    ArenaOption{"--journey-online", "JSON", "", TakeText<&ArenaArgs::resumeOnline>},
    ArenaOption{"--journey-facts", "JSON", "", TakeText<&ArenaArgs::resumeFacts>},
    ArenaOption{"--journey-phone", "JSON", "", TakeText<&ArenaArgs::resumePhone>},
};

// Names match whole and case-sensitively, with no abbreviations and no "--name=value" form. The
// pointer returned goes into `kOptions` and stays valid for the whole run.
const ArenaOption* Find(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const ArenaOption& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}

} // namespace

std::span<const ArenaOption> ArenaOptions() { return kOptions; }

std::string ArenaOptionLabel(const ArenaOption& option) {
    std::string label(option.name);
    if (!option.value.empty()) label += " " + std::string(option.value);
    return label;
}

// Options are applied from left to right, so a repeated one overwrites its earlier value, and
// those before a failing one have already changed `args`. With no options at all `error` is not
// written; the return value is what tells success.
bool ParseArenaArgs(int argc, const char* const* argv, ArenaArgs& args, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const ArenaOption* option = Find(arg);
        if (!option) {
            error = "unknown option '" + std::string(arg) + "' (see --help)";
            return false;
        }
        std::string_view value;
        if (!option->value.empty()) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value (see --help)";
                return false;
            }
            // The next argument is taken as it stands, even if it starts with dashes: after
            // "--summary", the text "--release" would be the file name.
            value = argv[++i];
        }
        error = option->take(value, args);
        if (!error.empty()) return false;
        // Leaves before the rest is read, so a mistake after --help is not reported, while one
        // before it still is.
        if (args.help) return true;
    }
    return true;
}

std::string ArenaHelpText() {
    std::string text = "usage: arena";
    std::size_t lineStart = 0;
    for (const ArenaOption& option : kOptions) {
        if (option.help.empty()) continue;
        const std::string token = "[" + ArenaOptionLabel(option) + "]";
        // The 1 is the space before the token. The first line reaches 93 columns with "[--summary
        // FILE]"; "[--data-dir DIR]" would bring it to 110, so it starts the next line.
        if (text.size() - lineStart + 1 + token.size() > kUsageWidth) {
            text += "\n";
            lineStart = text.size();
            // 12 is the length of "usage: arena", which lines up the wrapped options under the
            // first one.
            text += std::string(12, ' ');
        }
        text += " " + token;
    }
    text += "\n\n";
    text += kAbout;
    text += "\n";
    // 18 columns: the two spaces before the label, the 14 of the label and the two after it.
    const std::string indent(2 + kLabelWidth + 2, ' ');
    for (const ArenaOption& option : kOptions) {
        if (option.help.empty()) continue;
        std::string label = ArenaOptionLabel(option);
        // The test keeps `resize` from cutting longer labels. "--frames N" is padded from 10 to
        // 14, while "--revive accept|decline" keeps its 23 and pushes its first help line to the
        // right.
        if (label.size() < kLabelWidth) label.resize(kLabelWidth, ' ');
        text += "  " + label + "  ";
        std::string_view help = option.help;
        // Each pass moves one line out of `help` and indents the next; what remains has no newline
        // and is added after the loop.
        for (std::size_t cut; (cut = help.find('\n')) != std::string_view::npos; help.remove_prefix(cut + 1))
            text += std::string(help.substr(0, cut)) + "\n" + indent;
        text += std::string(help) + "\n";
    }
    return text;
}

} // namespace Arena
