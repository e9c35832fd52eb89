#pragma once

namespace Proj_ylm {

/// Kinds of red-dot badges; the numbers key the saved badge lists.
enum class RedDotType : int { SkinRole = 0, SkinWeapon = 1, SkinSkill = 2, SkinBall = 3, Store = 4 };

} // namespace Proj_ylm
