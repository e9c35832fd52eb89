#pragma once

namespace Proj_ylm {

/// How a skin is sold: the first number of each price entry of a skin row.
enum class SkinSellingPriceEnum : int { Video = 0, Gold = 1, Diamond = 2, Pack = 3 };

} // namespace Proj_ylm
