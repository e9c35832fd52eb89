#pragma once

namespace Proj_ylm {

/// Registers the components and classes of game/screens with the engine's type registry.
void RegisterScreensTypes();

} // namespace Proj_ylm
