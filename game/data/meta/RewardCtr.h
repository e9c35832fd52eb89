#pragma once

#include "framework/kernel/IControl.h"
#include "game/data/meta/ChangeSkinCtr.h"

namespace Proj_ylm {

struct RewardConfig;

/// Meta controller of the match rewards (shown by the game-over screen).
class RewardCtr : public GameFramework::ControlBase<RewardCtr> {
public:
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}
    /// Whether the player owns the skin of that reward kind.
    bool IsHaveProp(int rewardType, int skin) const { return ChangeSkinCtr::I()->IsHava(rewardType == 3 ? ShopItemType::BallEffects : rewardType == 2 ? ShopItemType::Arms : ShopItemType::Exterio, skin); }
    bool g_IsUnlockKill() const { return false; }
    void OnPlayerLevelComplete() {}
    void OnPlayerKill(int kills) { (void)kills; }
    void UpDataKillID() {}
    bool OnNeedReward() { return false; }
    /// The pending reward, or null.
    const RewardConfig* GetRrewardConfig() const { return nullptr; }
    /// The current kill-plan row, or null.
    const RewardConfig* m_CurrConfig() const { return nullptr; }
    int m_CurrKillNum() const { return 0; }
};

} // namespace Proj_ylm
