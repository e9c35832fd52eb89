#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Sdk {

/// The members of the shared cache in file order: type, name.
#define SDK_GLOBAL_CASH_DATA_FIELDS(X)             \
    X(std::vector<std::string>, GameIsplayed)      \
    X(std::string, lastGameName)                   \
    X(std::optional<std::string>, dev_id)

/// The cache shared by all games of the app (file "GlobalCashData.txt").
struct GlobalCashData {
    /// Names of the games started at least once.
    std::vector<std::string> GameIsplayed;
    /// The game started last.
    std::string lastGameName;
    /// The SDK's own device id: 32 lower-case hex digits and a millisecond timestamp; null until made.
    std::optional<std::string> dev_id;

    bool operator==(const GlobalCashData&) const = default;
};

} // namespace Sdk
