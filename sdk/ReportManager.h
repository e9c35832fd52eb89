#pragma once

#include <string>

namespace Sdk {

/// Which analytics reports are sent.
enum class UseReportType : int { None = 0, Part = 1, ALL = 2 };

/// Analytics events. With the SDK layer switched off events are only logged.
class ReportManager {
public:
    static ReportManager* Instance();
    /// Reports sent; the game sets ALL in its project setting.
    static inline UseReportType useReportType = UseReportType::None;
    void StartMineGame();
    void ReportGMLogOpen();
    void Reportclient_error(int code, const std::string& message);
    /// The user data were saved; `info` carries the login user id or a placeholder.
    void ReportSaveUserData(const std::string& info);
    /// The login user id changes; an unchanged non-empty id is dropped, an empty id is sent as "空".
    void ReportLoginUserIDChange(const std::string& previousId, const std::string& newId);
    /// A game record (match start, match end, item): logged as "<name> <fields>".
    void ReportRecord(const std::string& name, const std::string& fields);
    bool IsGameStarted() const { return m_gameStarted; }
    /// Registers the reporting listeners (once); the hub calls it on each repeated start-up.
    void InitReportManager();
    /// A rewarded video was watched to its reward.
    void ReportVideo(const std::string& videoFlag);
    /// An online-parameter lookup: `result` "1" when a value came, "0" otherwise.
    void ReportOnlineConfigParams(const std::string& key, const std::string& result, const std::string& serial);

private:
    bool m_gameStarted = false;
};

} // namespace Sdk
