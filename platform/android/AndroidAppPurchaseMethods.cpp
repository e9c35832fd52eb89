// The app's purchase methods: the store's orders and their answers, order lists, restore,
// refunds and product details.
#include "platform/android/AndroidApp.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace platform::android {

namespace {
// Plays the part of the store: `PhonePurchases` keeps the orders by number and turns them into the
// JSON lists the game expects, and the handlers change those orders and queue the answers. A paid
// purchase adds an undelivered order, which then counts as unfinished until the game confirms it
// or reports it fixed. Refunded orders are listed until the game reports the refund as finished.
// The outcome of each purchase is taken from queues filled beforehand, and what the game reports
// back is logged in `told`.
const std::string& Text(const std::vector<JavaValue>& args, std::size_t i) { return std::get<std::string>(args.at(i)); }
} // namespace

// Lists orders that were paid but neither delivered nor refunded, hence the constant
// "clientStatus" of "0". With none left the text is "[]", not an empty string.
std::string PhonePurchases::FailedOrders() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [no, order] : orders)
        if (!order.delivered && !order.refunded)
            list.push_back({{"orderNo", no}, {"prodId", order.productId}, {"platStatus", "1"}, {"clientStatus", "0"}});
    return list.dump();
}

namespace {
// Shared by the restore and fix lists, which can hold delivered orders too, so "clientStatus"
// follows the order here.
nlohmann::json OrderEntry(const std::string& no, const PhonePurchases::Order& order) {
    return {{"orderNo", no}, {"prodId", order.productId}, {"platStatus", "1"}, {"clientStatus", order.delivered ? "1" : "0"}};
}
} // namespace

// Includes delivered orders as well as undelivered ones; only refunded ones are left out.
std::string PhonePurchases::RestoredOrders() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [no, order] : orders)
        if (!order.refunded) list.push_back(OrderEntry(no, order));
    return list.dump();
}

// Only the `toFix` mark decides; whether the order was delivered shows in its "clientStatus".
std::string PhonePurchases::OrdersToFix() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [no, order] : orders)
        if (order.toFix) list.push_back(OrderEntry(no, order));
    return list.dump();
}

// An order leaves this list once its refund is marked finished, so the game is not handed the same
// refund again.
std::string PhonePurchases::RefundedOrders() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [no, order] : orders)
        if (order.refunded && !order.refundFinished) list.push_back({{"orderNo", no}, {"prodId", order.productId}});
    return list.dump();
}

// Null when the product has no order. The pointer leads into `orders`, so it must not be kept
// across `LoadOrders`, which replaces the map. The numbers are compared as integers because the
// map sorts its keys as text, where "GPA.10" comes before "GPA.9".
PhonePurchases::Order* PhonePurchases::LatestOrderOf(const std::string& productId) {
    Order* latest = nullptr;
    int latestNumber = -1;
    for (auto& [no, order] : orders) {
        if (order.productId != productId) continue;
        // Numbers of the phone's own orders: "GPA." + a counter; others count as older.
        const int number = no.rfind("GPA.", 0) == 0 ? std::atoi(no.c_str() + 4) : 0;
        // Starting from -1 lets an order with a foreign number (0) be found when it is the only
        // one; among equal numbers the later key wins.
        if (number >= latestNumber) {
            latestNumber = number;
            latest = &order;
        }
    }
    return latest;
}

// Writes the keys that `LoadOrders` reads, so saved orders can be loaded again; `toFix` is stored
// as "fix".
std::string PhonePurchases::OrdersJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [no, order] : orders)
        out[no] = {{"prodId", order.productId}, {"delivered", order.delivered}, {"refunded", order.refunded},
                   {"refundFinished", order.refundFinished}, {"fix", order.toFix}};
    return out.dump();
}

bool PhonePurchases::LoadOrders(const std::string& json, std::string& error) {
    // Parsing without exceptions turns malformed text into a discarded value, which fails the
    // object test just below like any other wrong type.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        error = "\"orders\" is not a JSON object";
        return false;
    }
    // Filled aside and moved into `orders` only after every entry has passed, so an error halfway
    // leaves the store's orders and counter untouched.
    std::map<std::string, Order> loaded;
    int largest = 0;
    for (const auto& item : parsed.items()) {
        const std::string& no = item.key();
        const nlohmann::json& entry = item.value();
        if (!entry.is_object() || !entry.contains("prodId") || !entry["prodId"].is_string() || entry["prodId"].get<std::string>().empty()) {
            error = "order \"" + no + "\" needs a \"prodId\" text";
            return false;
        }
        // A flag that is missing or not a boolean reads as false and is no error; only "prodId" is
        // required.
        auto flag = [&entry](const char* key) { return entry.contains(key) && entry[key].is_boolean() && entry[key].get<bool>(); };
        // The values go in by position, so their sequence here has to follow the fields of
        // `Order`.
        loaded[no] = {entry["prodId"].get<std::string>(), flag("delivered"), flag("refunded"), flag("refundFinished"), flag("fix")};
        if (no.rfind("GPA.", 0) == 0) largest = std::max(largest, std::atoi(no.c_str() + 4));
    }
    orders = std::move(loaded);
    // Keeps new numbers clear of the loaded ones: after loading "GPA.7" the next is at least 8,
    // while a counter already at 12 stays there.
    nextOrderNumber = std::max(nextOrderNumber, largest + 1);
    return true;
}

// The product's own queue goes first, then the common one, and with both empty the purchase is
// paid. With Failed queued for the product and Cancelled in the common queue, three purchases end
// as Failed, Cancelled and Paid.
PhonePurchases::Outcome PhonePurchases::TakeOutcome(const std::string& productId) {
    for (std::deque<Outcome>* queue : {&nextOutcomesOf[productId], &nextOutcomes}) {
        if (queue->empty()) continue;
        const Outcome outcome = queue->front();
        queue->pop_front();
        return outcome;
    }
    return Outcome::Paid;
}

void AndroidApp::DefinePurchaseMethods() {
    using Outcome = PhonePurchases::Outcome;
    Define(GameActHelper, "isSupportPayStatic", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        return m_purchases.supportPay;
    });
    Define(GameActHelper, "isNeedResotreStatic", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        return FactValue("isNeedResotreStatic", 'Z');
    });
    Define(GameActHelper, "hasUnFinishOrderStatic", "S", [this](const std::vector<JavaValue>& args) -> JavaValue {
        for (const auto& [no, order] : m_purchases.orders)
            if (order.productId == Text(args, 0) && !order.delivered) return true;
        return false;
    });
    Define(GameActHelper, "newOrderInfoByGameStatic", "SS", [this](const std::vector<JavaValue>& args) -> JavaValue {
        const Outcome outcome = m_purchases.TakeOutcome(Text(args, 0));
        if (outcome == Outcome::NoOrder) {
            // No order number is used up, and the missing "orderId" tells the game that no order
            // was made.
            Send("startNewOrderCallback", "{}");
            return {};
        }
        // Failed and cancelled purchases take a number too, though no order is stored for them.
        const std::string no = "GPA." + std::to_string(m_purchases.nextOrderNumber++);
        Send("startNewOrderCallback", nlohmann::json{{"orderId", no}}.dump());
        if (outcome == Outcome::Paid) {
            // Stored before the success message is queued, so the order is already there to be
            // confirmed when the game reacts to it.
            m_purchases.orders[no] = {Text(args, 0), false};
            Send("platSucceedCallback", nlohmann::json{{"orderId", no}, {"json", "{}"}}.dump());
        } else if (outcome == Outcome::Failed || outcome == Outcome::Cancelled) {
            const char* why = outcome == Outcome::Failed ? "error" : "cancel";
            Send("payFailedCallback", nlohmann::json{{"orderId", no}, {"errorMsg", why}}.dump());
        }
        return {};
    });
    Define(GameActHelper, "buySuccessCallBackFormUserStatic", "S", [this](const std::vector<JavaValue>& args) -> JavaValue {
        // An unknown order number changes nothing, yet the report is still logged below.
        if (auto it = m_purchases.orders.find(Text(args, 0)); it != m_purchases.orders.end()) it->second.delivered = true;
        m_purchases.told.push_back("confirm " + Text(args, 0));
        return {};
    });
    Define(GameActHelper, "getFailedOrdersByPlatStatic", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        Send("getFailedOrdersByPlatCallback", m_purchases.FailedOrders());
        return {};
    });
    Define(GameActHelper, "getFixOrdersByPlatStatic", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        // A list set in `fixOrders` replaces the one worked out from the orders, even when the two
        // disagree; the restore and refund lists have the same kind of override.
        Send("getFixOrdersByPlatCallback", m_purchases.fixOrders.value_or(m_purchases.OrdersToFix()));
        return {};
    });
    Define(GameActHelper, "fixOrderResultByPlatStatic", "SSS", [this](const std::vector<JavaValue>& args) -> JavaValue {
        // Only the result "1" settles the order. Any other leaves it marked, so it shows up again
        // in the next fix list, and the report is logged in both cases.
        if (auto it = m_purchases.orders.find(Text(args, 0)); it != m_purchases.orders.end() && Text(args, 1) == "1") {
            it->second.toFix = false;
            it->second.delivered = true;
        }
        m_purchases.told.push_back("fixed " + Text(args, 0) + " " + Text(args, 1));
        return {};
    });
    Define(GameActHelper, "startRestoreStatic", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        Send("startRestoreStaticCallback", m_purchases.restoreOrders.value_or(m_purchases.RestoredOrders()));
        return {};
    });
    DefineAction(PayManagerTemplate, "loadProductInfoStatic", "S");
    DefineFact(GameActHelper, "getZhifuCheckIntervalStatic", 'I');
    DefineFact(PayManagerTemplate, "getMarketTypeStatic", 'I');
    DefineAction(PayManagerTemplate, "manageAllSubscriptionStatic", "");
    DefineAction(PayManagerTemplate, "manageSubscriptionStatic", "S");
    DefineAction(PayManagerTemplate, "getQryGivenGiftStatic", "");
    DefineAction(PayManagerTemplate, "upSendGivenGiftResultStatic", "S");
    Define(PayManagerTemplate, "getProductInfoStatic", "S", [this](const std::vector<JavaValue>& args) -> JavaValue {
        // Looked up in three places: the details set in `productInfo`, then the profile's
        // "products" object as JSON text, and last an empty text for an unknown product.
        const std::string& id = Text(args, 0);
        if (auto it = m_purchases.productInfo.find(id); it != m_purchases.productInfo.end()) return it->second;
        const auto& profile = m_profile.Json();
        if (auto products = profile.find("products"); products != profile.end() && products->is_object())
            if (auto product = products->find(id); product != products->end()) return product->dump();
        return std::string();
    });
    Define(PayManagerTemplate, "getRefundProductStatic", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        Send("getRefundProductCallback", m_purchases.refunds.value_or(m_purchases.RefundedOrders()));
        return {};
    });
    Define(PayManagerTemplate, "refundProductFinishStatic", "S", [this](const std::vector<JavaValue>& args) -> JavaValue {
        // A finish report counts only for an order that was refunded; for others it is just
        // logged.
        if (auto it = m_purchases.orders.find(Text(args, 0)); it != m_purchases.orders.end() && it->second.refunded)
            it->second.refundFinished = true;
        m_purchases.told.push_back("refund " + Text(args, 0));
        return {};
    });
}

} // namespace platform::android
