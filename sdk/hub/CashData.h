#pragma once

#include <string>
#include <vector>

namespace Sdk {

/// The SDK's per-game cache.
struct CashData {
    std::vector<std::string> OnceReportKeys;
};

} // namespace Sdk
