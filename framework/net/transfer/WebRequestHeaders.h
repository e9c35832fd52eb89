#pragma once

#include <string>
#include <utility>
#include <vector>

namespace GameFramework {

/// Request headers as (name, value) in the order they were first set; setting a name again
/// replaces its value in place.
using WebRequestHeaders = std::vector<std::pair<std::string, std::string>>;

} // namespace GameFramework
