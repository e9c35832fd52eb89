#pragma once

namespace Proj_ylm {

/// Registers the components and classes of game/support with the engine's type registry.
void RegisterSupportTypes();

} // namespace Proj_ylm
