#pragma once

namespace Proj_ylm {

/// States of the match reports.
enum class GameState : int { None = 0, Hall = 1, Ready = 2, Start = 3, Pause = 4, Continue = 5, Victory = 6, Fail = 7, Quit = 8, Skip = 9 };

} // namespace Proj_ylm
