/*
 * Answers the game's calls to the Java helper class with C++ functions and keeps the state behind
 * them. CommonActHelper builds one object and registers two groups of methods on it: analytics
 * calls append to g_analytics, purchase calls read and change the single PhonePurchases store.
 * Results that come late go through Answer, which posts a message for the hub object, so the call
 * itself returns first. The event list and the store are globals without locks, hence the
 * main-thread rule.
 */
#include "platform/android/PhoneSide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "platform/android/PhonePurchases.h"

#include <nlohmann/json.hpp>

#include <string>

namespace platform::android {

namespace {
std::vector<AnalyticsRecord> g_analytics;

// The reference points into args and lasts only as long as they do. A missing argument and one of
// another type end in the same exception, which names the method.
const std::string& Text(const std::vector<JavaValue>& args, size_t i, const char* method) {
    const std::string* value = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    if (!value) throw JavaException(std::string("java.lang.IllegalArgumentException: ") + method);
    return *value;
}

// Matches a 32-bit int exactly: a long, bool or float is not converted but throws.
int Number(const std::vector<JavaValue>& args, size_t i, const char* method) {
    const std::int32_t* value = i < args.size() ? std::get_if<std::int32_t>(&args[i]) : nullptr;
    if (!value) throw JavaException(std::string("java.lang.IllegalArgumentException: ") + method);
    return *value;
}

/// Records (id, label[, n]), (id[, json]) or (id, ms) calls.
void DefineAnalytics(JavaObject& object) {
    for (const char* method : {"onEvent", "onEventOnlyOnce"}) {
        object.DefineMethod(method, [method](const std::vector<JavaValue>& args) -> JavaValue {
            // Arguments are read before anything is stored, so a call that throws leaves no
            // record. The captured method is a pointer to a string literal, which outlives the
            // object.
            AnalyticsRecord record{method, Text(args, 0, method), Text(args, 1, method), std::nullopt};
            if (args.size() > 2) record.number = Number(args, 2, method);
            g_analytics.push_back(std::move(record));
            return {};
        });
    }
    object.DefineMethod("onEventDuration", [](const std::vector<JavaValue>& args) -> JavaValue {
        const char* method = "onEventDuration";
        AnalyticsRecord record{method, Text(args, 0, method), {}, std::nullopt};
        // The argument count picks the form: ("load", "menu", 1200) gives text "menu" and number
        // 1200, while ("load", 1200) leaves the text empty.
        if (args.size() > 2) {
            record.text = Text(args, 1, method);
            record.number = Number(args, 2, method);
        } else {
            record.number = Number(args, 1, method);
        }
        g_analytics.push_back(std::move(record));
        return {};
    });
    for (const char* method : {"onNewEvent", "onNewEventOnlyOnce"}) {
        object.DefineMethod(method, [method](const std::vector<JavaValue>& args) -> JavaValue {
            AnalyticsRecord record{method, Text(args, 0, method), {}, std::nullopt};
            if (args.size() > 1) record.text = Text(args, 1, method);
            g_analytics.push_back(std::move(record));
            return {};
        });
    }
    object.DefineMethod("trackVideoStatic", [](const std::vector<JavaValue>& args) -> JavaValue {
        g_analytics.push_back({"trackVideoStatic", {}, {}, Number(args, 0, "trackVideoStatic")});
        return {};
    });
    object.DefineMethod("onEventHomeApp", [](const std::vector<JavaValue>&) -> JavaValue {
        g_analytics.push_back({"onEventHomeApp", {}, {}, std::nullopt});
        return {};
    });
}
/// Sends a message to the hub object in a later frame phase, as the phone's answers come.
void Answer(std::string method, std::string text) {
    // The closure owns both strings because it runs after the caller has returned. The hub is
    // looked up at delivery, so a message is dropped when no such object exists at that moment.
    engine::Player::PostToCurrent([method = std::move(method), text = std::move(text)] {
        if (engine::GameObject* hub = engine::GameObject::Find(PhoneSide::HubObjectName)) hub->SendMessage(method, text);
    });
}

void DefinePurchases(JavaObject& object) {
    using Outcome = PhonePurchases::Outcome;
    object.DefineMethod("isSupportPayStatic", [](const std::vector<JavaValue>&) -> JavaValue { return PhonePurchases::Get().supportPay; });
    object.DefineMethod("hasUnFinishOrderStatic", [](const std::vector<JavaValue>& args) -> JavaValue {
        const std::string& id = Text(args, 0, "hasUnFinishOrderStatic");
        for (const auto& [no, order] : PhonePurchases::Get().orders)
            if (order.productId == id && !order.delivered) return true;
        return false;
    });
    object.DefineMethod("newOrderInfoByGameStatic", [](const std::vector<JavaValue>& args) -> JavaValue {
        const std::string id = Text(args, 0, "newOrderInfoByGameStatic");
        PhonePurchases& store = PhonePurchases::Get();
        // Paid is the default, so an outcome has to be queued only for another ending; each call
        // uses up one queued entry.
        Outcome outcome = Outcome::Paid;
        if (!store.nextOutcomes.empty()) {
            outcome = store.nextOutcomes.front();
            store.nextOutcomes.pop_front();
        }
        // Leaves before a number is taken: the next order still gets the number this one would
        // have had.
        if (outcome == Outcome::NoOrder) {
            Answer("startNewOrderCallback", "{}");
            return {};
        }
        const std::string no = "GPA." + std::to_string(store.nextOrderNumber++);
        Answer("startNewOrderCallback", nlohmann::json{{"orderId", no}}.dump());
        if (outcome == Outcome::Paid) {
            // Recorded as undelivered, which makes the order appear in FailedOrders until
            // buySuccessCallBackFormUserStatic names it. A failed order uses up a number without
            // being recorded; outcomes other than Paid and Failed send no second message.
            store.orders[no] = {id, false};
            Answer("platSucceedCallback", nlohmann::json{{"orderId", no}, {"json", "{}"}}.dump());
        } else if (outcome == Outcome::Failed) {
            Answer("payFailedCallback", nlohmann::json{{"orderId", no}, {"errorMsg", "cancel"}}.dump());
        }
        return {};
    });
    object.DefineMethod("buySuccessCallBackFormUserStatic", [](const std::vector<JavaValue>& args) -> JavaValue {
        const std::string& no = Text(args, 0, "buySuccessCallBackFormUserStatic");
        PhonePurchases& store = PhonePurchases::Get();
        // A known order stays in the map with its flag set; an unknown number changes no order yet
        // is still noted in told.
        if (auto it = store.orders.find(no); it != store.orders.end()) it->second.delivered = true;
        store.told.push_back("confirm " + no);
        return {};
    });
    object.DefineMethod("getFailedOrdersByPlatStatic", [](const std::vector<JavaValue>&) -> JavaValue {
        Answer("getFailedOrdersByPlatCallback", PhonePurchases::Get().FailedOrders());
        return {};
    });
    object.DefineMethod("getFixOrdersByPlatStatic", [](const std::vector<JavaValue>&) -> JavaValue {
        Answer("getFixOrdersByPlatCallback", PhonePurchases::Get().fixOrders);
        return {};
    });
    object.DefineMethod("fixOrderResultByPlatStatic", [](const std::vector<JavaValue>& args) -> JavaValue {
        PhonePurchases::Get().told.push_back("fixed " + Text(args, 0, "fixOrderResultByPlatStatic") + " " +
                                             Text(args, 1, "fixOrderResultByPlatStatic"));
        return {};
    });
    object.DefineMethod("startRestoreStatic", [](const std::vector<JavaValue>&) -> JavaValue {
        Answer("startRestoreStaticCallback", PhonePurchases::Get().restoreOrders);
        return {};
    });
    // Checks the argument and does nothing more: getProductInfoStatic answers straight from
    // productInfo, with no loading step in between.
    object.DefineMethod("loadProductInfoStatic", [](const std::vector<JavaValue>& args) -> JavaValue {
        (void)Text(args, 0, "loadProductInfoStatic");
        return {};
    });
    object.DefineMethod("getProductInfoStatic", [](const std::vector<JavaValue>& args) -> JavaValue {
        const auto& info = PhonePurchases::Get().productInfo;
        auto it = info.find(Text(args, 0, "getProductInfoStatic"));
        return it == info.end() ? std::string() : it->second;
    });
    object.DefineMethod("getRefundProductStatic", [](const std::vector<JavaValue>&) -> JavaValue {
        Answer("getRefundProductCallback", PhonePurchases::Get().refunds);
        return {};
    });
    object.DefineMethod("refundProductFinishStatic", [](const std::vector<JavaValue>& args) -> JavaValue {
        PhonePurchases::Get().told.push_back("refund " + Text(args, 0, "refundProductFinishStatic"));
        return {};
    });
}
} // namespace

PhonePurchases& PhonePurchases::Get() {
    static PhonePurchases store;
    return store;
}

void PhonePurchases::Reset() { Get() = PhonePurchases{}; }

std::string PhonePurchases::FailedOrders() const {
    nlohmann::json list = nlohmann::json::array();
    // Orders come out in the text order of their numbers: "GPA.10" precedes "GPA.2".
    for (const auto& [no, order] : orders)
        if (!order.delivered) list.push_back({{"orderNo", no}, {"prodId", order.productId}, {"platStatus", "1"}, {"clientStatus", "0"}});
    return list.dump();
}

std::shared_ptr<JavaObject> PhoneSide::CommonActHelper() {
    // Built once and then shared, so call counts add up over all callers. The methods fetch the
    // store at call time, which is why Reset takes effect without rebuilding the object.
    static const std::shared_ptr<JavaObject> object = [] {
        auto created = std::make_shared<JavaObject>(CommonClassName);
        DefineAnalytics(*created);
        DefinePurchases(*created);
        return created;
    }();
    return object;
}

// The reference is to the live list: later events appear in it, and ClearAnalytics empties it.
const std::vector<AnalyticsRecord>& PhoneSide::Analytics() { return g_analytics; }
void PhoneSide::ClearAnalytics() { g_analytics.clear(); }

} // namespace platform::android
