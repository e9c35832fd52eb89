#pragma once

#include <deque>
#include <map>
#include <optional>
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
    /// Orders paid at the store, by order number: product id and what became of the order.
    struct Order {
        std::string productId;
        bool delivered = false;      ///< the app confirmed its delivery
        bool refunded = false;       ///< the store took the money back
        bool refundFinished = false; ///< the app reported the refunded good taken back
        bool toFix = false;          ///< the store hands it to the fix-order poll until fixed
    };
    std::map<std::string, Order> orders;
    /// Fixed answers of the fix-order poll, the restore and the refund request (any text, for
    /// answers a store should not send); without one, each is answered from `orders`.
    std::optional<std::string> fixOrders;
    std::optional<std::string> restoreOrders;
    std::optional<std::string> refunds;
    /// What the app told the store, in order: "confirm <no>", "fixed <no> <stats>", "refund <no>".
    std::vector<std::string> told;
    int nextOrderNumber = 1;

    /// The failed-order list the phone answers now: every paid order not yet delivered.
    std::string FailedOrders() const;
    /// The restore answer: every paid order not refunded.
    std::string RestoredOrders() const;
    /// The fix-order answer: every paid order the store wants fixed.
    std::string OrdersToFix() const;
    /// The refund answer: every refunded order not yet reported taken back.
    std::string RefundedOrders() const;
    /// The latest paid order of `productId`, or null.
    Order* LatestOrderOf(const std::string& productId);
    /// Takes the outcome of the next order of `productId`.
    Outcome TakeOutcome(const std::string& productId);

    /// The recorded orders as a JSON object (order number -> {"prodId", "delivered",
    /// "refunded", "refundFinished", "fix"}), the shape of the profile's "orders" section.
    std::string OrdersJson() const;
    /// Replaces the recorded orders with a JSON object of that shape; false (nothing changed)
    /// with `error` set when it has another shape. Order numbers go on after the largest one.
    bool LoadOrders(const std::string& json, std::string& error);
};

} // namespace platform::android
