#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

/// The save-data sync's analytics events; each carries `login_uid`, the uid of the running sync.
class GameDataSyncReport {
public:
    static void ReportLoginStartSynData(std::int64_t uid, bool isFocusUpdate, bool isNewPlayer);
    static void ReportLoginSynDataChangeUser(const std::string& lastUid);
    static void ReportLoginFocusUpdate();
    static void ReportLoginFocusUpload();
    static void ReportLoginSynDataNeedUpdateData(const std::vector<std::string>& keys);
    static void ReportLoginSynDataNeedUploadData(const std::vector<std::string>& keys);
    static void ReportLoginSynDataActionSucess();

private:
    static inline std::string s_uid;
};

} // namespace GameFramework
