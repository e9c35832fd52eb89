#pragma once

namespace Proj_ylm {

/// Placeholder class of the game's UI helpers; it has no operations.
class MVRUIHelper {};

} // namespace Proj_ylm
