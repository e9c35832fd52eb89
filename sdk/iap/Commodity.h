#pragma once

#include <string>

namespace Sdk {

/// One owned non-consumable good.
struct Commodity {
    std::string GameKey;
    std::string productType;
    int state = 0;
    std::string dataTime;
};

} // namespace Sdk
