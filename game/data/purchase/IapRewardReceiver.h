#pragma once

#include "game/data/purchase/GetPropUIData.h"
#include "game/data/save/GoodType.h"

#include <memory>
#include <string>
#include <vector>

namespace Proj_ylm {

struct PackConfig;

/// Delivers bought and restored products by game key: currency (first purchase doubled where
/// the store row says so), currency packs, the angel and demon skin packs and remove-ads.
/// Each delivery answers whether anything was granted; a key in none of the game's tables
/// grants nothing, opens no screen and answers false, so its order stays open for repair.
class IapRewardReceiver {
public:
    void Init() {}
    void OnDispose() {}

    /// `DealConsumable` for each key (none for a null array); true when every key was granted.
    bool DealIapRewardByGameKey(const std::vector<std::string>* keys);
    /// `DealNonConsumable` for a non-empty key.
    bool DealIapRewardByGameKeyNot(const std::string& key);
    /// Grants a consumable, then sends "IapConsumableBuyComplete" with the key.
    bool DealConsumable(const std::string& key);
    /// Sends "IapNonConsumableBuyComplete" with the key, then grants remove-ads or a skin pack.
    bool DealNonConsumable(const std::string& key);

    /// The list of the last delivery, as handed to the items-received screen.
    const std::vector<GetPropUIData>& LastRewards() const { return m_list; }

private:
    bool DeliverConsumable(const std::string& key);
    bool TryDeliverRemoveAds(const std::string& key);
    bool TryDeliverPack(const std::string& key);
    void AddCurrency(int goodsId, int count, GoodType reasonKind, const std::string& reason);
    void OpenGetPropUI();

    std::vector<GetPropUIData> m_list;
};

} // namespace Proj_ylm
