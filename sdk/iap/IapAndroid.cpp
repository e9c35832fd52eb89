/*
 * Turns each purchase operation into a call of a Java method found by name on one of two objects,
 * AndroidClass::GameActHelper() or AndroidClass::PayManagerTemplate(). No state is kept and no
 * mode is checked here; IapManager decides beforehand whether Java is to be called. Orders,
 * refunds and restores are answered later through IapManager's callbacks, not by a return value.
 * The method names are plain strings, so a changed letter still compiles and shows up at run time;
 * they have to match the Java side exactly, odd spellings included.
 */
#include "sdk/iap/IapAndroid.h"

#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"

#include <cstdint>

namespace Sdk {

namespace {
using GameFramework::LogTAG;

// R appears in no parameter, so the caller has to spell it out, as in Query<bool>. The argument
// list refers to a temporary array that lives until the calling statement ends, so it must not be
// kept.
template <class R>
R Query(const AndroidBridge::JavaObjectPtr& object, std::string_view method, std::initializer_list<JavaArg> args = {}) {
    return AndroidBridge::Query<R>(LogTAG::IAP, object, method, args);
}

void Action(const AndroidBridge::JavaObjectPtr& object, std::string_view method, std::initializer_list<JavaArg> args = {}) {
    AndroidBridge::Action(LogTAG::IAP, object, method, args);
}
} // namespace

bool IapAndroid::IsSupportPayStatic() { return AndroidClass::GameActHelper()->Call<bool>("isSupportPayStatic"); }

bool IapAndroid::HasUnFinishOrderStatic(const std::string& productID) {
    return Query<bool>(AndroidClass::GameActHelper(), "hasUnFinishOrderStatic", {{"productID", productID}});
}

// Returns no order number: that arrives later in IapManager::startNewOrderCallback, and numbers
// are matched to requests in the order of these calls.
void IapAndroid::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    Action(AndroidClass::GameActHelper(), "newOrderInfoByGameStatic", {{"productID", productID}, {"ext", ext}});
}

void IapAndroid::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    Action(AndroidClass::GameActHelper(), "buySuccessCallBackFormUserStatic", {{"orderId", orderId}});
}

// The two polls run every few seconds; they are left out of the log.
void IapAndroid::GetFailedOrdersByPlatStatic() { AndroidClass::GameActHelper()->Call<void>("getFailedOrdersByPlatStatic"); }
void IapAndroid::GetFixOrdersByPlatStatic() { AndroidClass::GameActHelper()->Call<void>("getFixOrdersByPlatStatic"); }

void IapAndroid::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg) {
    Action(AndroidClass::GameActHelper(), "fixOrderResultByPlatStatic", {{"orderId", orderId}, {"orderStats", orderStats}, {"msg", msg}});
}

bool IapAndroid::IsNeedResotreStatic() { return Query<bool>(AndroidClass::GameActHelper(), "isNeedResotreStatic"); }

void IapAndroid::StartRestoreStatic() { Action(AndroidClass::GameActHelper(), "startRestoreStatic"); }

void IapAndroid::LoadProductInfoStatic(const std::string& skus) {
    Action(AndroidClass::PayManagerTemplate(), "loadProductInfoStatic", {{"skus", skus}});
}

std::string IapAndroid::GetProductInfoStatic(const std::string& skus) {
    return Query<std::string>(AndroidClass::PayManagerTemplate(), "getProductInfoStatic", {{"skus", skus}});
}

void IapAndroid::GetRefundProductStatic() { Action(AndroidClass::PayManagerTemplate(), "getRefundProductStatic"); }

void IapAndroid::RefundProductFinishStatic(const std::string& orderNo) {
    Action(AndroidClass::PayManagerTemplate(), "refundProductFinishStatic", {{"orderNo", orderNo}});
}

// Java's int is 32 bits wide, hence std::int32_t as the type asked for. The method sits on
// GameActHelper, unlike the operations around it.
int IapAndroid::GetZhifuCheckIntervalStatic() {
    return Query<std::int32_t>(AndroidClass::GameActHelper(), "getZhifuCheckIntervalStatic");
}

int IapAndroid::GetMarketTypeStatic() { return Query<std::int32_t>(AndroidClass::PayManagerTemplate(), "getMarketTypeStatic"); }

void IapAndroid::ManageAllSubscriptionStatic() { Action(AndroidClass::PayManagerTemplate(), "manageAllSubscriptionStatic"); }

void IapAndroid::ManageSubscriptionStatic(const std::string& sku) {
    Action(AndroidClass::PayManagerTemplate(), "manageSubscriptionStatic", {{"sku", sku}});
}

void IapAndroid::GetQryGivenGiftStatic() { Action(AndroidClass::PayManagerTemplate(), "getQryGivenGiftStatic"); }

void IapAndroid::UpSendGivenGiftResultStatic(const std::string& orderNo) {
    Action(AndroidClass::PayManagerTemplate(), "upSendGivenGiftResultStatic", {{"orderNo", orderNo}});
}

} // namespace Sdk
