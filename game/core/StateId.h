#pragma once

namespace Proj_ylm {

/// Role state, also the value of the "RoleState" message.
enum class StateId : int { Idle = 0, Move = 1, Run = 2, Jump = 3, Sprint = 4, Collect = 5, Dead = 6, Atk = 7 };

} // namespace Proj_ylm
