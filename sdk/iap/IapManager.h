#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/iap/PlatformOrder.h"

#include <array>
#include <string>
#include <vector>

namespace Sdk {

class IIap;
class IapNewProcedureBase;

/// The purchase side of the SDK layer: the procedure's only road to the platform, the receiver
/// of the platform's purchase answers, and the frame tick of the procedure. A component of
/// the hub object.
class IapManager : public engine::Behaviour {
    ENGINE_TYPE("Sdk.IapManager")

public:
    /// The manager; added to the hub object when it does not exist yet.
    static IapManager* Instance();

    IIap* IapProcedure = nullptr;
    IapNewProcedureBase* IapImp = nullptr;
    bool ActiveIapProduct() const { return m_activeIapProduct; }
    void CloseIapProcedure() { IapProcedure = nullptr; }

    // Platform operations
    static bool IsSupportPayStatic();
    bool HasUnFinishOrderStatic(const std::string& productID);
    void NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext);
    void BuySuccessCallBackFormUserStatic(const std::string& orderId);
    void GetFailedOrdersByPlatStatic();
    void GetFixOrdersByPlatStatic();
    void FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg);
    static bool IsNeedResotreStatic();
    static void StartRestoreStatic();
    void LoadProductInfoStatic(const std::string& skus);
    std::string GetProductInfoStatic(const std::string& skus);
    void GetRefundProductStatic();
    void RefundProductFinishStatic(const std::string& orderNo);
    int GetZhifuCheckIntervalStatic();
    int GetMarketTypeStatic();
    void ManageAllSubscriptionStatic();
    void ManageSubscriptionStatic(const std::string& sku);
    void GetQryGivenGiftStatic();
    void UpSendGivenGiftResultStatic(const std::string& orderNo);
    int GetMarketType_Override() { return GetMarketTypeStatic(); }

    // For the game's buttons
    void LoadProductInfo_Override(const std::vector<std::string>* GameKeys);
    std::array<std::string, 5> GetProductInfo_Override(const std::string& GameKey);

    // Platform answers
    void startNewOrderCallback(const std::string& data);
    void platSucceedCallback(const std::string& data);
    void payFailedCallback(const std::string& data);
    void getFailedOrdersByPlatCallback(const std::string& data);
    void getFixOrdersByPlatCallback(const std::string& data);
    void startRestoreStaticCallback(const std::string& data);
    void getRefundProductCallback(const std::string& data);
    /// Test entry: an empty text stands for a built-in list of one refund.
    void TestGetRefundProductCallback(const std::string& data);

    /// The orders of an order-list answer.
    static std::vector<PlatformOrder> DataParesOrders(const std::string& data);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRefunds(const std::string& data, bool requested);

    bool m_activeIapProduct = true;
    /// Restore and refund requests not yet answered: an answer for none is not acted on.
    int m_restoreRequests = 0;
    int m_refundRequests = 0;
};

} // namespace Sdk
