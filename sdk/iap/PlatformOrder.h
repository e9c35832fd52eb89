#pragma once

#include <string>

namespace Sdk {

/// One order of a platform order list.
struct PlatformOrder {
    std::string orderId;
    std::string productID;
    std::string orderStats;
    std::string clientStatus;
    std::string msg;
    std::string orderSign;
    std::string platOrderNo;
    std::string productId;
    std::string productPrice;
    std::string platCreateTime;
};

} // namespace Sdk
