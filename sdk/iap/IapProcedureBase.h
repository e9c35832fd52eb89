#pragma once

#include "sdk/iap/IIap.h"

#include <string>
#include <vector>

namespace Sdk {

/// The older purchase procedure: no owned-goods list; every delivery goes to its own hooks.
class IapProcedureBase : public IIap {
public:
    /// Buys `productID` as a subscription ("2") when `flag` is set, else as a consumable ("1");
    /// no table lookup, no click report, no owned check.
    void RequestBuyProduct(const std::string& productID, bool flag, const std::string& ext, bool flag3, bool flag4);
    void RequestRestore() { StartRestore(); }
    bool CheckProductId(const std::string& GameKey, const std::string& productID) const;
    virtual std::string GetCurrProductId(const std::string& GameKey) const;

    bool DeliverBoughtProduct(const std::string& productID) override;
    std::vector<bool> DeliverFixOrders(const std::vector<std::string>& ids) override;
    std::vector<bool> DeliverFailedOrders(const std::vector<std::string>& ids) override;
    std::vector<bool> DeliverRestoredOrders(const std::vector<std::string>& ids) override;

    virtual void SendProduct(const std::string& productID) = 0;
    virtual void SendRestoreOrdersProduct(const std::vector<std::string>& productIDs) = 0;
    virtual void SendFixOrdersProduct(const std::vector<std::string>& productIDs) = 0;
    virtual void SendFailedOrdersProduct(const std::vector<std::string>& productIDs) = 0;

protected:
    /// Every delivery of this variant is its hooks' affair and counts as done.
    bool DeliverProduct(const std::string& productID, CommdityChannel channel) override;
};

} // namespace Sdk
