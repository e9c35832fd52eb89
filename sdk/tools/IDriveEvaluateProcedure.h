#pragma once

#include "engine/routine/Routine.h"
#include "sdk/tools/EvaluateVersion.h"

#include <memory>
#include <string>

namespace Sdk {

/// The rewarded rating: a game derives from it to show its own rating view and pay a reward for
/// a high rating. One procedure takes one choice. A procedure owned by a shared pointer that is
/// gone before the reward delay ends pays nothing. Main thread.
class IDriveEvaluateProcedure : public std::enable_shared_from_this<IDriveEvaluateProcedure> {
public:
    virtual ~IDriveEvaluateProcedure() = default;

    /// "3.4" asks 4 stars for the reward, "3.5" 5 (other texts keep the current ask); then opens
    /// the game's view.
    void Begin(const std::string& version);
    /// The user's stars: reported, the store rating from the asked stars with the reward 5 s of
    /// real time later, the view closed and the prompt marked rated. Later choices do nothing.
    void OnUserChoice(int starNum);

    EvaluateVersion Version() const { return m_version; }
    int RewardStars() const { return m_rewardStars; }
    bool Chosen() const { return m_chosen; }

    // The game's part, in slot order
    virtual void OpenDirveEvaluateUI() = 0;
    virtual void SendReward() = 0;
    virtual void CloseDirveEvaluateUI() = 0;

private:
    engine::Routine DelayReward();

    EvaluateVersion m_version = EvaluateVersion::new3Point4;
    int m_rewardStars = 4;
    bool m_chosen = false;
};

} // namespace Sdk
