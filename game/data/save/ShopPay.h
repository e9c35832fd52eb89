#pragma once

#include "framework/data/BaseConfig.h"
#include "game/data/meta/ChangeSkinEnum.h"
#include "game/data/save/GoodType.h"

#include <optional>
#include <string>

namespace Proj_ylm {

struct RewardConfig;
struct StoreConfig;

/// What the shops sell at a price: the four kinds of skin of the skin shop (by their
/// ChangeSkinEnum value), the skin of a reward row, and a store card.
enum class ShopGoods : int { Exterio = 1, Arms = 2, Skill = 3, BallEffects = 4, Reward = 5, Store = 6 };

/// How a price is paid.
enum class PriceWay : int { Free, Video, Gold, Diamond, Pack, RealMoney };

/// A price the shop's rules accept.
struct ShopPrice {
    PriceWay way = PriceWay::Free;
    /// Gold, diamonds or rewarded videos to pay; the mark of a pack price; 0 when free or
    /// paid in real money.
    int amount = 0;

    /// GameDefine::GoldID or DiamondID when paid in one of them, else 0.
    int Currency() const;
    bool operator==(const ShopPrice&) const = default;
};

/// The answer of Pay.
enum class PayResult : int {
    Paid,     ///< the amount was taken
    Short,    ///< the balance is below the amount; nothing changed
    Refused,  ///< an unknown currency, or an amount not above 0; nothing changed
};

/// The shops' rules of price and payment, below the screens that show them: the valid price
/// of what is sold, and paying it from the saved gold or diamonds (MVRGameDataManage, reached
/// as MVRModule::GameData()). Main thread.
class ShopPay {
public:
    // Payment
    /// Whether the balance of `currency` (GameDefine::GoldID or DiamondID) covers `amount`;
    /// false for any other currency and for an amount not above 0.
    static bool CanPay(int currency, int amount);
    /// Takes `amount` of `currency` when the balance covers it, with the reason and source
    /// text of the currency's report (MVRGameDataManage::SetGold or SetDiamond).
    static PayResult Pay(int currency, int amount, GoodType reason, const std::string& source);

    // Prices
    /// The price a purchase of `id` of `kind` charges; none when no row names it or its price
    /// breaks the rules. Skins: the last entry of the skin price row (GoodsSkinConfig), as the
    /// shop clears the amounts before each entry it reads. A reward row's skin: by its first
    /// way, 1 free, 2 one video, 3 gold (the amount after it; none given: free; 0 or less:
    /// none). A store card: sold only when its `storeType` is 2, in real money (`currencyType`
    /// 1) or in diamonds (the price truncated, above 0, for goods that name an id).
    static std::optional<ShopPrice> ValidPrice(ShopGoods kind, int id);
    /// The price of a reward row's skin, and of a store card, by the rules above.
    static std::optional<ShopPrice> ValidPrice(const RewardConfig& row);
    static std::optional<ShopPrice> ValidPrice(const StoreConfig& row);
    /// One entry [kind, amount] of a skin price row: a positive amount of a known kind (0
    /// videos, 1 gold, 2 diamonds, 3 pack), else none.
    static std::optional<ShopPrice> EntryPrice(const GameFramework::BaseConfig::ListArrayInt& entry);
    /// The goods of a skin kind of the skin shop.
    static ShopGoods SkinGoods(ChangeSkinEnum kind) { return static_cast<ShopGoods>(static_cast<int>(kind)); }
};

} // namespace Proj_ylm
