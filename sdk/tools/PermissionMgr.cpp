/*
 * Decides when to ask the user for the notification and tracking permissions. Defining a prompt
 * constructs its request, whose constructor reads the design-mode switch and the online thresholds
 * at that moment; a parameter that changes later has no effect until ResetPermissions and a new
 * definition. A home-screen entry then passes its count and play time through
 * TryRequestPermission, which asks the requests whether they are due and runs one. The saved
 * GF_NoticeCount links one session to the next: after the push Request sets it, a newly made push
 * request is unwanted and an active request opens the app settings instead.
 */
#include "sdk/tools/PermissionMgr.h"

#include "framework/data/NumberText.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SDKExtension.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/tools/SDKToolManager.h"

#include <stdexcept>

namespace Sdk {

using GameFramework::CLog;
using GameFramework::UserDataPrefs;

namespace {

const char* TypeName(PermissionType type) { return type == PermissionType::Push ? "Push" : "IDFA"; }

bool DesignModeOpen() { return GameFramework::SDKExtension::IsOpen(GameFramework::SDKOpenFunction::DesignMode, false); }

std::string Decimal(float value) { return GameFramework::NumberText::FormatFloat(value); }

// Writes the same underscore form that ParsingParams reads, so a saved text can be parsed again in
// a later session.
std::string Thresholds(const PermissionRequestBase& r) { return std::to_string(r.needOpenUICount) + "_" + Decimal(r.needGameTimes); }

} // namespace

bool PermissionRequestBase::ParsingParams(const std::string& text) {
    const std::size_t split = text.find('_');
    // Exactly one underscore is accepted: "3_90" gives 3 entries and 90 seconds, while "3" and
    // "3_90_1" are refused before a threshold changes.
    if (split == std::string::npos || text.find('_', split + 1) != std::string::npos) {
        CLog::SDKLog("解析[" + text + "]参数失败，参数格式错误=");
        return false;
    }
    // Both unreadable numbers are thrown as exceptions, so they share the one log line and the
    // false result below.
    try {
        const auto count = GameFramework::NumberText::ParseInt32(text.substr(0, split));
        if (!count) throw std::invalid_argument("not an integer: " + text.substr(0, split));
        // The count is stored before the seconds are read, so "5_x" returns false with
        // needOpenUICount already 5. The callers cope: the push constructor sets both thresholds
        // again, and the tracking constructor leaves its prompt unwanted.
        needOpenUICount = *count;
        const auto seconds = GameFramework::NumberText::ParseFloat(text.substr(split + 1));
        if (!seconds) throw std::invalid_argument("not a number: " + text.substr(split + 1));
        needGameTimes = *seconds;
        return true;
    } catch (const std::exception& e) {
        CLog::SDKLog("解析参数失败，解析[" + text + "]时发生了异常" + e.what());
        return false;
    }
}

// ---- Notification prompt ----------------------------------------------------------------------

NotificationPermissionRequest::NotificationPermissionRequest() {
    // Returning here leaves isNeedRequestPermission false, so CanRequest refuses for the life of
    // this object. That happens with design mode closed, with the permission already granted, or
    // once the system prompt has been requested.
    if (!DesignModeOpen() || PermissionMgr::UserNotificationPermission() || UserDataPrefs::GetInt("GF_NoticeCount", 0) != 0) return;
    isNeedRequestPermission = true;
    const std::string param = AppInfoManager::GetOnlineConfigParams("Notice_touchtime");
    if (!param.empty()) {
        if (ParsingParams(param)) {
            UserDataPrefs::SetString("GF_NoticeTouchtime", Thresholds(*this));
            return;
        }
        // The online text was present but unreadable, so the last good thresholds saved from an
        // earlier run are tried. If they cannot be read either, they are blanked so that the next
        // start does not parse them again.
        const std::string stored = UserDataPrefs::GetString("GF_NoticeTouchtime", "");
        if (!stored.empty()) {
            if (ParsingParams(stored)) return;
            UserDataPrefs::SetString("GF_NoticeTouchtime", std::string());
        }
    }
    // Without usable thresholds the prompt is due from the first home-screen entry, whatever the
    // play time. An empty online parameter comes straight here and does not look at the saved
    // text.
    needOpenUICount = 1;
    needGameTimes = 0;
}

bool NotificationPermissionRequest::CanRequest(int openUICount, float gameTime) {
    return isNeedRequestPermission && openUICount >= needOpenUICount && gameTime >= needGameTimes;
}

void NotificationPermissionRequest::Request() {
    // The count is saved before the system prompt is started, so a session that ends while the
    // prompt is showing still counts as asked.
    UserDataPrefs::SetInt("GF_NoticeCount", 1);
    SDKToolManager::ShowAllowedUserNotificationStatic();
}

void NotificationPermissionRequest::ActivelyRequestPermission() {
    if (!DesignModeOpen()) {
        CLog::SDKLog("审核开，不进行推送权限申请！！！！");
        return;
    }
    // Once the prompt has been requested, the user is sent to the app's settings page, where the
    // permission can still be changed.
    if (UserDataPrefs::GetInt("GF_NoticeCount", 0) != 0) {
        AppInfoManager::JumpToAppSetting();
        return;
    }
    CLog::SDKLog("系统申请还没有弹出，调用系统申请");
    Request();
}

// ---- Tracking prompt --------------------------------------------------------------------------

TrackingPermissionRequest::TrackingPermissionRequest() {
    // With design mode closed the prompt is wanted with the default thresholds of the base class,
    // 2 entries and 60 seconds, and the online parameter is not read.
    if (!DesignModeOpen()) {
        isNeedRequestPermission = true;
        return;
    }
    const std::string param = AppInfoManager::GetOnlineConfigParams("IDFA_touchtime");
    // Unlike the push prompt there is no fallback here: an empty or unreadable parameter leaves
    // the prompt unwanted.
    if (!param.empty() && ParsingParams(param)) {
        isNeedRequestPermission = true;
        UserDataPrefs::SetString("GF_IDFATouchtime", Thresholds(*this));
    }
}

bool TrackingPermissionRequest::CanRequest(int openUICount, float gameTime) {
    CLog::SDKLog("IDFA:触发检查权限OpenHomeUITimes=[" + std::to_string(openUICount) + "] GameTimes=[" + Decimal(gameTime) +
                 "] isNeedRequestPermission=[" + (isNeedRequestPermission ? "True" : "False") + "]");
    if (!isNeedRequestPermission) return false;
    // With design mode closed the platform is not asked and -1 stands in, the one state that lets
    // the prompt through below. With it open, a platform state of 0 or 1 refuses even when both
    // thresholds are met.
    const int state = DesignModeOpen() ? AppInfoManager::GetATTrackStateStatic() : -1;
    CLog::SDKLog("IDFA:当前IDFA的状态" + std::to_string(state));
    CLog::SDKLog("IDFA:needOpenUICount=" + std::to_string(needOpenUICount) + " OpenUICount=" + std::to_string(openUICount) +
                 " needGameTimes=" + Decimal(needGameTimes) + " GameTimes=" + Decimal(gameTime) + " ");
    return state == -1 && openUICount >= needOpenUICount && gameTime >= needGameTimes;
}

void TrackingPermissionRequest::Request() {
    CLog::SDKLog("IDFA:申请IDFA权限");
    AppInfoManager::ShowAllowedUserATTrackStatic();
}

// ---- Manager ----------------------------------------------------------------------------------

PermissionRequestBase* PermissionMgr::Find(PermissionType type) {
    // The list keeps ownership of the request. The returned pointer dangles after
    // ResetPermissions, so it must not be stored.
    for (auto& [t, request] : requests)
        if (t == type) return request.get();
    return nullptr;
}

void PermissionMgr::DefineRequestPermission(PermissionType type) {
    if (Find(type)) {
        CLog::SDKLog("权限申请错误---重复的权限申请=[" + std::string(TypeName(type)) + "]");
        return;
    }
    std::unique_ptr<PermissionRequestBase> request;
    if (type == PermissionType::IDFA) request = std::make_unique<TrackingPermissionRequest>();
    else if (type == PermissionType::Push) request = std::make_unique<NotificationPermissionRequest>();
    else return;
    isDefined = true;
    requests.emplace_back(type, std::move(request));
}

void PermissionMgr::TryRequestPermission(int openUICount, float gameTime) {
    CLog::SDKLog("IDFA:触发申请权限OpenHomeUITimes=[" + std::to_string(openUICount) + "] GameTimes=[" + Decimal(gameTime) + "]");
    if (!isDefined) return;
    CLog::SDKLog("IDFA:寻找定义的权限");
    PermissionRequestBase* choice = nullptr;
    for (auto& [type, request] : requests) {
        if (!request->CanRequest(openUICount, gameTime)) continue;
        // The comparison is strict, so on equal priorities the prompt defined first would stay.
        // Push has 10 and tracking 20, so tracking wins in either order of definition; push can
        // run on a later entry.
        if (!choice || request->Priority() > choice->Priority()) choice = request.get();
    }
    if (choice) choice->Request();
}

void PermissionMgr::ActivelyRequestPermission(PermissionType type) {
    // The tracking request inherits the empty base method, so for IDFA this does nothing beyond
    // finding the request.
    if (PermissionRequestBase* request = Find(type)) request->ActivelyRequestPermission();
    else CLog::SDKLog("没有定义[" + std::string(TypeName(type)) + "]权限");
}

bool PermissionMgr::UserNotificationPermission() { return SDKToolManager::IsAllowedUserNotificationStatic() == 1; }

bool PermissionMgr::IDFAPermission() { return AppInfoManager::GetATTrackStateStatic() == 1; }

// Clearing the list also lets DefineRequestPermission accept the same types again, which reads
// their thresholds anew.
void PermissionMgr::ResetPermissions() {
    isDefined = false;
    requests.clear();
}

} // namespace Sdk
