#pragma once

#include "framework/ui/BaseUI.h"

#include <string>

namespace Proj_ylm {

/// The end of a kill-ranking contest: pays the gold of the player's final rank, plain or, by a
/// rewarded video, the video gold as well. Either exit marks the reward collected and closes
/// the board too. A rank whose reward row cannot be read pays nothing and closes the screens,
/// leaving the reward owed.
class KillRankOverUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.KillRankOverUI")

public:
    KillRankOverUI();
    void Refresh() override {}

    /// "GiveUp_Btn": the plain gold.
    void ClickGiveUp();
    /// The result of the "GetReward_btn" video.
    void OnVideoResult(bool success);

    // State
    int Rank() const { return m_rank; }
    int PlainGold() const { return m_plainGold; }
    int VideoGold() const { return m_videoGold; }
    /// The rank's reward row was read.
    bool IsValid() const { return m_valid; }

protected:
    void Awake() override;
    void OpenLater() override;

private:
    void ShowRank();
    void Pay(int gold, const char* source);
    void GoldFly(int amount);
    /// Closes this screen and the board; `collected` marks the reward taken.
    void Close(bool collected);

    int m_rank = 0;
    int m_plainGold = 0;
    int m_videoGold = 0;
    bool m_valid = false;
    bool m_done = false;
};

} // namespace Proj_ylm
