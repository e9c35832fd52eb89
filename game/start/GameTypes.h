#pragma once

namespace Proj_ylm {

/// Registers every type of the game layer (support, data, core, screens, start).
void RegisterGameTypes();

} // namespace Proj_ylm
