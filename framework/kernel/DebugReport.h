#pragma once

#include "framework/kernel/DebugProviderInfo.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace GameFramework {

/// Snapshot of the resource back end for debugging, filled by the asset-bundle manager.
struct DebugReport {
    /// An empty report with room for 1000 provider records.
    DebugReport();

    std::vector<DebugProviderInfo> ProviderInfos;  ///< one per loaded bundle
    int FrameCount = 0;                            ///< frame of the snapshot
    int BundleCount = 0;
    int AssetCount = 0;

    /// UTF-8 bytes of the report's JSON: keys are the field names in order; each provider
    /// without its dependency list. Text that is not valid UTF-8 is written with U+FFFD.
    static std::vector<std::uint8_t> Serialize(const DebugReport& report);
    /// The report read back from `Serialize`'s form. Malformed bytes (not JSON, not an
    /// object, a value of the wrong type) give no report and an error line naming the fault.
    static std::optional<DebugReport> Deserialize(std::span<const std::uint8_t> data);
};

} // namespace GameFramework
