#pragma once

namespace Proj_ylm {

/// Connects the match to the role template, animator and camera services and answers their
/// calls into the match and the game data. The game's start component installs it at boot.
struct MatchServices {
    static void Install();
};

} // namespace Proj_ylm
