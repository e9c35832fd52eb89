#pragma once

namespace Proj_ylm {

/// Reason of a currency change, passed on to the item report.
enum class GoodType : int { SkinShop = 0, Shop = 1, Game = 2, Gift = 3 };

} // namespace Proj_ylm
