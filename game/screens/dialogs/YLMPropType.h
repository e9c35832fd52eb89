#pragma once

namespace Proj_ylm {

/// What a granted entry names: a goods row or a skin of one kind.
enum class YLMPropType : int { GoodsType = 0, RoleType = 1, WeaponType = 2, BallType = 3 };

} // namespace Proj_ylm
