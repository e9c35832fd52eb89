/*
 * Adds a record of owned goods to the base store and uses it to filter purchases and restores.
 * ownedGoods holds the entries and ownedOrder their sequence; both have to change together, and
 * AddCommodity and RemoveCommodity then write the whole list through Util. Delivery finds the
 * table row for a product id, asks the game to grant the good and records a non-consumable one as
 * owned. With ignoreOwnedGoods set, purchases and restores go ahead whatever is owned.
 */
#include "sdk/iap/IapNewProcedureBase.h"

#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/hub/Util.h"
#include "sdk/iap/IapDefine.h"
#include "sdk/iap/IapManager.h"
#include "sdk/report/ReportManager.h"

#include <algorithm>

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;

void IapNewProcedureBase::InitIap(bool frameworkLoading, bool flag) {
    IIap::InitIap(frameworkLoading, flag);
    // Cleared first so that a repeated start does not meet its own entries and report them as
    // duplicates.
    ownedGoods.clear();
    ownedOrder.clear();
    for (const Commodity& good : Util::ReadCommodityInfo()) {
        // The first stored entry of a key wins. Skipping the repeat keeps the key out of
        // ownedOrder as well, where it would be saved twice.
        if (ownedGoods.count(good.GameKey)) {
            CLog::Warning("IAP:本地非消耗性道具存储异常，重复的商品GameKey：[" + good.GameKey + "]");
            continue;
        }
        ownedGoods.emplace(good.GameKey, good);
        ownedOrder.push_back(good.GameKey);
    }
    // Negated: ownership is checked while DesignMode is open and ignored while it is not.
    ignoreOwnedGoods = !GameFramework::SDKExtension::IsOpen(GameFramework::SDKOpenFunction::DesignMode, false);
}

void IapNewProcedureBase::InitOver() {
    IIap::InitOver();
    IapManager::Instance()->IapImp = this;
}

void IapNewProcedureBase::RequestBuyProduct(const std::string& GameKey, const std::string& ext, bool flag3, bool /*flag4*/) {
    const ProductData* row = FindProductByGameKey(GameKey);
    if (!row) {
        CLog::IAPLog("IAP:请检查商品配置表，商品配置表未包含GameKey=[" + GameKey + "]");
        return;
    }
    // Reported before the ownership check, so a click on a good already owned counts too.
    ReportManager::Instance()->NewReoirtPayClick_WebGL(row->productID);
    if (ignoreOwnedGoods || row->productType == IapDefine::Consumable || !ownedGoods.count(GameKey)) {
        StartBuy(row->productID, row->productType, ext, flag3);
        return;
    }
    SDKToolManager::ShowToast(GameFramework::GameFrameWorkLang::Get("Iap.AlreadyBuy"));
}

// Asks the platform only if something is left to restore. With A consumable, B owned and C not
// owned, A is skipped, B passes and C ends the search, so the restore starts. A table without
// restorable rows counts as all owned and shows the toast.
void IapNewProcedureBase::RequestRestoreBuy() {
    if (!ignoreOwnedGoods) {
        bool allOwned = true;
        for (const ProductData& row : dicProductConfigs) {
            if (row.productType == IapDefine::Consumable) continue;
            // In a game collection the rows of other games must not keep this game from counting
            // as fully restored.
            if (AppSetting::IsGameColletion && row.GameName != AppSetting::GetMineGameName()) continue;
            if (!ownedGoods.count(row.GameKey)) {
                allOwned = false;
                break;
            }
        }
        if (allOwned) {
            SDKToolManager::ShowToast(GameFramework::GameFrameWorkLang::Get(GameFramework::GameFrameWorkLangKey::IapRestoreSuc));
            return;
        }
    }
    StartRestore();
}

bool IapNewProcedureBase::HaveCommodity(const std::string& GameKey) const { return ownedGoods.count(GameKey) > 0; }

// On false, out is left untouched.
bool IapNewProcedureBase::TryGetCommodity(const std::string& GameKey, Commodity& out) const {
    auto it = ownedGoods.find(GameKey);
    if (it == ownedGoods.end()) return false;
    out = it->second;
    return true;
}

// Saves in the order the goods were added. at() throws if ownedOrder names a key that the map
// lacks.
void IapNewProcedureBase::SaveOwned() {
    std::vector<Commodity> goods;
    for (const std::string& key : ownedOrder) goods.push_back(ownedGoods.at(key));
    Util::SaveCommodityInfo(goods);
}

// A key already present keeps its old entry; the new state and time are not taken over and nothing
// is saved.
void IapNewProcedureBase::AddCommodity(const std::string& GameKey, const std::string& productType, int state,
                                       const std::string& dataTime) {
    if (ownedGoods.count(GameKey)) {
        CLog::Warning("IAP:非消耗性道具重复添加GameKey：[" + GameKey + "]");
        return;
    }
    ownedGoods.emplace(GameKey, Commodity{GameKey, productType, state, dataTime});
    ownedOrder.push_back(GameKey);
    SaveOwned();
}

void IapNewProcedureBase::RemoveCommodity(const std::string& GameKey) {
    if (!ownedGoods.count(GameKey)) return;
    CLog::IAPLog("移除非消耗性道具GameKey：[" + GameKey + "]");
    ownedGoods.erase(GameKey);
    std::erase(ownedOrder, GameKey);
    SaveOwned();
}

// False means the good was not granted and the order is to be kept; true comes back only after the
// hooks asked to grant it have not refused.
bool IapNewProcedureBase::DeliverProduct(const std::string& productID, CommdityChannel channel) {
    if (productID.empty()) {
        CLog::IAPLog("IAP:异常。productID为空 commdityChannel=[" + ToString(channel) + "]");
        return false;
    }
    const ProductData* found = FindProductByProductId(productID);
    if (!found) {
        CLog::IAPLog("IAP:购买失败。请检查内购配置表，productID=[" + productID + "] 未找到相应的Gameky commdityChannel=[" +
                     ToString(channel) + "]");
        return false;
    }
    // Copied because the hooks below run game code; if that reloads the table, the pointer into it
    // may no longer be valid.
    const ProductData row = *found;
    CLog::IAPLog("IAP:获得商品,productID=[" + productID + "] productData=[" + row.ToString() + "]");
    CLog::IAPLog("IAP: productType:" + row.productType + " GameKey:" + row.GameKey);
    if (row.productType == IapDefine::Consumable) {
        if (!ReceiveConsumableCommodity(channel, {row.GameKey})) {
            CLog::Error("IAP:消耗性商品未发放，订单保留：GameKey=[" + row.GameKey + "]");
            return false;
        }
    } else if (row.productType == IapDefine::NoConsumable) {
        // The good is stored as owned only once the game has granted it.
        if (!ReshNonConsumableState(row.GameKey)) {
            CLog::Error("IAP:非消耗性商品未发放，订单保留：GameKey=[" + row.GameKey + "]");
            return false;
        }
        // A repair or restore can deliver a good that is already owned: the game is asked to grant
        // it again, but no second entry is made.
        if (!ownedGoods.count(row.GameKey)) {
            CLog::IAPLog("IAP:新增非消耗性道具：" + row.GameKey);
            AddCommodity(row.GameKey, IapDefine::NoConsumable, 2, "");
        }
        // Both notices come after the good is stored, so a handler that calls HaveCommodity gets
        // true. Their results no longer affect the delivery.
        ReshNonConsumableState(row.GameKey, 1);
        ReshNonConsumableState(NonConsumableState{row.GameKey, 1, channel});
    }
    return true;
}

} // namespace Sdk
