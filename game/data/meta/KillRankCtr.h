#pragma once

#include "framework/kernel/Any.h"
#include "game/data/meta/KillRankData.h"
#include "game/data/meta/KillRankInfo.h"
#include "game/support/Singleton.h"

#include <cstdint>

namespace Proj_ylm {

/// Runs the kill-ranking contests between the player and four rivals: opens one at a match
/// start when due, grows the rivals every 180 s of game time (and by the time away after a
/// pause or a closed app), adds the player's kills after each match and ends the contest when
/// the player or three rivals reach the target. The board is the game data's `KillRankData`.
class KillRankCtr : public Singleton<KillRankCtr> {
public:
    static constexpr const char* BoardScreen = "KillRankUI";
    static constexpr const char* EndScreen = "KillRankOverUI";
    static constexpr int RefreshSeconds = 180;

    void Init() override;
    /// Removes the growth timer and the "GamePause" listener.
    void Dispose();

    /// Asked at each match start: whether a contest runs; starts one when due (`justOpened`).
    bool IsNeedOpen(bool& justOpened);
    /// Adds a match's kills to the player's row (capped at the target), re-sorts, notifies.
    void SetPlayerRankInfo(int kills);
    /// One growth step of the rivals, then the change notice; the count is not used.
    void RefreshAiInfo(int count = 0);
    /// Settles the board (last ranks = positions) and clears the counted kills.
    void RefreshRank();
    bool IsEnd() const;
    /// Ends the contest and opens its screens when allowed and due.
    bool IsAutoOpenUI();
    void EndKillRank();
    /// Opens the board unless it is open.
    void OpenRankUI();
    /// The gold of a final rank by its `RankRewConfig` row: plain (ranks 1-3 only, else 0) and
    /// by video. False, after a log line, when the row is missing or broken (a short group, a
    /// goods id the goods table lacks, a negative amount, a podium rank without plain gold).
    static bool GetRankGold(int rank, int& plainGold, int& videoGold);

    bool IsOpen() const { return m_isOpen; }
    bool IsRefreshTiming() const { return m_refreshTimer > 0; }
    KillRankData* Data() const;
    KillRankInfo* playerInfo() const;

    int nationID = 0;
    /// Kills of the last match that counted for the player.
    int killNum = 0;
    /// Whether a contest's end may be handled at once (false from a hall start to the next
    /// result screen).
    bool allowAotoOpenUI = true;

private:
    void StartContest();
    void StartRefreshTimer();
    void StopRefreshTimer();
    void CatchUp();
    void ChangeNotice();
    void OnGamePause(const GameFramework::ObjectArray* args);
    int KillMax() const;

    bool m_firstContest = true;
    bool m_isOpen = false;
    int m_refreshTimer = -1;
    /// UTC milliseconds up to which the rivals' growth is accounted in this run (0: none).
    std::int64_t m_accountedUntil = 0;
};

} // namespace Proj_ylm
