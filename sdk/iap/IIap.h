#pragma once

#include "sdk/iap/CommdityChannel.h"
#include "sdk/iap/PlatformOrder.h"
#include "sdk/iap/ProductData.h"
#include "sdk/iap/RefundProduct.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Sdk {

/// The in-app store of one game: the product table, orders placed with the platform through
/// the purchase manager, the cover and 30 s watch of an open order, delivery, order repair,
/// restore and refunds. Main thread.
class IIap {
public:
    virtual ~IIap() = default;

    float UpdateFixOrdersTimes = 30.0f;
    float UpdateFailedOrdersTimes = 5.0f;
    bool isPaySupported = true;
    bool isInitialised = false;
    bool useFrameworkLoading = false;
    std::string currentProductId;
    std::string currentOrderId;
    /// Product id of the order whose result reached `ProductBuyOver` last.
    std::string lastOverProductId;
    double lastFixPoll = 0;
    double lastFailedPoll = 0;
    bool isWatchingOrder = false;
    double watchStart = 0;

    // Start-up and the table
    virtual void InitIap(bool useFrameworkLoading, bool flag);
    /// Reads the product table (XML: "Products" with one element per product); false when the
    /// text is not well-formed XML.
    bool LoadProductTable(const std::string& xml);
    /// Hands the read table to the procedure; an empty text counts as no file.
    void OnProductTableLoaded(const std::string& xml);
    const ProductData* FindProductByGameKey(const std::string& GameKey) const;
    const ProductData* FindProductByProductId(const std::string& productID) const;
    const std::vector<ProductData>& Products() const { return dicProductConfigs; }

    // Orders
    void StartBuy(const std::string& productID, const std::string& productType, const std::string& ext, bool flag3);
    void AbandonOrder();
    /// The platform's order number for the oldest request still waiting for one (the platform
    /// numbers orders in the order they were asked for); an empty number drops that request.
    void OnOrderCreated(const std::string& orderId);
    void OnPlatformBuySucceeded(const std::string& orderId, const std::string& json);
    void OnPlatformBuyFailed(const std::string& orderId, const std::string& errorMsg);
    void ProcessPlatformOrders(bool isFixOrders, std::vector<PlatformOrder> orders);
    void OnRestoreOrders(const std::vector<PlatformOrder>* orders);
    void OnRefundOrders(const std::vector<RefundProduct>& refunds);
    virtual void TickOrders();
    void StartRestore();

    // Product details
    void LoadProductInfo(const std::vector<std::string>* GameKeys);
    /// sku, title, description, price, currency.
    std::array<std::string, 5> GetProductInfo(const std::string& GameKey);
    void ReportPayShow(const std::vector<std::string>* GameKeys);
    void ManageAllSubscription();
    void ManageSubscription(const std::string& GameKey);

    // Hooks
    virtual bool DeliverBoughtProduct(const std::string& /*productID*/) { return false; }
    virtual void ProductBuyOver(bool /*success*/) {}
    /// Delivers each product id; answers, per id in order, whether it was delivered.
    std::vector<bool> DeliverOrders(const std::vector<std::string>& productIDs, CommdityChannel channel);
    virtual std::vector<bool> DeliverFixOrders(const std::vector<std::string>& ids) { return DeliverOrders(ids, CommdityChannel::FixOrders); }
    virtual std::vector<bool> DeliverFailedOrders(const std::vector<std::string>& ids) { return DeliverOrders(ids, CommdityChannel::FailedOrders); }
    virtual std::vector<bool> DeliverRestoredOrders(const std::vector<std::string>& ids) { return DeliverOrders(ids, CommdityChannel::RestoreOrders); }
    virtual void ShowUnFinishOrderTips(std::function<void(int)> answer) = 0;
    virtual void ShowWaitLodingUI() = 0;
    virtual void CloseWaitLodingUI() = 0;
    virtual void InitOver();
    virtual void ReceiveRefundProduct(const std::string& /*GameKey*/, int /*count*/) {}

protected:
    void ShowOrderWait();
    void StartOrderWatch();
    void CloseOrderWait();
    virtual bool DeliverProduct(const std::string& productID, CommdityChannel channel) = 0;

    std::vector<ProductData> dicProductConfigs;
    bool m_flag = false;
    bool m_flag3 = false;
    /// Orders delivered in this run: a repeated order is confirmed again, never delivered twice.
    std::set<std::string> m_deliveredOrders;

    /// One order placed in this run: each keeps the product it was opened for.
    struct OpenOrder {
        std::string productID;
        int request = 0;  ///< number of the request; the latest one owns the cover
    };
    std::deque<OpenOrder> m_awaitingNumber;
    std::map<std::string, OpenOrder> m_openOrders;
    int m_lastRequest = 0;

    /// A paid order the game could not grant: the player is told once, and it is tried again
    /// 5 s after the first failed try, the wait doubling after each failure up to 10 minutes.
    struct RepairRetry {
        int attempts = 0;
        double nextTry = 0;
        bool toldPlayer = false;
    };
    std::map<std::string, RepairRetry> m_repairRetries;

public:
    static constexpr double kFirstRepairWait = 5.0;
    static constexpr double kLongestRepairWait = 600.0;

private:
    void PlaceOrder(const std::string& productID, const std::string& ext);
};

} // namespace Sdk
