#pragma once

namespace Proj_ylm {

/// Registers the components and classes of game/data with the engine's type registry.
void RegisterDataTypes();

} // namespace Proj_ylm
