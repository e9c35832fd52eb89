#pragma once

namespace Proj_ylm {

/// Kinds of goods.
enum class GoodsTypeEnum : int { None = 0, Currency = 1, Hero = 2, Equipment = 3 };

} // namespace Proj_ylm
