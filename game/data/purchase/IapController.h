#pragma once

#include "game/data/purchase/IapRewardReceiver.h"
#include "game/support/Singleton.h"
#include "sdk/iap/IapNewProcedureBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Proj_ylm {

struct StoreConfig;

/// The game's purchase procedure: starts purchases by game key or store row and hands every
/// bought or restored product to the reward receiver. Counts failed purchases of the
/// limited-pack source item and lets the limited-pack offer start. Main thread.
class IapController : public Sdk::IapNewProcedureBase, public Singleton<IapController> {
public:
    /// Set by `StoreBuyGoods` for the limited-pack source row; cleared by every purchase call
    /// and by the purchase's result.
    bool isLimitedPackSource = false;

    /// Makes the receiver, then initialises the base (both flags are passed on).
    void InitIap(bool useFrameworkLoading, bool flag) override;
    /// Buys the product of a game key.
    void BuyGoods(const std::string& GameKey);
    /// Buys a store row by its platform key; marks the limited-pack source row.
    void StoreBuyGoods(const std::shared_ptr<StoreConfig>& row);

    bool ReceiveConsumableCommodity(Sdk::CommdityChannel channel, const std::vector<std::string>& GameKeys) override;
    bool ReshNonConsumableState(const std::string& GameKey) override;
    using Sdk::IapNewProcedureBase::ReshNonConsumableState;
    void ProductBuyOver(bool success) override;
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
    void ShowUnFinishOrderTips(std::function<void(int)> answer) override;

    /// The receiver; null before `InitIap`.
    IapRewardReceiver* Receiver() const { return m_receiver.get(); }

private:
    friend class Singleton<IapController>;
    IapController() = default;

    std::unique_ptr<IapRewardReceiver> m_receiver;
    /// Product id of the order the limited-pack source flag belongs to.
    std::string m_sourceProductId;
};

} // namespace Proj_ylm
