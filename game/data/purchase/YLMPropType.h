#pragma once

namespace Proj_ylm {

/// Kind of a granted entry of the items-received screen: which table its id belongs to.
enum class YLMPropType : int { GoodsType = 0, RoleType = 1, WeaponType = 2, BallType = 3 };

} // namespace Proj_ylm
