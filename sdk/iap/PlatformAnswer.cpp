#include "sdk/iap/PlatformAnswer.h"

#include <nlohmann/json.hpp>

namespace Sdk {

namespace {
using nlohmann::json;

std::string TextOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) return value.dump();
    // Nested objects and arrays carry nothing a purchase answer reads.
    return {};
}

PlatformAnswer::Fields FieldsOf(const json& object) {
    PlatformAnswer::Fields fields;
    if (!object.is_object()) return fields;
    for (const auto& [key, value] : object.items()) fields.emplace(key, TextOf(value));
    return fields;
}

json Parse(const std::string& text) { return json::parse(text, nullptr, false); }
} // namespace

std::optional<PlatformAnswer::Fields> PlatformAnswer::Object(const std::string& text) {
    const json parsed = Parse(text);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return FieldsOf(parsed);
}

std::vector<PlatformAnswer::Fields> PlatformAnswer::Objects(const std::string& text) {
    std::vector<Fields> out;
    const json parsed = Parse(text);
    if (parsed.is_discarded() || !parsed.is_array()) return out;
    for (const json& element : parsed) out.push_back(FieldsOf(element));
    return out;
}

std::string PlatformAnswer::Get(const Fields& fields, const std::string& key) {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

std::vector<PlatformOrder> PlatformAnswer::Orders(const std::string& text) {
    std::vector<PlatformOrder> orders;
    for (const Fields& f : Objects(text)) {
        PlatformOrder o;
        o.orderId = Get(f, "orderNo");
        o.productID = Get(f, "prodId");
        o.orderStats = Get(f, "platStatus");
        o.clientStatus = Get(f, "clientStatus");
        o.orderSign = Get(f, "orderSign");
        o.platOrderNo = Get(f, "platOrderNo");
        o.productId = Get(f, "productId");
        o.productPrice = Get(f, "productPrice");
        o.platCreateTime = Get(f, "platCreateTime");
        orders.push_back(std::move(o));
    }
    return orders;
}

std::optional<std::vector<RefundProduct>> PlatformAnswer::Refunds(const std::string& text) {
    const json parsed = Parse(text);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    std::vector<RefundProduct> out;
    for (const json& element : parsed) {
        if (!element.is_object()) return std::nullopt;
        const Fields f = FieldsOf(element);
        out.push_back({Get(f, "orderNo"), Get(f, "prodId")});
    }
    return out;
}

} // namespace Sdk
