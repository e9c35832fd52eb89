#pragma once

#include "sdk/hub/CashData.h"
#include "sdk/hub/GlobalCashData.h"

#include <string>
#include <string_view>

namespace Sdk {

/// The SDK's own state on the device: the per-game cache and the cache shared by all games, both
/// plain JSON in the user-data folder. A file that cannot be read (cut, not JSON, wrong types, too
/// large, a folder) is logged and moved aside as name + ".bad"; the record then takes its initial
/// values and the next save writes a good file. Main thread.
class CashDataUtility {
public:
    CashDataUtility() = delete;

    static constexpr std::string_view CashDataFileName = "CashData.txt";
    static constexpr std::string_view GlobalCashDataFileName = "GlobalCashData.txt";
    /// Files larger than this are not read.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    static CashData& SDKCashData();
    static GlobalCashData& SDKGlobalCashData();
    /// Reads both files (once per game start) and makes `dev_id` when it is missing.
    static void LoadCashData();
    /// Whether LoadCashData ran since the last Reset.
    static bool IsLoaded();
    /// Writes the per-game file.
    static void SaveCashData();
    /// Writes the shared file.
    static void SaveGlobalCashData();

    /// Full paths of the two files.
    static std::string CashDataPath();
    static std::string GlobalCashDataPath();

    // JSON forms (members in file order)
    static std::string ToJson(const CashData& data);
    static std::string ToJson(const GlobalCashData& data);
    /// The record in `text`; throws std::exception (with a reason) for text it cannot map.
    static CashData CashDataFromJson(std::string_view text);
    static GlobalCashData GlobalCashDataFromJson(std::string_view text);

    /// Both records back to empty, as on a new device (tests, a new boot).
    static void Reset();
};

} // namespace Sdk
