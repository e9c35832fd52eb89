#include "sdk/iap/IapAndroid.h"

#include "framework/kernel/CLog.h"
#include "sdk/hub/AndroidClass.h"

namespace Sdk {

using GameFramework::CLog;

namespace {
std::string Arg(const char* name, const std::string& value) { return std::string(name) + "[" + value + "]"; }
} // namespace

bool IapAndroid::IsSupportPayStatic() { return AndroidClass::GameActHelper()->Call<bool>("isSupportPayStatic"); }

bool IapAndroid::HasUnFinishOrderStatic(const std::string& productID) {
    const bool result = AndroidClass::GameActHelper()->Call<bool>("hasUnFinishOrderStatic", productID);
    CLog::IAPLog("调用安卓hasUnFinishOrderStatic:: " + Arg("productID", productID) + " 返回值为：[" + (result ? "True" : "False") + "]");
    return result;
}

void IapAndroid::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    AndroidClass::GameActHelper()->Call<void>("newOrderInfoByGameStatic", productID, ext);
    CLog::IAPLog("调用安卓newOrderInfoByGameStatic: " + Arg("productID", productID) + Arg("ext", ext));
}

void IapAndroid::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    AndroidClass::GameActHelper()->Call<void>("buySuccessCallBackFormUserStatic", orderId);
    CLog::IAPLog("调用安卓buySuccessCallBackFormUserStatic: " + Arg("orderId", orderId));
}

void IapAndroid::GetFailedOrdersByPlatStatic() { AndroidClass::GameActHelper()->Call<void>("getFailedOrdersByPlatStatic"); }
void IapAndroid::GetFixOrdersByPlatStatic() { AndroidClass::GameActHelper()->Call<void>("getFixOrdersByPlatStatic"); }

void IapAndroid::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg) {
    AndroidClass::GameActHelper()->Call<void>("fixOrderResultByPlatStatic", orderId, orderStats, msg);
    CLog::IAPLog("调用安卓fixOrderResultByPlatStatic: " + Arg("orderId", orderId) + Arg("orderStats", orderStats) + Arg("msg", msg));
}

void IapAndroid::StartRestoreStatic() {
    AndroidClass::GameActHelper()->Call<void>("startRestoreStatic");
    CLog::IAPLog("调用安卓startRestoreStatic: ");
}

void IapAndroid::LoadProductInfoStatic(const std::string& skus) {
    AndroidClass::PayManagerTemplate()->Call<void>("loadProductInfoStatic", skus);
    CLog::IAPLog("调用安卓loadProductInfoStatic: " + Arg("skus", skus));
}

std::string IapAndroid::GetProductInfoStatic(const std::string& skus) {
    const std::string result = AndroidClass::PayManagerTemplate()->Call<std::string>("getProductInfoStatic", skus);
    CLog::IAPLog("调用安卓getProductInfoStatic:: skus[" + skus + "] 返回值为：[" + result + "]");
    return result;
}

void IapAndroid::GetRefundProductStatic() {
    AndroidClass::PayManagerTemplate()->Call<void>("getRefundProductStatic");
    CLog::IAPLog("调用安卓getRefundProductStatic: ");
}

void IapAndroid::RefundProductFinishStatic(const std::string& orderNo) {
    AndroidClass::PayManagerTemplate()->Call<void>("refundProductFinishStatic", orderNo);
    CLog::IAPLog("调用安卓refundProductFinishStatic: " + Arg("orderNo", orderNo));
}

} // namespace Sdk
