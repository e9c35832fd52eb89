/*
 * Runs two reward plans over the reward table, one paced by kills and one by completed levels.
 * Progress lives in saved integers and a saved flag, while the due reward is held only in
 * `m_reward`. OnPlayerLevelComplete clears that reward and OnNeedReward may set it, so the
 * clearing call has to come first. OnNeedReward tries the kill plan before the level plan and
 * returns at the first reward due, leaving the other plan for a later call.
 */
#include "game/data/meta/RewardCtr.h"

#include "framework/kernel/CLog.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/save/MVRGameDataManage.h"

namespace Proj_ylm {

namespace {

void LogMissing(int p) { GameFramework::CLog::Error("CP---唯一为：" + std::to_string(p) + "的奖励表没有这个ID???"); }

} // namespace

void RewardCtr::OnInit() {
    // Everything is emptied before the table is read, so a repeated call does not duplicate rows.
    m_killPlan.clear();
    m_levelPlan.clear();
    m_maxLevel = 0;
    m_reward.reset();
    for (const auto& [id, row] : ConfigMgr::I()->dicReward()) {
        if (!row) continue;
        if (row->type == 1) {
            m_killPlan.push_back(row);
        } else {
            m_levelPlan.push_back(row);
            m_maxLevel = std::max(m_maxLevel, row->Params);
        }
    }
}

bool RewardCtr::IsHaveProp(int rewardType, int skin) const {
    const ChangeSkinEnum kind = rewardType == 3 ? ChangeSkinEnum::BallEffects
                                : rewardType == 2 ? ChangeSkinEnum::Arms
                                                  : ChangeSkinEnum::Exterio;
    return ChangeSkinCtr::I()->GetPlayerHavaItem(kind)->IsHava(skin);
}

bool RewardCtr::g_IsUnlockKill() const {
    const int need = OnlineDataConfig::I()->onLineKillReward;
    return need != 0 && MVRModule::GameData()->FinishGameNum() >= need;
}

void RewardCtr::OnPlayerLevelComplete() {
    m_reward.reset();
    const int need = OnlineDataConfig::I()->onLineLevelReward;
    // The match count must exceed `need`: with a need of 3, a count of 3 adds nothing and 4 adds
    // one level. The saved level stops growing at the highest need in the level plan.
    if (need != 0 && MVRModule::GameData()->FinishGameNum() > need && MVRModule::SavedInt(IntSaved::PlayerCompletLevel) < m_maxLevel)
        MVRModule::SaveInt(IntSaved::PlayerCompletLevel, MVRModule::SavedInt(IntSaved::PlayerCompletLevel) + 1);
}

void RewardCtr::OnPlayerKill(int kills) {
    if (g_IsUnlockKill() && MVRModule::SavedInt(IntSaved::CurrKillRewardID) > 0)
        MVRModule::SaveInt(IntSaved::CurrKillRewardPlan, MVRModule::SavedInt(IntSaved::CurrKillRewardPlan) + kills);
}

RewardCtr::Row RewardCtr::FindKillRow(int jindu) const {
    for (const Row& row : m_killPlan)
        if (row->jindu == jindu) return row;
    return nullptr;
}

// "After" means table order, not a larger `jindu`. With rows 1, 2, 3 and the skin of row 2 owned,
// p = 1 gives 3. A `p` that matches no row never sets `passed` and gives -1.
int RewardCtr::NextUnownedKillRow(int p) const {
    bool passed = false;
    for (const Row& row : m_killPlan) {
        if (passed && !IsHaveProp(row->rewardType, row->skin)) return row->jindu;
        if (row->jindu == p) passed = true;
    }
    return -1;
}

void RewardCtr::AdvanceKillPosition(int p) {
    const int next = NextUnownedKillRow(p);
    // Running out of rows sets the completion flag and leaves the saved position where it was.
    if (next <= 0) MVRModule::SaveFlag(BoolSaved::KillRewardComplete, true);
    else MVRModule::SaveInt(IntSaved::CurrKillRewardID, next);
}

void RewardCtr::UpDataKillID() {
    const int p = MVRModule::SavedInt(IntSaved::CurrKillRewardID);
    if (p <= 0) return;
    const Row row = FindKillRow(p);
    if (!row) {
        LogMissing(p);
        MVRModule::SaveFlag(BoolSaved::KillRewardComplete, true);
        return;
    }
    // One advance is enough, since the search for the next row already skips owned ones.
    if (IsHaveProp(row->rewardType, row->skin)) AdvanceKillPosition(p);
}

bool RewardCtr::OnNeedReward() {
    if (!MVRModule::SavedFlag(BoolSaved::KillRewardComplete)) {
        const int p = MVRModule::SavedInt(IntSaved::CurrKillRewardID);
        const int k = MVRModule::SavedInt(IntSaved::CurrKillRewardPlan);
        if (const Row row = FindKillRow(p)) {
            // An owned row is passed without a reward. The gathered kills are kept, and the next
            // row is first measured against them on a later call.
            if (IsHaveProp(row->rewardType, row->skin)) {
                AdvanceKillPosition(p);
            } else if (k >= row->Params) {
                // Surplus kills are not carried over to the next row.
                MVRModule::SaveInt(IntSaved::CurrKillRewardPlan, 0);
                // The row is held here because m_CurrConfig follows the saved position, which
                // moves on in the next step.
                m_reward = row;
                AdvanceKillPosition(p);
                return true;
            }
        } else {
            LogMissing(p);
            MVRModule::SaveFlag(BoolSaved::KillRewardComplete, true);
        }
    }
    const int c = MVRModule::SavedInt(IntSaved::PlayerCompletLevel);
    if (c > m_maxLevel) return false;
    const int handled = MVRModule::SavedInt(IntSaved::CurrLevelRewardPlan);
    for (const Row& row : m_levelPlan) {
        // `handled` is the need of the last row dealt with. With needs 2, 5 and 8, `handled` 2 and
        // `c` 5, only the row needing 5 gets through.
        if (row->Params <= handled || row->Params > c) continue;
        // Saved before ownership is tested, so a row whose skin is owned is also marked as dealt
        // with and the loop moves on.
        MVRModule::SaveInt(IntSaved::CurrLevelRewardPlan, row->Params);
        if (!IsHaveProp(row->rewardType, row->skin)) {
            m_reward = row;
            return true;
        }
    }
    return false;
}

RewardCtr::Row RewardCtr::m_CurrConfig() const { return FindKillRow(m_CurrKillID()); }
int RewardCtr::m_CurrKillNum() const { return MVRModule::SavedInt(IntSaved::CurrKillRewardPlan); }
int RewardCtr::m_CurrKillID() const { return MVRModule::SavedInt(IntSaved::CurrKillRewardID); }

bool RewardCtr::m_KillRewardIsFill() const {
    const Row row = m_CurrConfig();
    return row && m_CurrKillNum() >= row->Params;
}

} // namespace Proj_ylm
