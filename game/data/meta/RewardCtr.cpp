#include "game/data/meta/RewardCtr.h"

#include "framework/kernel/CLog.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"

namespace Proj_ylm {

namespace {

int GetInt(IntSaved id) {
    MVRLoaclDataManager* local = MVRModule::LocalData();
    return local ? local->GetIntSaved(id) : 0;
}
void SetInt(IntSaved id, int value) {
    if (MVRLoaclDataManager* local = MVRModule::LocalData()) local->SetIntSaved(id, value);
}
bool GetFlag(BoolSaved id) {
    MVRLoaclDataManager* local = MVRModule::LocalData();
    return local && local->GetBoolSaved(id);
}
void SetFlag(BoolSaved id, bool value) {
    if (MVRLoaclDataManager* local = MVRModule::LocalData()) local->SetBoolSaved(id, value);
}

void LogMissing(int p) { GameFramework::CLog::Error("CP---唯一为：" + std::to_string(p) + "的奖励表没有这个ID???"); }

} // namespace

void RewardCtr::OnInit() {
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
    if (need != 0 && MVRModule::GameData()->FinishGameNum() > need && GetInt(IntSaved::PlayerCompletLevel) < m_maxLevel)
        SetInt(IntSaved::PlayerCompletLevel, GetInt(IntSaved::PlayerCompletLevel) + 1);
}

void RewardCtr::OnPlayerKill(int kills) {
    if (g_IsUnlockKill() && GetInt(IntSaved::CurrKillRewardID) > 0)
        SetInt(IntSaved::CurrKillRewardPlan, GetInt(IntSaved::CurrKillRewardPlan) + kills);
}

RewardCtr::Row RewardCtr::FindKillRow(int jindu) const {
    for (const Row& row : m_killPlan)
        if (row->jindu == jindu) return row;
    return nullptr;
}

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
    if (next <= 0) SetFlag(BoolSaved::KillRewardComplete, true);
    else SetInt(IntSaved::CurrKillRewardID, next);
}

void RewardCtr::UpDataKillID() {
    const int p = GetInt(IntSaved::CurrKillRewardID);
    if (p <= 0) return;
    const Row row = FindKillRow(p);
    if (!row) {
        LogMissing(p);
        SetFlag(BoolSaved::KillRewardComplete, true);
        return;
    }
    if (IsHaveProp(row->rewardType, row->skin)) AdvanceKillPosition(p);
}

bool RewardCtr::OnNeedReward() {
    if (!GetFlag(BoolSaved::KillRewardComplete)) {
        const int p = GetInt(IntSaved::CurrKillRewardID);
        const int k = GetInt(IntSaved::CurrKillRewardPlan);
        if (const Row row = FindKillRow(p)) {
            if (IsHaveProp(row->rewardType, row->skin)) {
                AdvanceKillPosition(p);
            } else if (k >= row->Params) {
                // Surplus kills are not carried over to the next row.
                SetInt(IntSaved::CurrKillRewardPlan, 0);
                m_reward = row;
                AdvanceKillPosition(p);
                return true;
            }
        } else {
            LogMissing(p);
            SetFlag(BoolSaved::KillRewardComplete, true);
        }
    }
    const int c = GetInt(IntSaved::PlayerCompletLevel);
    if (c > m_maxLevel) return false;
    const int handled = GetInt(IntSaved::CurrLevelRewardPlan);
    for (const Row& row : m_levelPlan) {
        if (row->Params <= handled || row->Params > c) continue;
        SetInt(IntSaved::CurrLevelRewardPlan, row->Params);
        if (!IsHaveProp(row->rewardType, row->skin)) {
            m_reward = row;
            return true;
        }
    }
    return false;
}

RewardCtr::Row RewardCtr::m_CurrConfig() const { return FindKillRow(m_CurrKillID()); }
int RewardCtr::m_CurrKillNum() const { return GetInt(IntSaved::CurrKillRewardPlan); }
int RewardCtr::m_CurrKillID() const { return GetInt(IntSaved::CurrKillRewardID); }

bool RewardCtr::m_KillRewardIsFill() const {
    const Row row = m_CurrConfig();
    return row && m_CurrKillNum() >= row->Params;
}

} // namespace Proj_ylm
