/*
 * Derives one shared reward state from the platform's tracking value and two stored flags.
 * RefreshState does the derivation, and the entry check and the view read its result. ReceiveAward
 * stores the final step, which later refreshes keep unless tracking is unavailable.
 */
#include "sdk/tools/IDFAHelper.h"

#include "framework/data/AppSetting.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SDKExtension.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/report/ReportManager.h"

namespace Sdk {

using GameFramework::CLog;
using GameFramework::UserDataPrefs;

namespace {
void Report(const std::string& what) {
    if (ReportManager* report = ReportManager::Instance())
        report->OnEventOnlyOnce("IDFAreward", what + "_" + GameFramework::AppSetting::GetMineGameName());
}
} // namespace

// Value 2 means unavailable and returns before the flags are read or written. Value 1 means
// allowed, and the rest count as not allowed.
TrackingRewardState IDFAHelper::RefreshState() {
    const int s = AppInfoManager::GetATTrackStateStatic();
    if (s == 2) {
        state = TrackingRewardState::NoIDFA;
        return state;
    }
    if (s == 1) {
        Report("Open");
        UserDataPrefs::SetInt("GF_IDFAIsOpen", 1);
        state = UserDataPrefs::GetInt("GF_ReceiveAward", 0) == 1 ? TrackingRewardState::ReceiveAward : TrackingRewardState::NoReceiveAward;
    } else {
        // Tested before the flag is cleared below, so "Close" is reported only when tracking had
        // been open at an earlier refresh.
        if (UserDataPrefs::GetInt("GF_IDFAIsOpen", 0) == 1) Report("Close");
        state = TrackingRewardState::NoOpenIDFA;
        UserDataPrefs::SetInt("GF_IDFAIsOpen", 0);
    }
    // A taken reward outranks withdrawn consent, so turning tracking off and on again does not
    // offer it twice.
    if (UserDataPrefs::GetInt("GF_ReceiveAward", 0) == 1) state = TrackingRewardState::ReceiveAward;
    return state;
}

bool IDFAHelper::RefreshIDFAEnterState() {
    AppInfoManager::GetATTrackStateStatic();
    const bool open = GameFramework::SDKExtension::IsOpen(GameFramework::SDKOpenFunction::DesignMode, false);
    const std::string param = AppInfoManager::GetOnlineConfigParams("IDFA_Game_" + GameFramework::AppSetting::GetMineGameName());
    // Runs ahead of both gates, so the state is current even when the entry is refused.
    RefreshState();
    if (param != "1") {
        CLog::SDKLog("IDFA:在线参数配置错误");
        return false;
    }
    if (!open) {
        CLog::SDKLog("IDFA:审核状态，不开启入口");
        return false;
    }
    CLog::SDKLog("IDFA:iDFAState=" + std::to_string(static_cast<int>(state)));
    isEntryShown = state == TrackingRewardState::NoOpenIDFA || state == TrackingRewardState::NoReceiveAward;
    return isEntryShown;
}

void IDFAHelper::OpenIDFA() {
    if (state != TrackingRewardState::NoOpenIDFA) return;
    Report("Click");
    // Only -1 leads to the consent request; other values go to the preferences.
    if (AppInfoManager::GetATTrackStateStatic() == -1) AppInfoManager::ShowAllowedUserATTrackStatic();
    else AppInfoManager::ShowPreferences();
}

void IDFAHelper::ReceiveAward() {
    UserDataPrefs::SetInt("GF_ReceiveAward", 1);
    UserDataPrefs::OnSave();
    state = TrackingRewardState::ReceiveAward;
}

// Resets the memory state only; the stored flags remain, and the next RefreshState reads them
// again.
void IDFAHelper::Reset() {
    isEntryShown = false;
    state = TrackingRewardState::NoIDFA;
}

} // namespace Sdk
