#pragma once

#include "sdk/hub/Commodity.h"
#include "sdk/iap/IIap.h"
#include "sdk/iap/NonConsumableState.h"

#include <map>
#include <string>
#include <vector>

namespace Sdk {

/// The purchase procedure the game derives from: keeps the owned non-consumables and turns
/// deliveries into the game's hooks.
class IapNewProcedureBase : public IIap {
public:
    std::map<std::string, Commodity> ownedGoods;
    std::vector<std::string> ownedOrder;
    bool ignoreOwnedGoods = false;

    void InitIap(bool useFrameworkLoading, bool flag) override;
    void InitOver() override;
    void RequestBuyProduct(const std::string& GameKey, const std::string& ext, bool flag3, bool flag4);
    void RequestRestoreBuy();
    bool HaveCommodity(const std::string& GameKey) const;
    bool TryGetCommodity(const std::string& GameKey, Commodity& out) const;
    void AddCommodity(const std::string& GameKey, const std::string& productType, int state, const std::string& dataTime);
    void RemoveCommodity(const std::string& GameKey);

    bool DeliverBoughtProduct(const std::string& productID) override { return DeliverProduct(productID, CommdityChannel::Buy); }
    void ReceiveRefundProduct(const std::string& GameKey, int /*count*/) override { RemoveCommodity(GameKey); }

    /// Grants consumables; answers whether the goods were granted (a restore grants nothing
    /// and answers true).
    virtual bool ReceiveConsumableCommodity(CommdityChannel channel, const std::vector<std::string>& GameKeys) = 0;
    /// Grants a non-consumable; answers whether it was granted.
    virtual bool ReshNonConsumableState(const std::string& GameKey) = 0;
    virtual void ReshNonConsumableState(const std::string& /*GameKey*/, int /*state*/) {}
    virtual void ReshNonConsumableState(const NonConsumableState& /*state*/) {}

protected:
    bool DeliverProduct(const std::string& productID, CommdityChannel channel) override;

private:
    void SaveOwned();
};

} // namespace Sdk
