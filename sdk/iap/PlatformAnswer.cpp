/*
 * Turns the phone's JSON texts into order and refund records through the hub's parsing helpers.
 * Orders keeps whatever it can read, while Refunds tells an unreadable list (nullopt) from one
 * with no refunds (an empty vector).
 */
#include "sdk/iap/PlatformAnswer.h"

#include "framework/data/JsonReader.h"
#include "sdk/hub/Util.h"

namespace Sdk {

std::vector<PlatformOrder> PlatformAnswer::Orders(const std::string& text) {
    std::vector<PlatformOrder> orders;
    for (const GameFramework::JsonDataPtr& element : Util::DataParses(text)) {
        PlatformOrder o;
        o.orderId = Util::GetText(element, "orderNo");
        // "prodId" and "productId" are separate keys, and their target fields differ only in case,
        // so a mix-up would still compile.
        o.productID = Util::GetText(element, "prodId");
        o.orderStats = Util::GetText(element, "platStatus");
        o.clientStatus = Util::GetText(element, "clientStatus");
        o.orderSign = Util::GetText(element, "orderSign");
        o.platOrderNo = Util::GetText(element, "platOrderNo");
        o.productId = Util::GetText(element, "productId");
        o.productPrice = Util::GetText(element, "productPrice");
        o.platCreateTime = Util::GetText(element, "platCreateTime");
        orders.push_back(std::move(o));
    }
    return orders;
}

std::optional<std::vector<RefundProduct>> PlatformAnswer::Refunds(const std::string& text) {
    const auto read = GameFramework::JsonReader::Read(text);
    // The text is read here just to judge it, then parsed again below: an object gives nullopt,
    // "[]" an empty vector.
    if (!read.root || read.cut || read.root->Type() != "array") return std::nullopt;
    std::vector<RefundProduct> out;
    for (const GameFramework::JsonDataPtr& element : Util::DataParses(text)) {
        // One null element discards the whole list, including refunds already collected.
        if (!element) return std::nullopt;
        out.push_back({Util::GetText(element, "orderNo"), Util::GetText(element, "prodId")});
    }
    return out;
}

std::string PlatformAnswer::Get(const std::string& text, const std::string& key) { return Util::GetText(Util::DataParse(text), key); }

} // namespace Sdk
