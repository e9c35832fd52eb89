#pragma once

#include "sdk/iap/CommdityChannel.h"

#include <string>

namespace Sdk {

/// A non-consumable's state handed to the game's hook.
struct NonConsumableState {
    std::string Gamekey;
    int state = 0;
    CommdityChannel channel = CommdityChannel::Buy;
};

} // namespace Sdk
