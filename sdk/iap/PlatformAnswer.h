#pragma once

#include "framework/data/JsonData.h"
#include "sdk/iap/PlatformOrder.h"
#include "sdk/iap/RefundProduct.h"

#include <optional>
#include <string>
#include <vector>

namespace Sdk {

/// Reading of the purchase answers the phone sends, on the hub's answer parsing: a key reads
/// as the text of its value, or the empty text; nothing throws.
class PlatformAnswer {
public:
    /// The orders of an order list, in order (an element that is not an object gives an order
    /// with every field empty); none for a text that is not a JSON array.
    static std::vector<PlatformOrder> Orders(const std::string& text);
    /// The refunds of a refund list; none when the text is not an array of objects.
    static std::optional<std::vector<RefundProduct>> Refunds(const std::string& text);
    /// The value of `key` in an object answer, or the empty text.
    static std::string Get(const std::string& text, const std::string& key);
};

} // namespace Sdk
