#pragma once

#include "sdk/iap/Commodity.h"

#include <vector>

namespace Sdk {

/// The SDK's stored files. Least form: the owned-goods list lives in memory for the process.
class Util {
public:
    static std::vector<Commodity> ReadCommodityInfo();
    static void SaveCommodityInfo(const std::vector<Commodity>& goods);
    static void DeleteCommodityInfo();
};

} // namespace Sdk
