#pragma once

#include "apps/arena/ArenaMatchRunner.h"

#include <span>
#include <string>
#include <string_view>

namespace Arena {

/// What the command line asks of a run of the arena.
struct ArenaArgs {
    int frames = -1;          ///< run exactly this many frames, then quit; -1: play matches
    std::string dataDir;      ///< saved data; empty: persistent/ beside the program
    bool useNewRes = false;   ///< resources through the asset-bundle package
    bool release = false;     ///< the bundle index is read enciphered
    std::string audioOut;     ///< WAV file of the mixed sound; empty: none
    std::string scriptPath;   ///< journey script; empty: the bot plays matches
    std::string devicePath;   ///< device profile; empty: the shipped one
    bool gameBoot = false;    ///< the first scene carries the game's own boot component
    bool help = false;        ///< show the options and stop
    MatchRunOptions matchOptions;

    // Written by a journey's own restart step, so the program started again goes on
    int resumeStep = 0;           ///< the step after the restart
    long long resumeClockMs = 0;  ///< the device clock, milliseconds since 1970
    std::string resumeOnline;     ///< the online parameters, a JSON object
    std::string resumeFacts;      ///< the answers "device fact" steps set, a JSON object
    std::string resumePhone;      ///< the orders the phone store recorded, a JSON object
};

/// One option of the command line.
struct ArenaOption {
    std::string_view name;   ///< "--frames"
    std::string_view value;  ///< placeholder of its value ("N"); empty for a flag
    /// Its lines in --help, "\n" between them; empty for the options the program writes for
    /// itself, which --help does not list.
    std::string_view help;
    /// Takes the option (and its value) into `args`; the reason, without the program's name,
    /// when the value does not fit, else empty.
    std::string (*take)(std::string_view value, ArenaArgs& args);
};

/// The arena's options, in the order --help lists them.
std::span<const ArenaOption> ArenaOptions();
/// "--frames N" or "--release": the option as usage lines write it.
std::string ArenaOptionLabel(const ArenaOption& option);
/// Reads the command line into `args`. False with the reason ("--seed needs a whole number,
/// got 'x'") when an option is unknown, lacks its value or its value does not fit. Stops at
/// --help (or -h), which sets `help`.
bool ParseArenaArgs(int argc, const char* const* argv, ArenaArgs& args, std::string& error);
/// The text --help prints: the usage lines, what the program does, each listed option.
std::string ArenaHelpText();

} // namespace Arena
