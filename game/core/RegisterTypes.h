#pragma once

namespace Proj_ylm {

/// Registers the components and classes of game/core with the engine's type registry.
void RegisterCoreTypes();

} // namespace Proj_ylm
