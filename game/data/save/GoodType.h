#pragma once

namespace Proj_ylm {

/// Where goods come from, for the item reports.
enum class GoodType : int { None = 0, Game = 1, Shop = 2, Video = 3 };

} // namespace Proj_ylm
