#pragma once

#include "framework/kernel/IControl.h"
#include "game/data/config/RewardConfig.h"

#include <memory>
#include <vector>

namespace Proj_ylm {

/// The kill plan and the level plan over the reward table: driven once per match by the result
/// screen, and holding the one reward that came due, if any, for the after-match chain.
class RewardCtr : public GameFramework::ControlBase<RewardCtr> {
public:
    using Row = std::shared_ptr<RewardConfig>;

    /// Splits the reward table into the two plans, in table order.
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override {}

    /// Whether the player owns the skin (`rewardType` 2 weapon, 3 ball, else role).
    bool IsHaveProp(int rewardType, int skin) const;
    /// The kill plan counts: `onLineKillReward` is set and reached by the finished matches.
    bool g_IsUnlockKill() const;
    /// Clears the pending reward and advances the level-plan count.
    void OnPlayerLevelComplete();
    /// Adds the match's kills to the kill plan.
    void OnPlayerKill(int kills);
    /// Moves the kill-plan position past rows the player owns.
    void UpDataKillID();
    /// Evaluates both plans; true when a reward came due (kept as the pending reward).
    bool OnNeedReward();

    Row GetRrewardConfig() const { return m_reward; }
    /// The kill-plan row at the current position, or none.
    Row m_CurrConfig() const;
    int m_CurrKillNum() const;
    int m_CurrKillID() const;
    /// The gathered kills reach the current row's need (false without a current row).
    bool m_KillRewardIsFill() const;

    const std::vector<Row>& KillPlan() const { return m_killPlan; }
    const std::vector<Row>& LevelPlan() const { return m_levelPlan; }
    int MaxLevelParams() const { return m_maxLevel; }

private:
    Row FindKillRow(int jindu) const;
    /// The `jindu` of the first unowned kill row after position `p`; -1 for none.
    int NextUnownedKillRow(int p) const;
    void AdvanceKillPosition(int p);

    std::vector<Row> m_killPlan;
    std::vector<Row> m_levelPlan;
    int m_maxLevel = 0;
    Row m_reward;
};

} // namespace Proj_ylm
