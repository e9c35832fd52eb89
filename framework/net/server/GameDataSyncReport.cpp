/*
 * Turns the steps of a save-data sync into ServerReport events, each a name with string fields.
 * ReportLoginStartSynData has to come first in a sync: it stores the uid in s_uid, and the other
 * methods read it from there. Called earlier, they would report an empty uid or that of the
 * previous sync.
 */
#include "framework/net/server/GameDataSyncReport.h"

#include "framework/net/server/ServerReport.h"

namespace GameFramework {

namespace {
// Puts a star after every key, the last one included: "a" and "b" give "a*b*", and an empty list
// gives an empty string.
std::string Keys(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += key + "*";
    return text;
}
} // namespace

void GameDataSyncReport::ReportLoginStartSynData(std::int64_t uid, bool isFocusUpdate, bool isNewPlayer) {
    s_uid = std::to_string(uid);
    ServerReport::Send("login_startsyndata", {{"login_uid", s_uid},
                                              {"login_isfocusupdate", isFocusUpdate ? "1" : "0"},
                                              {"login_isnewplayer", isNewPlayer ? "1" : "0"}});
}
void GameDataSyncReport::ReportLoginSynDataChangeUser(const std::string& lastUid) {
    ServerReport::Send("login_SynDatachangeuser", {{"login_uid", s_uid}, {"login_lastuid", lastUid}});
}
void GameDataSyncReport::ReportLoginFocusUpdate() { ServerReport::Send("login_focusupdate", {{"login_uid", s_uid}}); }
void GameDataSyncReport::ReportLoginFocusUpload() { ServerReport::Send("login_focusupload", {{"login_uid", s_uid}}); }
void GameDataSyncReport::ReportLoginSynDataNeedUpdateData(const std::vector<std::string>& keys) {
    ServerReport::Send("login_synData_needUpdateData", {{"login_uid", s_uid}, {"login_keys", Keys(keys)}});
}
void GameDataSyncReport::ReportLoginSynDataNeedUploadData(const std::vector<std::string>& keys) {
    ServerReport::Send("login_syndata_needuploaddata", {{"login_uid", s_uid}, {"login_keys", Keys(keys)}});
}
void GameDataSyncReport::ReportLoginSynDataActionSucess() {
    ServerReport::Send("login_syndata_actionsuccess", {{"login_uid", s_uid}});
}

} // namespace GameFramework
