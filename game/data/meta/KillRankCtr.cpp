/*
 * Runs a kill contest between the player and up to four drawn rivals, with the standings kept in
 * the game data. IsNeedOpen starts a contest when the finished-game count allows it. Player kills
 * and rival growth take the same path afterwards: change the numbers, sort, then send the change
 * notice, which may also end the contest and open its screens. Rivals grow by a loop timer while
 * the game runs and by CatchUp at start and on resume; both move m_accountedUntil, so the same
 * time is not counted twice.
 */
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/MetaScreens.h"

#include "framework/data/RandomHelper.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/support/TimeUtils.h"
#include "sdk/hub/AppInfoManager.h"

#include <algorithm>
#include <memory>

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

namespace {

constexpr std::int64_t kStepMs = static_cast<std::int64_t>(KillRankCtr::RefreshSeconds) * 1000;

bool IsScreenOpen(const char* name) { return MetaScreens::IsOpen(name); }
void OpenScreen(const char* name) { MetaScreens::Open(name); }

} // namespace

KillRankData* KillRankCtr::Data() const {
    MVRGameDataManage* game = MVRModule::GameData();
    // Created on first use, so callers get a record even when the save held none. The game data
    // shares ownership; the raw pointer is for immediate use.
    if (!game->KillRankData) game->KillRankData = std::make_shared<KillRankData>();
    return game->KillRankData.get();
}

KillRankInfo* KillRankCtr::playerInfo() const { return Data()->GetInfo(0); }

int KillRankCtr::KillMax() const { return OnlineDataConfig::I()->killRankKillMax; }

void KillRankCtr::Init() {
    allowAotoOpenUI = true;
    m_refreshTimer = -1;
    m_accountedUntil = 0;
    KillRankData* data = Data();
    // With no end level recorded, no contest has ended before, and IsNeedOpen skips the cooldown.
    m_firstContest = data->ActivityEndLv <= 0;
    m_isOpen = data->IsActivityOpen == 1;
    if (Sdk::AppInfoManager* info = Sdk::AppInfoManager::Instance())
        info->GetOnlineOsCountryCode_Override([](const std::string& code) {
            // A country code without a row leaves nationID unchanged.
            if (auto row = ConfigMgr::I()->GetRankAiInfoConfig(code)) KillRankCtr::I()->nationID = row->aiNation;
        });
    // Comes before the timer is started because the added growth can end the contest, which is why
    // m_isOpen is tested again afterwards.
    CatchUp();
    // The growth timer does not survive a restart: a contest still running gets it again.
    if (m_isOpen) StartRefreshTimer();
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, EventHandler::From(this, &KillRankCtr::OnGamePause));
    // The flag set when a contest ended is saved data, so a reward still waiting brings the end
    // screen back at the next start.
    if (data->IsNeedGetRew == 1 && !IsScreenOpen(EndScreen)) OpenScreen(EndScreen);
}

void KillRankCtr::Dispose() {
    StopRefreshTimer();
    MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, EventHandler::From(this, &KillRankCtr::OnGamePause));
}

void KillRankCtr::OnGamePause(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    const bool* lost = (*args)[0].As<bool>();
    // The first argument has to be a bool; false means the game has resumed, and true needs no
    // work here.
    if (lost && !*lost) CatchUp();
}

void KillRankCtr::CatchUp() {
    if (!m_isOpen) return;
    const std::int64_t now = MVR::TimeUtils::GetUTCTimeZone();
    // Time the growth timer already covered in this run is not counted twice.
    const std::int64_t from = std::max(MVRModule::GameData()->OfflineTime(), m_accountedUntil);
    const std::int64_t elapsed = now - from;
    if (elapsed < kStepMs) return;
    const std::int64_t steps = elapsed / kStepMs;
    // Advances by whole steps only. If a step were 60 s, 150 s away would give 2 steps and move
    // the mark by 120 s, leaving 30 s to count towards the next call.
    m_accountedUntil = from + steps * kStepMs;
    for (std::int64_t i = 0; i < steps; ++i) RefreshAiInfo(0);
}

void KillRankCtr::StartRefreshTimer() {
    // Stopping first keeps one timer at a time; a second would double the rivals' growth.
    StopRefreshTimer();
    GameFramework::TimeModule* time = MVRModule::Time();
    if (!time) return;
    m_refreshTimer = time->AddLoopTimer(RefreshSeconds, [](int) {
        KillRankCtr* self = KillRankCtr::I();
        // The mark moves with each tick, so a later resume counts only the time since the last
        // one.
        self->m_accountedUntil = MVR::TimeUtils::GetUTCTimeZone();
        self->RefreshAiInfo(0);
    }, true, true);
}

void KillRankCtr::StopRefreshTimer() {
    if (m_refreshTimer > 0)
        if (GameFramework::TimeModule* time = MVRModule::Time()) time->RemoveLoopTimer(m_refreshTimer);
    m_refreshTimer = -1;
}

bool KillRankCtr::IsNeedOpen(bool& justOpened) {
    justOpened = false;
    OnlineDataConfig* online = OnlineDataConfig::I();
    // 0 turns the contest off; any other value is the number of finished games needed before the
    // first one.
    if (online->killRankOpen == 0) return false;
    const int finished = MVRModule::GameData()->FinishGameNum();
    if (finished < online->killRankOpen) return false;
    if (m_isOpen) return true;
    // Cooldown counted in finished games: with a last contest ended at 20 and a cooldown of 5, the
    // next can start from 25.
    if (!m_firstContest && finished < online->killRankOpenLvCD + Data()->ActivityEndLv) return false;
    StartContest();
    justOpened = true;
    return true;
}

void KillRankCtr::StartContest() {
    m_firstContest = false;
    m_isOpen = true;
    // Rivals are drawn from every row of the rival table.
    std::vector<int> rowIds;
    for (const auto& [id, row] : ConfigMgr::I()->GetRankAiInfoConfigAll())
        if (row && row->ID > 0) rowIds.push_back(row->ID);
    std::vector<int> rivals;
    // The picks are positions in rowIds, not row ids. When the draw gives nothing, the contest is
    // reset with an empty rival list.
    if (auto picks = GameFramework::RandomHelper::Randoms(4, 0, static_cast<int>(rowIds.size())))
        for (int index : *picks) rivals.push_back(rowIds[static_cast<std::size_t>(index)]);
    Data()->RestData(rivals);
    // Time before the contest began must not count as growth for the rivals, so the mark starts at
    // now.
    m_accountedUntil = MVR::TimeUtils::GetUTCTimeZone();
    StartRefreshTimer();
    MsgDispatcher::SendMessage(GlobalEventType::KillRankOpenState, GameFramework::ObjectArray{true});
    MVRADHelper::ReportActivity_Start(ActivityEnum::KillMatch, "", "", "");
}

void KillRankCtr::SetPlayerRankInfo(int kills) {
    killNum = kills;
    KillRankInfo* player = playerInfo();
    if (!player) return;
    player->killNum += kills;
    const int max = KillMax();
    if (player->killNum > max) {
        // Only the kills that still fitted are kept as this match's gain. With a maximum of 100, a
        // player at 97 who adds 5 reaches 102; killNum becomes 5 - 2 = 3 and the total is set to
        // 100.
        killNum -= player->killNum - max;
        player->killNum = max;
    }
    // Sorted before the notice, so listeners read the new order.
    Data()->SortRankLst();
    ChangeNotice();
}

void KillRankCtr::RefreshAiInfo(int) {
    Data()->RefreshAiKillNum(KillMax());
    Data()->SortRankLst();
    ChangeNotice();
}

void KillRankCtr::ChangeNotice() {
    MsgDispatcher::SendMessage(GlobalEventType::RefreshKillRank);
    // The end check follows the message, so listeners learn of the final standings before the
    // contest closes.
    IsAutoOpenUI();
}

void KillRankCtr::RefreshRank() {
    Data()->RefreshRank();
    killNum = 0;
}

bool KillRankCtr::IsEnd() const {
    const int max = KillMax();
    int rivalsDone = 0;
    for (const KillRankInfo& info : Data()->KillRankInfoLst) {
        if (info.killNum < max) continue;
        // confID 0 is the player's entry, the one playerInfo looks up: reaching the maximum ends
        // the contest at once, whatever the rivals have.
        if (info.confID == 0) return true;
        ++rivalsDone;
    }
    // Three rivals at the maximum also end it, even if the player is still below.
    return rivalsDone >= 3;
}

bool KillRankCtr::IsAutoOpenUI() {
    if (!m_isOpen || !allowAotoOpenUI || !IsEnd()) return false;
    // Not over a running match (one started from the result screen keeps the handling allowed):
    // the end waits for the next change notice after the match, the player's own kill update.
    if (MVRModule::GameData()->IsGaming) return false;
    // Closes the contest before opening screens, so a further change notice finds m_isOpen false
    // and does not end it a second time.
    EndKillRank();
    OpenRankUI();
    if (!IsScreenOpen(EndScreen)) OpenScreen(EndScreen);
    return true;
}

void KillRankCtr::EndKillRank() {
    m_isOpen = false;
    // The finished-game count stored here is what the cooldown in IsNeedOpen counts from.
    Data()->SetActivityEndLvAndActivityOpen(MVRModule::GameData()->FinishGameNum(), 0);
    StopRefreshTimer();
    MsgDispatcher::SendMessage(GlobalEventType::KillRankOpenState, GameFramework::ObjectArray{false});
    Data()->SetIsNeedGetRew(1);
}

void KillRankCtr::OpenRankUI() {
    if (!IsScreenOpen(BoardScreen)) OpenScreen(BoardScreen);
}

bool KillRankCtr::GetRankGold(int rank, int& plainGold, int& videoGold) {
    plainGold = 0;
    videoGold = 0;
    ConfigMgr* config = ConfigMgr::I();
    const auto row = config->GetRankRewConfig(rank);
    if (!row) return false;
    auto broken = [rank](const char* what) {
        GameFramework::CLog::Error("排行奖励配置无效:" + std::to_string(rank) + " " + what);
        return false;
    };
    auto known = [config](int goodsId) { return config->dicGoods.contains(goodsId); };
    // adRew holds a goods id followed by an amount, and the id has to be in the goods table.
    if (row->adRew.size() < 2 || !known(row->adRew[0])) return broken("adRew");
    if (row->adRew[1] < 0) return broken("adRew");
    int plain = 0;
    // Ranks 1 to 3 must have a plain reward with a positive amount. From rank 4 on the table entry
    // is not read, and plain gold is 0 beside the video amount.
    if (rank <= 3) {
        if (row->rankRew.empty() || row->rankRew.front().datas.size() < 2) return broken("rankRew");
        const auto& first = row->rankRew.front().datas;
        if (!known(first[0]) || first[1] <= 0) return broken("rankRew");
        plain = first[1];
    }
    // The outputs are filled only after the checks have passed, so an answer of false leaves both
    // at 0.
    plainGold = plain;
    videoGold = row->adRew[1];
    return true;
}

} // namespace Proj_ylm
