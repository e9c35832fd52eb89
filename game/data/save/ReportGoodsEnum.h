#pragma once

namespace Proj_ylm {

/// Reason of a goods change.
enum class ReportGoodsEnum : int { None = 0, GM = 1, Talent = 2, AD = 3, IAP = 4, LevelAward = 5, Equipment = 6 };

} // namespace Proj_ylm
