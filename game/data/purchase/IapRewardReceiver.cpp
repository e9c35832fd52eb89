/*
 * Turns a paid game key into goods. A consumable key is looked up in the store table and then in
 * the pack table, and pays out currency; a non-consumable key either removes ads or grants the
 * demon or angel pack. The result tells the caller whether the key was delivered, and a key that
 * grants nothing gives false. Currency and pack deliveries collect their goods in `m_list`, which
 * is shared between calls and therefore emptied or replaced each time before the items-received
 * screen opens.
 */
#include "game/data/purchase/IapRewardReceiver.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/UIModule.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/PackConfig.h"
#include "game/data/config/StoreConfig.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/TipCtr.h"
#include "game/data/purchase/PackGrant.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "sdk/ads/AdsManager.h"

namespace Proj_ylm {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

namespace {

ConfigMgr* Config() { return MVRModule::Config(); }

// A missing configuration looks the same as a missing row, so callers have a single null to test.
std::shared_ptr<StoreConfig> StoreRow(const std::string& key) {
    ConfigMgr* config = Config();
    return config ? config->GetStoreConfig(key) : nullptr;
}

std::shared_ptr<PackConfig> PackRow(const std::string& key) {
    ConfigMgr* config = Config();
    return config ? config->GetPackConfig(key) : nullptr;
}

} // namespace

bool IapRewardReceiver::DealIapRewardByGameKey(const std::vector<std::string>* keys) {
    // No list means nothing to grant, which counts as delivered, just as an empty list does.
    if (!keys) return true;
    bool all = true;
    // The call stands left of `&&` so that it runs even after a failure: if the first of two keys
    // fails, the second is still delivered and the result is false.
    for (const std::string& key : *keys) all = DealConsumable(key) && all;
    return all;
}

bool IapRewardReceiver::DealIapRewardByGameKeyNot(const std::string& key) { return !key.empty() && DealNonConsumable(key); }

bool IapRewardReceiver::DealConsumable(const std::string& key) {
    if (key.empty()) return false;
    if (!DeliverConsumable(key)) return false;
    // Sent only after a successful delivery, so a key that was refused is never announced as
    // bought.
    MsgDispatcher::SendMessage(std::string(GlobalEventType::IapConsumableBuyComplete), ObjectArray{key});
    return true;
}

bool IapRewardReceiver::DeliverConsumable(const std::string& key) {
    const std::shared_ptr<StoreConfig> store = StoreRow(key);
    // The store table takes precedence: a key found there is not looked up among the packs.
    const std::shared_ptr<PackConfig> pack = store ? nullptr : PackRow(key);
    m_list.clear();
    if (store) {
        // Only the first entry is paid out, read as goods id and then count. A row without both
        // numbers is refused before any balance changes.
        if (store->getProps.empty() || store->getProps.front().datas.size() < 2) {
            CLog::Error("IAP:商店表奖励配置错误，未发放：GameKey=[" + key + "]");
            return false;
        }
        const int goodsId = store->getProps.front().datas[0];
        int count = store->getProps.front().datas[1];
        StoreData* record = MVRModule::GameData() ? MVRModule::GameData()->GetStoreData() : nullptr;
        // The first purchase of a row with `isDouble` set pays twice, so a count of 100 becomes
        // 200. The row is marked as bought in the same step. Without a store record the plain
        // count is paid.
        if (store->isDouble > 0 && record && record->IsFirstBuy(store->id)) {
            record->SetFristBuy(store->id);
            count *= 2;
        }
        AddCurrency(goodsId, count, GoodType::Shop, "pay");
        // `count` is already doubled here when the bonus applies, so the screen lists the amount
        // that was paid.
        m_list.emplace_back(YLMPropType::GoodsType, goodsId, count);
    } else if (pack) {
        for (const auto& entry : pack->rew) {
            // An entry without both an id and a count is skipped, and the rest of the pack is
            // still paid.
            if (entry.datas.size() < 2) continue;
            AddCurrency(entry.datas[0], entry.datas[1], GoodType::Gift, "GiftDiamond1");
            m_list.emplace_back(YLMPropType::GoodsType, entry.datas[0], entry.datas[1]);
        }
    } else {
        // Paid for, but nothing in the game's tables grants it: the order stays open.
        CLog::Error("IAP:商品不在商店表和礼包表中，未发放：GameKey=[" + key + "]");
        return false;
    }
    OpenGetPropUI();
    return true;
}

void IapRewardReceiver::AddCurrency(int goodsId, int count, GoodType reasonKind, const std::string& reason) {
    MVRGameDataManage* data = MVRModule::GameData();
    if (!data) return;
    int total = 0;
    if (goodsId == GameDefine::DiamondID) {
        data->SetDiamond(count, reasonKind, reason);
        // Read back after the change, because PlayGoldAnim expects the new total and subtracts the
        // amount itself to find where the counter starts.
        total = data->GetDiamond();
    } else if (goodsId == GameDefine::GoldID) {
        data->SetGold(count, reasonKind, reason);
        total = data->GetGold();
    } else {
        return;
    }
    TipCtr::I()->PlayGoldAnim(engine::Vector3{0, 0, 0}, total, count, goodsId);
}

bool IapRewardReceiver::DealNonConsumable(const std::string& key) {
    if (key.empty()) return false;
    // Any key with a store row is treated as ad removal here. A pack is considered only without
    // such a row, and only with the demon or angel id.
    const bool removesAds = StoreRow(key) != nullptr;
    const std::shared_ptr<PackConfig> pack = removesAds ? nullptr : PackRow(key);
    const bool grantsPack = pack && (pack->id == static_cast<int>(GameDefine::DevilAngeEnum::Demon) ||
                                     pack->id == static_cast<int>(GameDefine::DevilAngeEnum::Angel));
    if (!removesAds && !grantsPack) {
        CLog::Error("IAP:非消耗性商品没有可发放的内容，未发放：GameKey=[" + key + "]");
        return false;
    }
    // Sent only once the key is known to stand for something, so an unknown key raises no purchase
    // event.
    MsgDispatcher::SendMessage(std::string(GlobalEventType::IapNonConsumableBuyComplete), ObjectArray{key});
    return removesAds ? TryDeliverRemoveAds(key) : TryDeliverPack(key);
}

bool IapRewardReceiver::TryDeliverRemoveAds(const std::string& key) {
    // The row is checked here too, so a direct call with a key outside the store table does not
    // switch ads off.
    if (!StoreRow(key)) return false;
    // The flag is stored before BuyADS goes out, so listeners that read it find the purchase
    // recorded. Either manager may be absent, and the remaining steps still run.
    if (MVRLoaclDataManager* local = MVRModule::LocalData()) local->SetBoolSaved(BoolSaved::IsBuyADFree, true);
    if (Sdk::AdsManager* ads = Sdk::AdsManager::Instance()) ads->HideBanner();
    MsgDispatcher::SendMessage(std::string(GlobalEventType::BuyADS), ObjectArray{});
    CLog::Log("CP---购买了去广告");
    return true;
}

bool IapRewardReceiver::TryDeliverPack(const std::string& key) {
    m_list.clear();
    const std::shared_ptr<PackConfig> pack = PackRow(key);
    if (!pack) return false;
    const bool devilAngel = pack->id == static_cast<int>(GameDefine::DevilAngeEnum::Demon) ||
                            pack->id == static_cast<int>(GameDefine::DevilAngeEnum::Angel);
    if (!devilAngel) {
        // Only the angel and demon packs are sold once; any other pack would grant nothing.
        CLog::Error("IAP:非消耗性礼包无可发放内容，未发放：GameKey=[" + key + "] packId=[" + std::to_string(pack->id) + "]");
        return false;
    }
    // PackGrant does the granting, and the list it returns replaces `m_list` for the screen.
    m_list = PackGrant::GrantDevilAngelPack(*pack);
    OpenGetPropUI();
    return true;
}

void IapRewardReceiver::OpenGetPropUI() {
    // Without a UI module only the screen is left out; the goods are granted by then and the
    // delivery still counts.
    if (GameFramework::UIModule* ui = MVRModule::UI()) ui->Open("Proj_ylm", "GetPropUI", ObjectArray{m_list});
}

} // namespace Proj_ylm
