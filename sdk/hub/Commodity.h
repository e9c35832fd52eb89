#pragma once

#include <string>

namespace Sdk {

/// One owned non-consumable good: an entry of the enciphered commodity file the SDK's local cache
/// writes (Util), which the purchase procedure mirrors.
struct Commodity {
    std::string GameKey;      ///< the product's key in the game
    std::string productType;  ///< the product type; the purchase procedure writes "0"
    int state = 0;            ///< the purchase procedure writes 2
    std::string dataTime;     ///< the purchase procedure writes the empty text
};

} // namespace Sdk
