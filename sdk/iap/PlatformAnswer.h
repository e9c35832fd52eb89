#pragma once

#include "sdk/iap/PlatformOrder.h"
#include "sdk/iap/RefundProduct.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

/// Reading of the purchase answers the phone sends: one JSON object, or an array of objects.
/// A key reads as the text form of its value, or the empty text when absent; nothing throws.
class PlatformAnswer {
public:
    using Fields = std::map<std::string, std::string>;

    /// The keys of an object answer; none for a text that is not a JSON object.
    static std::optional<Fields> Object(const std::string& text);
    /// One entry per element of an array answer (an element that is not an object gives no
    /// keys); an empty list for a text that is not a JSON array.
    static std::vector<Fields> Objects(const std::string& text);
    /// The orders of an order list, in order.
    static std::vector<PlatformOrder> Orders(const std::string& text);
    /// The refunds of a refund list; none when the text is not an array of objects.
    static std::optional<std::vector<RefundProduct>> Refunds(const std::string& text);
    /// The value of `key`, or the empty text.
    static std::string Get(const Fields& fields, const std::string& key);
};

} // namespace Sdk
