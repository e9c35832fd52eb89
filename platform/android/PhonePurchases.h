#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace platform::android {

/// The phone's store as the app's purchase methods see it. An order answers with
/// "startNewOrderCallback", then "platSucceedCallback" or "payFailedCallback", each a later
/// message to the hub object. A paid order stays in the failed-order list until the app
/// confirms its delivery. Product details come from here, else from the device profile's
/// "products" section (product id -> object). Main thread.
struct PhonePurchases {
    /// How the next order ends.
    enum class Outcome { Paid, Failed, Cancelled, NoOrder, NoAnswer };

    bool supportPay = true;
    /// Answer of getProductInfoStatic by product id (a JSON object text).
    std::map<std::string, std::string> productInfo;
    /// Outcomes of the next orders; an empty queue pays.
    std::deque<Outcome> nextOutcomes;
    /// Outcomes of the next orders of one product id; taken before `nextOutcomes`.
    std::map<std::string, std::deque<Outcome>> nextOutcomesOf;
    /// Orders paid at the store, by order number: product id and delivery flag.
    struct Order {
        std::string productId;
        bool delivered = false;
    };
    std::map<std::string, Order> orders;
    /// Answers of the fix-order poll, the restore and the refund request (JSON arrays).
    std::string fixOrders = "[]";
    std::string restoreOrders = "[]";
    std::string refunds = "[]";
    /// What the app told the store, in order: "confirm <no>", "fixed <no> <stats>", "refund <no>".
    std::vector<std::string> told;
    int nextOrderNumber = 1;

    /// The failed-order list the phone answers now: every paid order not yet delivered.
    std::string FailedOrders() const;
    /// Takes the outcome of the next order of `productId`.
    Outcome TakeOutcome(const std::string& productId);
};

} // namespace platform::android
