/*
 * Starts purchases and passes paid goods to the reward receiver. StoreBuyGoods marks an order for
 * the limited-pack source row with a flag and a product id, and ProductBuyOver uses that mark to
 * decide whether a failure counts. Until InitIap has made the receiver, goods to be granted are
 * answered with false.
 */
#include "game/data/purchase/IapController.h"

#include "framework/kernel/Any.h"
#include "framework/kernel/CLog.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/StoreConfig.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/save/MVRGameDataManage.h"

namespace Proj_ylm {

using GameFramework::CLog;

void IapController::InitIap(bool useFrameworkLoading, bool flag) {
    // Made before the base starts, so goods that the base hands over during its start-up find a
    // receiver.
    m_receiver = std::make_unique<IapRewardReceiver>();
    Sdk::IapNewProcedureBase::InitIap(useFrameworkLoading, flag);
}

void IapController::BuyGoods(const std::string& GameKey) {
    isLimitedPackSource = false;
    m_sourceProductId.clear();
    RequestBuyProduct(GameKey, "", true, false);
}

void IapController::StoreBuyGoods(const std::shared_ptr<StoreConfig>& row) {
    isLimitedPackSource = false;
    m_sourceProductId.clear();
    if (!row) {
        CLog::Error("传入的商店配置信息为空！");
        return;
    }
    if (row->type == 3 && row->storeType == 2) {
        isLimitedPackSource = true;
        if (!LimitedPackCtr::I()->IsAllowOpen())
            if (MVRGameDataManage* data = MVRModule::GameData()) data->LimitedPackID(row->timeLimitID);
    }
    RequestBuyProduct(ConfigMgr::GetStoreGameKey(row), "", true, false);
    if (!isLimitedPackSource) return;
    // The flag belongs to the order this call placed; when none was placed it ends here, so a
    // later result of a purchase started elsewhere is not counted against the source item.
    const Sdk::ProductData* product = FindProductByGameKey(ConfigMgr::GetStoreGameKey(row));
    // The order counts as placed when the base's current product is the one belonging to this row.
    if (product && currentProductId == product->productID) m_sourceProductId = product->productID;
    else isLimitedPackSource = false;
}

bool IapController::ReceiveConsumableCommodity(Sdk::CommdityChannel channel, const std::vector<std::string>& GameKeys) {
    // Restored orders are reported as handled without granting anything, so consumables are not
    // paid out a second time.
    if (channel == Sdk::CommdityChannel::RestoreOrders) return true;
    return m_receiver && m_receiver->DealIapRewardByGameKey(&GameKeys);
}

bool IapController::ReshNonConsumableState(const std::string& GameKey) {
    if (GameKey.empty()) return false;
    return m_receiver && m_receiver->DealNonConsumable(GameKey);
}

void IapController::ProductBuyOver(bool success) {
    Sdk::IapNewProcedureBase::ProductBuyOver(success);
    CLog::Log("玩家支付," + GameFramework::ToText(success));
    // Only the result of the order placed for the source row counts.
    const bool sourceOrder = isLimitedPackSource && lastOverProductId == m_sourceProductId;
    // The mark is already copied into `sourceOrder` and is dropped whether the order succeeded or
    // not. Clearing it before the offer call below means that a purchase begun from there keeps
    // its own mark.
    isLimitedPackSource = false;
    m_sourceProductId.clear();
    if (sourceOrder && !success) {
        // Reached only by a failed source order; a success or the result of another product leaves
        // the count alone.
        ++GameCtrl::I()->TempData->IapFailNumber;
        LimitedPackCtr::I()->AllowOpenLimitedUI();
    }
}

void IapController::ShowUnFinishOrderTips(std::function<void(int)> /*answer*/) { CLog::Log("玩家打开弹窗"); }

} // namespace Proj_ylm
