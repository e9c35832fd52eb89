#pragma once

#include <string>
#include <vector>

namespace Sdk {

/// The cache shared by all games of the app.
struct GlobalCashData {
    std::vector<std::string> GameIsplayed;
    std::string lastGameName;
    std::string dev_id;
};

} // namespace Sdk
