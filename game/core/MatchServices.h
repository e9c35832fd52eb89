#pragma once

namespace Proj_ylm {

/// Connects the match to the role template, animator and camera services (MatchHooks); their
/// calls back into the match go through MatchLinks. The game's start component installs it at
/// boot.
struct MatchServices {
    static void Install();
};

} // namespace Proj_ylm
