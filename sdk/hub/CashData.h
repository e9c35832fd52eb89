#pragma once

#include <string>
#include <vector>

namespace Sdk {

/// Starts or completions of one guide.
struct GuideCashData {
    int guideId = 0;
    int count = 0;

    bool operator==(const GuideCashData&) const = default;
};

/// The members of the per-game cache in file order: type, name.
#define SDK_CASH_DATA_FIELDS(X)                               \
    X(std::vector<GuideCashData>, StartguideCount)            \
    X(std::vector<GuideCashData>, CompleteguideCount)         \
    X(std::vector<std::string>, OnceReportKeys)               \
    X(int, RemoveAdsState)                                    \
    X(std::vector<std::string>, OnceReportEvent)              \
    X(std::vector<std::string>, EventReportQueue)             \
    X(std::vector<std::string>, EventReportFailQueue)

/// The SDK's per-game cache (file game name + "CashData.txt").
struct CashData {
    /// Guide starts by guide id.
    std::vector<GuideCashData> StartguideCount;
    /// Guide completions by guide id.
    std::vector<GuideCashData> CompleteguideCount;
    /// Event ids already sent by the once-only reporting.
    std::vector<std::string> OnceReportKeys;
    /// 1 once remove-ads was bought, 0 after a restore.
    int RemoveAdsState = 0;
    std::vector<std::string> OnceReportEvent;
    std::vector<std::string> EventReportQueue;
    std::vector<std::string> EventReportFailQueue;

    /// The entry of `guideId` in `list`, appended with count 0 when missing; null for a null list.
    static GuideCashData* GetGuideCashData(int guideId, std::vector<GuideCashData>* list);

    bool operator==(const CashData&) const = default;
};

} // namespace Sdk
