/*
 * Carries purchase requests from the procedure to the Java side and the platform's answers back to
 * the procedure. Outgoing calls pass a mode check and run inside SdkOperation::PlatformCall; where
 * Java is not to be called, the queries fall back to false, 0 or an empty string, with the
 * pay-support query as the exception. Answers arrive as text, are parsed here and are dropped when
 * no IapProcedure is set. Restore and refund requests are counted, so that an answer nobody asked
 * for is not acted on.
 */
#include "sdk/iap/IapManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/iap/IIap.h"
#include "sdk/iap/IapAndroid.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/hub/Util.h"
#include "sdk/iap/PlatformAnswer.h"

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;

namespace {
// Not an owning pointer: the component belongs to the hub's game object. Awake sets it and
// OnDestroy clears it.
IapManager* g_instance = nullptr;
bool SdkOff() { return AppSetting::IsIgnoreSDK; }
/// Native mini-game mode with another platform's SDK: it has no purchase operations.
bool Native() { return SdkDispatch::NativeSdk() != nullptr; }
// Evaluated anew at each call, so a change of either mode takes effect with the next operation.
bool ToJava() { return !SdkOff() && !Native(); }
const char* Bool(bool v) { return v ? "True" : "False"; }
} // namespace

// Adds a component only while none is registered; a manager that woke up by other means has
// already registered itself in Awake and is returned as it is.
IapManager* IapManager::Instance() {
    if (!g_instance) {
        g_instance = ROZOVAZadezev::Instance()->GetGameObject()->AddComponent<IapManager>();
    }
    return g_instance;
}

void IapManager::Awake() { g_instance = this; }

// The comparison matters when a second manager has woken up: destroying the older one must not
// clear the pointer to the newer one.
void IapManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// Only the exact text "1" switches the flag off; with any other value it keeps its default, true.
void IapManager::Start() {
    if (AppInfoManager::GetOnlineConfigParams("iOSpay") == "1") m_activeIapProduct = false;
}

// Without a procedure nothing is ticked, so the order polls and the order watch stand still until
// one is set.
void IapManager::Update() {
    if (IapProcedure) SdkOperation::Run("IapManager.TickOrders", [this] { IapProcedure->TickOrders(); });
}

// The order of the checks decides: with the SDK ignored the answer is false even in native mode,
// and native mode answers true without asking Java. Neither of these early answers is logged.
bool IapManager::IsSupportPayStatic() {
    if (SdkOff()) return false;
    if (Native()) return true;
    const bool result = SdkOperation::PlatformCall([&] { return IapAndroid::IsSupportPayStatic(); });
    CLog::IAPLog(std::string("调用安卓isSupportPayStatic::  返回值为：[") + Bool(result) + "]");
    return result;
}

// The && keeps Java from being asked when ToJava() is false. The result is logged either way, so
// "False" in the log may also mean that Java was not asked.
bool IapManager::HasUnFinishOrderStatic(const std::string& productID) {
    const bool result = ToJava() && SdkOperation::PlatformCall([&] { return IapAndroid::HasUnFinishOrderStatic(productID); });
    CLog::IAPLog("调用代理层hasUnFinishOrderStatic:productID[" + productID + "] 结果为:[" + Bool(result) + "]");
    return result;
}

// The log line is written after the call and also when the call was skipped, so it does not prove
// that the request reached Java.
void IapManager::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::NewOrderInfoByGameStatic(productID, ext); });
    CLog::IAPLog("调用代理层newOrderInfoByGameStatic:productID[" + productID + "]ext[" + ext + "]");
}

void IapManager::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::BuySuccessCallBackFormUserStatic(orderId); });
    CLog::IAPLog("调用代理层buySuccessCallBackFormUserStatic:orderId[" + orderId + "]");
}

void IapManager::GetFailedOrdersByPlatStatic() {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::GetFailedOrdersByPlatStatic(); });
}

void IapManager::GetFixOrdersByPlatStatic() {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::GetFixOrdersByPlatStatic(); });
}

void IapManager::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg) {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::FixOrderResultByPlatStatic(orderId, orderStats, msg); });
    CLog::IAPLog("调用代理层fixOrderResultByPlatStatic:orderId[" + orderId + "]orderStats[" + orderStats + "]msg[" + msg + "]");
}

bool IapManager::IsNeedResotreStatic() {
    const bool result = ToJava() && SdkOperation::PlatformCall([&] { return IapAndroid::IsNeedResotreStatic(); });
    CLog::IAPLog(std::string("调用代理层isNeedResotreStatic: 结果为:[") + Bool(result) + "]");
    return result;
}

// Being static, this reaches the counter through g_instance and does not create a manager. The
// count goes up before the platform call, so an answer that comes in during the call already finds
// its request.
void IapManager::StartRestoreStatic() {
    if (g_instance) ++g_instance->m_restoreRequests;
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::StartRestoreStatic(); });
    CLog::IAPLog("调用代理层startRestoreStatic:");
}

void IapManager::LoadProductInfoStatic(const std::string& skus) {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::LoadProductInfoStatic(skus); });
}

std::string IapManager::GetProductInfoStatic(const std::string& skus) {
    return ToJava() ? SdkOperation::PlatformCall([&] { return IapAndroid::GetProductInfoStatic(skus); }) : std::string();
}

void IapManager::GetRefundProductStatic() {
    ++m_refundRequests;
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::GetRefundProductStatic(); });
}

void IapManager::RefundProductFinishStatic(const std::string& orderNo) {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::RefundProductFinishStatic(orderNo); });
}

// 0 is also the result when Java is not asked, so callers have to cope with it.
int IapManager::GetZhifuCheckIntervalStatic() {
    const int result = ToJava() ? SdkOperation::PlatformCall([&] { return IapAndroid::GetZhifuCheckIntervalStatic(); }) : 0;
    CLog::IAPLog("调用代理层getZhifuCheckIntervalStatic: 结果为:[" + std::to_string(result) + "]");
    return result;
}

int IapManager::GetMarketTypeStatic() {
    return ToJava() ? SdkOperation::PlatformCall([&] { return IapAndroid::GetMarketTypeStatic(); }) : 0;
}

void IapManager::ManageAllSubscriptionStatic() {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::ManageAllSubscriptionStatic(); });
}

void IapManager::ManageSubscriptionStatic(const std::string& sku) {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::ManageSubscriptionStatic(sku); });
}

void IapManager::GetQryGivenGiftStatic() {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::GetQryGivenGiftStatic(); });
}

void IapManager::UpSendGivenGiftResultStatic(const std::string& orderNo) {
    if (ToJava()) SdkOperation::PlatformCall([&] { return IapAndroid::UpSendGivenGiftResultStatic(orderNo); });
}

// A null list is turned away before the procedure is looked at; an empty list is passed on.
void IapManager::LoadProductInfo_Override(const std::vector<std::string>* GameKeys) {
    if (!GameKeys) {
        CLog::Warning("查询商品信息错误，ProductKey为null");
        return;
    }
    if (!IapProcedure) {
        CLog::Error("请先初始化内购");
        return;
    }
    IapProcedure->LoadProductInfo(GameKeys);
}

// Without a procedure the caller gets five empty strings, so indexing the result stays valid.
std::array<std::string, 5> IapManager::GetProductInfo_Override(const std::string& GameKey) {
    if (!IapProcedure) {
        CLog::Error("请先初始化内购");
        return {};
    }
    return IapProcedure->GetProductInfo(GameKey);
}

// An empty number is passed on too, because OnOrderCreated then drops the oldest waiting request.
// If requests for A and B are waiting and the answers are "" and "77", A is dropped and 77 goes to
// B; returning early here would give 77 to A.
void IapManager::startNewOrderCallback(const std::string& data) {
    const GameFramework::JsonDataPtr fields = Util::DataParse(data);
    const std::string id = Util::GetText(fields, "orderId");
    CLog::IAPLog("SDK回调startNewOrderCallback orderId[" + id + "]");
    if (id.empty()) engine::Debug::Log("订单为空");
    if (IapProcedure) IapProcedure->OnOrderCreated(id);
}

void IapManager::platSucceedCallback(const std::string& data) {
    const GameFramework::JsonDataPtr fields = Util::DataParse(data);
    // Logs the number of members, 0 when the text gave no object, and not the content.
    CLog::IAPLog("解析SDK回调信息[" + std::to_string(fields ? fields->MemberNames().size() : 0) + "]");
    const std::string id = Util::GetText(fields, "orderId");
    CLog::IAPLog("SDK回调platSucceedCallback orderId[" + id + "]");
    if (IapProcedure) IapProcedure->OnPlatformBuySucceeded(id, Util::GetText(fields, "json"));
}

void IapManager::payFailedCallback(const std::string& data) {
    const GameFramework::JsonDataPtr fields = Util::DataParse(data);
    const std::string id = Util::GetText(fields, "orderId"), msg = Util::GetText(fields, "errorMsg");
    CLog::IAPLog("SDK回调payFailedCallback orderId[" + id + "] errorMsg[" + msg + "]");
    if (IapProcedure) IapProcedure->OnPlatformBuyFailed(id, msg);
}

std::vector<PlatformOrder> IapManager::DataParesOrders(const std::string& data) { return PlatformAnswer::Orders(data); }

// Shares its path with getFixOrdersByPlatCallback; the first argument, false here and true there,
// is what tells the procedure which list it is handling.
void IapManager::getFailedOrdersByPlatCallback(const std::string& data) {
    CLog::IAPLog("SDK回调getFailedOrdersByPlatCallback[" + data + "]");
    if (IapProcedure) IapProcedure->ProcessPlatformOrders(false, DataParesOrders(data));
}

void IapManager::getFixOrdersByPlatCallback(const std::string& data) {
    CLog::IAPLog("SDK回调getFixOrdersByPlatCallback[" + data + "]");
    if (IapProcedure) IapProcedure->ProcessPlatformOrders(true, DataParesOrders(data));
}

void IapManager::startRestoreStaticCallback(const std::string& data) {
    CLog::IAPLog("IAP: 恢复购买的回调:data=[" + data + "]");
    if (m_restoreRequests == 0) {
        CLog::Warning("IAP:没有进行中的恢复购买请求，回调已忽略");
        return;
    }
    // The request is used up before the procedure is checked, so an answer that finds no procedure
    // still counts. With one request and two answers, the first lowers the count from 1 to 0 and
    // the second is ignored.
    --m_restoreRequests;
    if (!IapProcedure) return;
    const std::vector<PlatformOrder> orders = DataParesOrders(data);
    // The pointer refers to a local vector and is valid only during this call.
    IapProcedure->OnRestoreOrders(&orders);
}

void IapManager::getRefundProductCallback(const std::string& data) {
    CLog::IAPLog("IAP: 退款订单回调:data=[" + data + "]");
    OnRefunds(data, m_refundRequests > 0);
}

// Passes true for the request check, so a test list is handled even when no refund request is
// open.
void IapManager::TestGetRefundProductCallback(const std::string& data) {
    const std::string list = data.empty() ? R"([{"orderNo":"GPA.TEST-REFUND-1","count":"1","prodId":"com.test.refund"}])" : data;
    CLog::IAPLog("IAP: 测试退款订单回调:data=[" + list + "]");
    OnRefunds(list, true);
}

// Unreadable text returns before the count is touched, so the request stays open and a later
// readable answer is still accepted.
void IapManager::OnRefunds(const std::string& data, bool requested) {
    const auto refunds = PlatformAnswer::Refunds(data);
    if (!refunds) {
        engine::Debug::LogError("解析退款订单信息错误" + data);
        return;
    }
    if (!requested) {
        CLog::Warning("IAP:没有进行中的退款订单请求，回调已忽略");
        return;
    }
    // A test call can get here with the count at 0. Without the check it would fall to -1, the
    // next real request would bring it only to 0, and that request's answer would be ignored.
    if (m_refundRequests > 0) --m_refundRequests;
    if (IapProcedure) IapProcedure->OnRefundOrders(*refunds);
}

} // namespace Sdk
