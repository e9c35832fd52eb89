#pragma once

#include <string>

namespace Sdk {

/// Calls of the purchase operations on the app's Java side, each logged under the IAP tag
/// (the two order-list requests are not logged, so the polls leave no trace).
class IapAndroid {
public:
    static bool IsSupportPayStatic();
    static bool HasUnFinishOrderStatic(const std::string& productID);
    static void NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext);
    static void BuySuccessCallBackFormUserStatic(const std::string& orderId);
    static void GetFailedOrdersByPlatStatic();
    static void GetFixOrdersByPlatStatic();
    static void FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg);
    static bool IsNeedResotreStatic();
    static void StartRestoreStatic();
    static void LoadProductInfoStatic(const std::string& skus);
    static std::string GetProductInfoStatic(const std::string& skus);
    static void GetRefundProductStatic();
    static void RefundProductFinishStatic(const std::string& orderNo);
    static int GetZhifuCheckIntervalStatic();
    static int GetMarketTypeStatic();
    static void ManageAllSubscriptionStatic();
    static void ManageSubscriptionStatic(const std::string& sku);
    static void GetQryGivenGiftStatic();
    static void UpSendGivenGiftResultStatic(const std::string& orderNo);
};

} // namespace Sdk
