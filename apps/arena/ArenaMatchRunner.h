#pragma once

#include "engine/player/Player.h"
#include "game/core/RazudGameState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Arena {

/// Options of a run of whole matches.
struct MatchRunOptions {
    int matches = 1;
    std::optional<std::uint32_t> seed;
    bool acceptRevive = true;
    std::string summaryPath;  ///< one JSON object per line per match; empty: none
};

/// Plays whole matches from the hall through the screens (start, the bot's play, game over,
/// back to the hall), on frames that never wait on wall time. Prints one result line per match.
class ArenaMatchRunner {
public:
    /// Seeds every random source the game uses (engine, framework, the bot).
    static void Seed(std::uint32_t seed);
    /// One headless frame: the fixed step, then the web transfers it handed to workers, so a
    /// run gives the same frames on any machine.
    static void StepFrame(engine::Player& player);
    /// 0 when every match finished; 1 when a match could not be set up (at once, with the
    /// cause) or did not end within its frame budget.
    static int Run(engine::Player& player, const MatchRunOptions& options);
    /// The closing line of a run of 100 matches or more: the win rate and the mean match time
    /// (game seconds); empty for a shorter run.
    static std::string WinRateLine(int matches, int wins, double totalTime);
    /// The name of a match state, as the summary lines write it.
    static const char* StateName(Proj_ylm::RazudGameState state);
    /// Whole matches the last Run played to their end.
    static int MatchesPlayed();
    /// Frames the last Run stepped.
    static int FramesRun();
    /// Why the last Run stopped before playing every match; empty when it did not.
    static const std::string& StopCause();
};

} // namespace Arena
