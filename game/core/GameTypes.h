#pragma once

namespace Proj_ylm {

/// Registers every type of the game layer (support, core, data, screens).
void RegisterGameTypes();

} // namespace Proj_ylm
