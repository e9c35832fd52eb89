#pragma once

#include <cstdint>
#include <string>

namespace GameFramework {

/// Bit flags that sort information lines of the log into groups; `CLog::ActiveLogTag` masks them.
enum class LogTAG : std::uint32_t {
    AssetBundles = 1,
    Audio = 2,
    Config = 4,
    GameModel = 8,
    Download = 16,
    Effect = 32,
    Fsm = 64,
    Lang = 128,
    NetWork = 256,
    Time = 512,
    UI = 1024,
    Report = 2048,
    IAP = 4096,
    Login = 8192,
    Patch = 16384,
    SDK = 32768,
    Ads = 65536,
    GFDefault = 131072,
    GameTAG1 = 262144,
    GameTAG2 = 524288,
    GameTAG3 = 1048576,
    GameTAG4 = 2097152,
    GameTAG5 = 4194304,
    GameTAG6 = 8388608,
    AssetBundlesDetailed = 16777216,
};

constexpr LogTAG operator|(LogTAG a, LogTAG b) {
    return static_cast<LogTAG>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr LogTAG operator&(LogTAG a, LogTAG b) {
    return static_cast<LogTAG>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr LogTAG operator~(LogTAG a) { return static_cast<LogTAG>(~static_cast<std::uint32_t>(a)); }
constexpr LogTAG& operator|=(LogTAG& a, LogTAG b) { return a = a | b; }
constexpr LogTAG& operator&=(LogTAG& a, LogTAG b) { return a = a & b; }

/// Name of a tag value ("GameTAG1"); a combination lists its flags joined by ", ", and a value
/// with bits that name no flag (0 included) is written as its number.
std::string LogTAGName(LogTAG tag);

} // namespace GameFramework
