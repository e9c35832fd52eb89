/*
 * Works out what a shop item costs and takes gold or diamonds for it. ValidPrice finds the config
 * row for a kind and id and turns it into a ShopPrice, or nullopt when the row cannot be sold.
 * Currency then gives the id that CanPay and Pay accept, or 0 for ways that are not paid from a
 * saved balance. Pricing reads config and changes nothing; Pay is what changes the balance.
 */
#include "game/data/save/ShopPay.h"

#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/SkinSellingPriceEnum.h"
#include "game/data/save/MVRGameDataManage.h"

namespace Proj_ylm {
namespace {

constexpr int kRewardFree = 1, kRewardVideo = 2, kRewardGold = 3;
constexpr int kStoreBought = 2, kStoreRealMoney = 1;

bool IsCurrency(int currency) { return currency == GameDefine::GoldID || currency == GameDefine::DiamondID; }

} // namespace

// The 0 for other ways is refused by Pay, provided neither currency id is 0, so videos, packs and
// real money need handling by the caller.
int ShopPrice::Currency() const {
    switch (way) {
    case PriceWay::Gold: return GameDefine::GoldID;
    case PriceWay::Diamond: return GameDefine::DiamondID;
    default: return 0;
    }
}

// ---- Payment -----------------------------------------------------------------------------------

bool ShopPay::CanPay(int currency, int amount) {
    MVRGameDataManage* game = MVRModule::GameData();
    if (!game || !IsCurrency(currency) || amount <= 0) return false;
    return (currency == GameDefine::GoldID ? game->GetGold() : game->GetDiamond()) >= amount;
}

PayResult ShopPay::Pay(int currency, int amount, GoodType reason, const std::string& source) {
    MVRGameDataManage* game = MVRModule::GameData();
    // CanPay answers false for bad input and for a low balance alike; testing the input first
    // keeps Refused apart from Short.
    if (!game || !IsCurrency(currency) || amount <= 0) return PayResult::Refused;
    if (!CanPay(currency, amount)) return PayResult::Short;
    // The setters are given a change, not a new balance: paying 30 passes -30.
    if (currency == GameDefine::GoldID) game->SetGold(-amount, reason, source);
    else game->SetDiamond(-amount, reason, source);
    return PayResult::Paid;
}

// ---- Prices ------------------------------------------------------------------------------------

std::optional<ShopPrice> ShopPay::EntryPrice(const GameFramework::BaseConfig::ListArrayInt& entry) {
    // The -1 stands for a missing kind and matches no case below.
    const int type = entry.datas.empty() ? -1 : entry.datas[0];
    const int amount = entry.datas.size() > 1 ? entry.datas[1] : 0;
    if (amount <= 0) return std::nullopt;
    switch (type) {
    case static_cast<int>(SkinSellingPriceEnum::Video): return ShopPrice{PriceWay::Video, amount};
    case static_cast<int>(SkinSellingPriceEnum::Gold): return ShopPrice{PriceWay::Gold, amount};
    case static_cast<int>(SkinSellingPriceEnum::Diamond): return ShopPrice{PriceWay::Diamond, amount};
    case static_cast<int>(SkinSellingPriceEnum::Pack): return ShopPrice{PriceWay::Pack, amount};
    default: return std::nullopt;
    }
}

std::optional<ShopPrice> ShopPay::ValidPrice(ShopGoods kind, int id) {
    ConfigMgr* config = ConfigMgr::I();
    switch (kind) {
    case ShopGoods::Exterio:
    case ShopGoods::Arms:
    case ShopGoods::Skill:
    case ShopGoods::BallEffects: {
        // The first four ShopGoods values are passed on as the skin kind, so their numbers must
        // stay equal to ChangeSkinEnum's.
        auto row = config->GetGoodsSkinConfig(static_cast<int>(kind), id);
        if (!row || row->sellingPrice.empty()) return std::nullopt;
        return EntryPrice(row->sellingPrice.back());
    }
    case ShopGoods::Reward: {
        auto& table = config->dicReward();
        auto it = table.find(id);
        return it == table.end() || !it->second ? std::nullopt : ValidPrice(*it->second);
    }
    case ShopGoods::Store: {
        auto it = config->dicStore.find(id);
        return it == config->dicStore.end() || !it->second ? std::nullopt : ValidPrice(*it->second);
    }
    }
    // Reached when `kind` holds a number outside the enumeration, which the cast in SkinGoods
    // allows.
    return std::nullopt;
}

// Ways [2] cost one video, [3, 50] cost 50 gold, and [3, 0] has no price.
std::optional<ShopPrice> ShopPay::ValidPrice(const RewardConfig& row) {
    if (row.way.empty()) return std::nullopt;
    switch (row.way.front()) {
    case kRewardFree: return ShopPrice{PriceWay::Free, 0};
    case kRewardVideo: return ShopPrice{PriceWay::Video, 1};
    case kRewardGold:
        // A gold way without an amount is taken free.
        if (row.way.size() < 2) return ShopPrice{PriceWay::Free, 0};
        if (row.way[1] <= 0) return std::nullopt;
        return ShopPrice{PriceWay::Gold, row.way[1]};
    default: return std::nullopt;
    }
}

std::optional<ShopPrice> ShopPay::ValidPrice(const StoreConfig& row) {
    if (row.storeType != kStoreBought) return std::nullopt;
    // Real-money cards return before the price and goods checks, so neither is tested for them.
    if (row.currencyType == kStoreRealMoney) return ShopPrice{PriceWay::RealMoney, 0};
    // Truncated; a price no whole number holds sells nothing.
    if (!(row.price > -1.0f && row.price < 2147483648.0f)) return std::nullopt;
    // The range test above also rejects NaN, and it must precede this cast, which is undefined for
    // values an int cannot hold. 4.99 becomes 4; 0.99 becomes 0 and is refused below.
    const int price = static_cast<int>(row.price);
    const bool namesGoods = !row.getProps.empty() && row.getProps.front().datas.size() >= 2 && row.getProps.front().datas[0] != 0;
    if (price <= 0 || !namesGoods) return std::nullopt;
    return ShopPrice{PriceWay::Diamond, price};
}

} // namespace Proj_ylm
