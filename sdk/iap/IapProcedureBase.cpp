/*
 * Turns each delivery into a call of one of the subclass's send hooks and reports it as done
 * whatever the hook did, since the hooks return nothing. Buying hands the caller's product id
 * straight to StartBuy, while the two GameKey lookups read the product table and fall back to
 * false or an empty text.
 */
#include "sdk/iap/IapProcedureBase.h"

#include "framework/kernel/CLog.h"

namespace Sdk {

using GameFramework::CLog;

void IapProcedureBase::RequestBuyProduct(const std::string& productID, bool flag, const std::string& ext, bool flag3, bool /*flag4*/) {
    StartBuy(productID, flag ? "2" : "1", ext, flag3);
}

bool IapProcedureBase::CheckProductId(const std::string& GameKey, const std::string& productID) const {
    // An empty table is answered quietly; a key missing from a filled table is logged as well.
    if (Products().empty()) return false;
    const ProductData* row = FindProductByGameKey(GameKey);
    if (!row) {
        CLog::IAPLog("CheckProductId错误,未找到GameKey[" + GameKey + "]");
        return false;
    }
    return row->productID == productID;
}

std::string IapProcedureBase::GetCurrProductId(const std::string& GameKey) const {
    if (Products().empty()) return {};
    const ProductData* row = FindProductByGameKey(GameKey);
    if (!row) {
        CLog::IAPLog("GetCurrProductId错误,未找到GameKey[" + GameKey + "]");
        return {};
    }
    return row->productID;
}

bool IapProcedureBase::DeliverBoughtProduct(const std::string& productID) {
    SendProduct(productID);
    return true;
}

std::vector<bool> IapProcedureBase::DeliverFixOrders(const std::vector<std::string>& ids) {
    SendFixOrdersProduct(ids);
    // One true per id: three ids give three trues, an empty list gives an empty answer.
    return std::vector<bool>(ids.size(), true);
}

std::vector<bool> IapProcedureBase::DeliverFailedOrders(const std::vector<std::string>& ids) {
    SendFailedOrdersProduct(ids);
    return std::vector<bool>(ids.size(), true);
}

std::vector<bool> IapProcedureBase::DeliverRestoredOrders(const std::vector<std::string>& ids) {
    SendRestoreOrdersProduct(ids);
    return std::vector<bool>(ids.size(), true);
}

bool IapProcedureBase::DeliverProduct(const std::string& productID, CommdityChannel /*channel*/) {
    SendProduct(productID);
    return true;
}

} // namespace Sdk
