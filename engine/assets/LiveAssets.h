#pragma once

#include <functional>

namespace engine {

class Asset;

/// Calls `visit` with every live asset of the process-wide store, in adoption order.
void ForEachLiveAsset(const std::function<void(const Asset&)>& visit);

} // namespace engine
