/*
 * Translates version texts for the ordinary dialog and runs the rewarded rating separately. Begin
 * sets the star threshold and opens the UI; OnUserChoice then reports, rewards and closes, with
 * DelayReward finishing later as a routine.
 */
#include "sdk/tools/IDriveEvaluateProcedure.h"

#include "engine/routine/Waits.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/UpdateManager.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/RatingPages.h"

namespace Sdk {

// Matches the text exactly, so "2.50" yields Close although "2.5" opens the dialog.
EvaluateVersion EvaluateVersionOf(std::string_view text) {
    if (text == "0") return EvaluateVersion::Close;
    if (text == "1") return EvaluateVersion::old;
    if (text == "2.1") return EvaluateVersion::new2Point1;
    if (text == "2.4") return EvaluateVersion::new2Point4;
    if (text == "2.51") return EvaluateVersion::new2Point51;
    // The rewarded texts fall back to the ordinary dialog; a text outside the table is refused.
    if (text.empty() || text == "2.5" || text == "3.4" || text == "3.5") return EvaluateVersion::new2Point5;
    return EvaluateVersion::Close;
}

void IDriveEvaluateProcedure::Begin(const std::string& version) {
    // Other texts leave the version and the threshold as they were, and the UI opens all the same.
    if (version == "3.4") {
        m_version = EvaluateVersion::new3Point4;
        m_rewardStars = 4;
    } else if (version == "3.5") {
        m_version = EvaluateVersion::new3Point5;
        m_rewardStars = 5;
    }
    OpenDirveEvaluateUI();
}

void IDriveEvaluateProcedure::OnUserChoice(int starNum) {
    // Only the first choice counts; repeated calls cannot start a second reward.
    if (m_chosen) return;
    m_chosen = true;
    if (ReportManager* report = ReportManager::Instance()) report->ReportEvent("jilihaoping", std::to_string(starNum) + "X", 0);
    // With "3.4", 4 stars open the store and start the reward, while 3 only close the UI. Both
    // outcomes store the flag.
    if (starNum >= m_rewardStars) {
        RatingPages::OpenStoreRating();
        GameFramework::UpdateManager::Instance()->StartRoutine(DelayReward());
    }
    CloseDirveEvaluateUI();
    GameFramework::GlobalData::IsShowEvaluate(1);
    GameFramework::UserDataPrefs::OnSave();
}

engine::Routine IDriveEvaluateProcedure::DelayReward() {
    // The weak pointer does not keep a shared procedure alive: if it is gone after the five
    // real-time seconds, no reward is sent.
    const std::weak_ptr<IDriveEvaluateProcedure> self = weak_from_this();
    const bool shared = !self.expired();
    co_await engine::WaitForSecondsRealtime(5.0f);
    if (!shared) SendReward();
    else if (auto alive = self.lock()) alive->SendReward();
}

} // namespace Sdk
