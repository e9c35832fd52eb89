/*
 * Names the sources of a delivery and turns them into text.
 */
#pragma once

#include <string>

namespace Sdk {

/// Where a delivery comes from.
enum class CommdityChannel : int { Buy = 0, FixOrders = 1, FailedOrders = 2, RestoreOrders = 3 };

inline std::string ToString(CommdityChannel channel) {
    switch (channel) {
    case CommdityChannel::Buy: return "Buy";
    case CommdityChannel::FixOrders: return "FixOrders";
    case CommdityChannel::FailedOrders: return "FailedOrders";
    case CommdityChannel::RestoreOrders: return "RestoreOrders";
    }
    // Reached by a number cast from outside the named values: 7 gives "7".
    return std::to_string(static_cast<int>(channel));
}

} // namespace Sdk
