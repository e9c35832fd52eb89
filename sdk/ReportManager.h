#pragma once

#include <string>

namespace Sdk {

/// Analytics events. With the SDK layer switched off events are only logged.
class ReportManager {
public:
    static ReportManager* Instance();
    void StartMineGame();
    void ReportGMLogOpen();
    void Reportclient_error(int code, const std::string& message);
    /// The user data were saved; `info` carries the login user id or a placeholder.
    void ReportSaveUserData(const std::string& info);
    /// The login user id changes; an unchanged non-empty id is dropped, an empty id is sent as "空".
    void ReportLoginUserIDChange(const std::string& previousId, const std::string& newId);
    bool IsGameStarted() const { return m_gameStarted; }

private:
    bool m_gameStarted = false;
};

} // namespace Sdk
