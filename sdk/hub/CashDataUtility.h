#pragma once

#include "sdk/hub/CashData.h"
#include "sdk/hub/GlobalCashData.h"

namespace Sdk {

/// The SDK's own cached state (held in memory until its stored file is built).
class CashDataUtility {
public:
    CashDataUtility() = delete;

    /// The SDK's own remove-ads state: 1 on.
    static inline int RemoveAdsState = 0;
    /// Writes the cache.
    static void SaveCashData() {}
    static CashData& SDKCashData();
    static GlobalCashData& SDKGlobalCashData();
    /// Reads both caches (once per game start).
    static void LoadCashData();
    /// Writes the shared cache.
    static void SaveGlobalCashData();
    /// Both records back to empty, as on a new device.
    static void Reset();
};

} // namespace Sdk
