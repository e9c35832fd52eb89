/*
 * Turns each report into one line of text for CLog::ReportLog, with the values joined by spaces.
 * StartMineGame also sets m_gameStarted, the one member changed here; the other reports depend on
 * no earlier call.
 */
#include "sdk/ReportManager.h"

#include "framework/kernel/CLog.h"

namespace Sdk {

using GameFramework::CLog;

ReportManager* ReportManager::Instance() {
    static ReportManager instance;
    return &instance;
}

void ReportManager::StartMineGame() {
    m_gameStarted = true;
    CLog::ReportLog("StartMineGame");
}

void ReportManager::ReportRecord(const std::string& name, const std::string& fields) {
    CLog::ReportLog(name + " " + fields);
}

void ReportManager::InitReportManager() {}

void ReportManager::ReportVideo(const std::string& videoFlag) { CLog::ReportLog("ReportVideo " + videoFlag); }

void ReportManager::ReportOnlineConfigParams(const std::string& key, const std::string& result, const std::string& serial) {
    CLog::ReportLog("vexa_online_config_params " + key + " " + result + " " + serial);
}

void ReportManager::ReportGMLogOpen() { CLog::ReportLog("ReportGMLogOpen"); }

void ReportManager::Reportclient_error(int code, const std::string& message) {
    CLog::ReportLog("client_error " + std::to_string(code) + " " + message);
}

void ReportManager::ReportSaveUserData(const std::string& info) { CLog::ReportLog("SaveUserData " + info); }

void ReportManager::ReportLoginUserIDChange(const std::string& previousId, const std::string& newId) {
    // Skips a login that changes nothing: "7" to "7" is not logged. Two empty ids do pass, and log
    // the placeholder twice.
    if (!previousId.empty() && previousId == newId) return;
    // A visible mark for an empty id keeps both fields present in the space-separated line.
    const auto shown = [](const std::string& id) { return id.empty() ? std::string("空") : id; };
    CLog::ReportLog("LoginUserIDChange " + shown(previousId) + " " + shown(newId));
}

} // namespace Sdk
