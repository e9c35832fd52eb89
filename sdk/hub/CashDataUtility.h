#pragma once

namespace Sdk {

/// The SDK's own cached state (held in memory until its stored file is built).
class CashDataUtility {
public:
    CashDataUtility() = delete;

    /// The SDK's own remove-ads state: 1 on.
    static inline int RemoveAdsState = 0;
    /// Writes the cache.
    static void SaveCashData() {}
};

} // namespace Sdk
