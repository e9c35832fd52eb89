#pragma once

#include <string>
#include <vector>

namespace Sdk {

/// The SDK's per-game cache.
struct CashData {
    std::vector<std::string> OnceReportKeys;
    int RemoveAdsState = 0;
};

/// The cache shared by all games of the app.
struct GlobalCashData {
    std::vector<std::string> GameIsplayed;
    std::string lastGameName;
    std::string dev_id;
};

/// Owner of the SDK caches. Least form: the records live in memory for the process; loading and
/// saving only log.
class CashDataUtility {
public:
    static CashData& SDKCashData();
    static GlobalCashData& SDKGlobalCashData();
    static void LoadCashData();
    static void SaveCashData();
    static void SaveGlobalCashData();
    static bool IsLoaded();
    /// Both records back to empty (a new device).
    static void Reset();
};

} // namespace Sdk
