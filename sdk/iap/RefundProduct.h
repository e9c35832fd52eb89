#pragma once

#include <string>

namespace Sdk {

/// One refunded order.
struct RefundProduct {
    std::string orderNo;
    std::string prodId;
};

} // namespace Sdk
