#pragma once

#include <string>

namespace Proj_ylm {

/// Default texts of the online parameters that carry whole tables: {"Datas":[...]} wrapped in
/// one pair of double quotes, without spaces or "_".
struct OnlineDataDefaults {
    /// Progress rewards, rows of RewardConfig.
    static const char* RewardTable();
    /// Skin prices, rows of GoodsSkinConfig.
    static const char* SkinShopTable();
    /// AI groups, rows of GameAiConfig.
    static const char* GameAiTable();
};

} // namespace Proj_ylm
