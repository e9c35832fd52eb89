#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

/// One dependency of a loaded bundle in the debug report. Not part of the report's JSON.
struct DependBundle {
    std::string BundleName;    ///< name of the dependency
    std::int32_t RefCount = 0; ///< its reference count when counted as loaded, else 0
    std::int32_t Status = 0;   ///< 5 when not counted as loaded, else 0
};

/// One loaded bundle in the debug report (`DebugReport::ProviderInfos`).
struct DebugProviderInfo {
    std::string BundleName;       ///< name of the loaded bundle
    std::int32_t DependCount = 0; ///< dependencies recorded for the bundle
    std::string SpawnTime;        ///< seconds since start-up when it finished loading, as text
    std::int32_t RefCount = 0;    ///< reference count at the time of the report
    std::int32_t Status = 0;
    std::vector<DependBundle> DependBundleInfos;  ///< one per recorded dependency, in order

    /// Ordinal comparison of the bundle names (by UTF-16 code units, as the platform's strings
    /// compare): negative, 0 or positive.
    static int Compare(const DebugProviderInfo& a, const DebugProviderInfo& b);
    int CompareTo(const DebugProviderInfo& other) const { return Compare(*this, other); }

    /// JSON object of the fields in order, without `DependBundleInfos`.
    nlohmann::ordered_json ToJson() const;
    /// Missing keys keep their defaults; a value of the wrong type throws `GameFrameworkException`.
    static DebugProviderInfo FromJson(const nlohmann::ordered_json& json);
};

} // namespace GameFramework
