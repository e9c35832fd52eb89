#pragma once

#include <string>

namespace Sdk {

/// One row of the product table.
struct ProductData {
    std::string GameKey;
    std::string productID;
    std::string productType;
    std::string GameName;

    /// The row as a log line.
    std::string ToString() const {
        return "GameKey=" + GameKey + " productID=" + productID + " productType=" + productType + " GameName=" + GameName;
    }
};

} // namespace Sdk
