/*
 * Turns the raw text of server replies into framework messages, calls to the version manager and
 * changes of the login token. A handler is found by protocol id, either in the static registry,
 * where one id can have several, or through DefaultHandler. Handlers that need the reply's fields
 * parse it into a record, stop with a log line when it is unreadable or its code is not 0, and
 * otherwise pass the data on.
 */
#include "framework/net/server/HttpNetAcion.h"

#include "framework/data/DataManagerPool.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"
#include "framework/net/server/HttpRecords.h"
#include "framework/net/server/ServerGameData.h"

#include <algorithm>

namespace GameFramework {

namespace {
// The position is the protocol id minus 1, so id 3 finds LoginNetAction at index 2. An insertion
// in the middle would give later ids the wrong handler; a new last entry also needs the upper
// bound in DefaultHandler raised.
constexpr HttpNetAcion::Handler kDefaults[] = {
    &HttpNetAcion::HeartNetAction,
    &HttpNetAcion::ServerTimeNetAction,
    &HttpNetAcion::LoginNetAction,
    &HttpNetAcion::UpLoadPlayerDataNetAction,
    &HttpNetAcion::GetAllPlayerDataNetAction,
    &HttpNetAcion::GetPlayerDataNetAction,
    &HttpNetAcion::DeletePlayerDataNetAction,
    &HttpNetAcion::GetOtherPlayerDataNetAction,
    &HttpNetAcion::UploadCommonDataNetAction,
    &HttpNetAcion::GetCommonDataNetAction,
    &HttpNetAcion::DeleteCommonDataNetAction,
    &HttpNetAcion::ReceiveGameDataVersion,
    &HttpNetAcion::ReceiveUserIsExists,
    &HttpNetAcion::ReceiveCutoverLoginData,
    &HttpNetAcion::LoginOutNetAction,
    &HttpNetAcion::UploadUserExtNetAction,
    &HttpNetAcion::ReceiveForcedBind,
    &HttpNetAcion::DataUploadedNetAction,
    &HttpNetAcion::ReceiveUserAttachment,
};

/// Parses `text` as `Record`; false (with an error line) when it is not JSON.
template <class Record>
bool Read(const std::string& text, Record& record, const char* handler) {
    // ParseReply also refuses valid JSON that is not an object, such as [1]. An object without a
    // code passes and reads as code 0, because absent fields keep their defaults.
    if (ParseReply(text, record)) return true;
    CLog::Error(std::string(handler) + ": the reply is not JSON");
    return false;
}
} // namespace

// Appends without checking for duplicates, so a handler registered twice for an id stands in its
// list twice.
void HttpNetAcion::SetResponseActcion(int protocolId, Handler handler) { s_actions[protocolId].push_back(handler); }

void HttpNetAcion::RemoveResponseActcion(int protocolId, Handler handler) {
    auto found = s_actions.find(protocolId);
    if (found == s_actions.end()) {
        CLog::NetLog("NetHtpp:移除失败，集合为空");
        return;
    }
    std::vector<Handler>& list = found->second;
    // Goes backwards because erase moves the later elements down: removing X from [X, Y, X] erases
    // index 2, keeps 1 and erases 0. A list that becomes empty stays in the map.
    for (std::size_t i = list.size(); i-- > 0;) {
        const bool equal = list[i] == handler;
        CLog::NetLog(std::string("action == handList[i]:") + (equal ? "True" : "False"));
        if (equal) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The pointer leads into the map: adding other ids leaves it valid, ClearResponseActions does not.
// An id whose handlers were all removed gives an empty list, not null.
const std::vector<HttpNetAcion::Handler>* HttpNetAcion::GetResponseActions(int protocolId) {
    auto found = s_actions.find(protocolId);
    return found == s_actions.end() ? nullptr : &found->second;
}

void HttpNetAcion::RegisterDefaultActions() {
    // Adds to whatever is registered, so a second call without ClearResponseActions in between
    // doubles these handlers. Ids 18 and 19 are known to DefaultHandler but not registered here.
    for (int id = 1; id <= 17; ++id) SetResponseActcion(id, DefaultHandler(id));
}

void HttpNetAcion::ClearResponseActions() { s_actions.clear(); }

HttpNetAcion::Handler HttpNetAcion::DefaultHandler(int protocolId) {
    if (protocolId < 1 || protocolId > 19) return nullptr;
    return kDefaults[protocolId - 1];
}

// Handlers with an empty body still fill their slots in kDefaults, which keeps the index rule
// intact and gives their ids a callable default.
void HttpNetAcion::HeartNetAction(const std::string&) {}
void HttpNetAcion::GetAllPlayerDataNetAction(const std::string&) {}
void HttpNetAcion::DeletePlayerDataNetAction(const std::string&) {}
void HttpNetAcion::UploadCommonDataNetAction(const std::string&) {}
void HttpNetAcion::GetCommonDataNetAction(const std::string&) {}
void HttpNetAcion::DeleteCommonDataNetAction(const std::string&) {}
void HttpNetAcion::ReceiveUserIsExists(const std::string&) {}
void HttpNetAcion::UploadUserExtNetAction(const std::string&) {}
void HttpNetAcion::GetRankInfoNetAction(const std::string&) {}
void HttpNetAcion::HitRankNetAction(const std::string&) {}

void HttpNetAcion::ServerTimeNetAction(const std::string& text) {
    ResponseServerTime reply;
    if (!Read(text, reply, "ServerTimeNetAction")) return;
    if (reply.code != 0) {
        CLog::Error("ServerTimeNetAction错误" + std::to_string(reply.code));
        return;
    }
    MsgDispatcher::SendMessage("GF_ReceiveServerTime", ObjectArray{reply.data.nowTime});
    for (DataManagerBase* model : DataManagerPool::Instance()->Models()) model->OnServerTime(reply.data.nowTime);
}

void HttpNetAcion::LoginNetAction(const std::string& text) {
    ResponseLoginInfo reply;
    if (!Read(text, reply, "LoginNetAction")) return;
    if (reply.code != 0) {
        CLog::Error("LoginNetAction错误" + std::to_string(reply.code));
        return;
    }
    // The token is handed over before the message goes out, so that listeners reacting to the
    // login come after it.
    HttpManager::ApplyLoginToken(reply);
    MsgDispatcher::SendMessage("GF_ReceiveLogin", ObjectArray{reply.data});
}

void HttpNetAcion::UpLoadPlayerDataNetAction(const std::string& text) {
    ResponseDataVersion reply;
    if (!Read(text, reply, "UpLoadPlayerDataNetAction")) return;
    if (reply.code != 0) {
        CLog::Warning("UpLoadPlayerDataNetAction错误" + std::to_string(reply.code));
        return;
    }
    GameDataVersionMgr::Instance()->OnUploadResult(reply.data.version);
}

void HttpNetAcion::GetPlayerDataNetAction(const std::string& text) {
    ResponsePlayerData reply;
    if (!Read(text, reply, "GetPlayerDataNetAction")) return;
    if (reply.code != 0) {
        CLog::Error("GetPlayerDataNetAction错误" + std::to_string(reply.code));
        return;
    }
    // The data map decides which records exist; a version without data is ignored. A single value
    // that is not a string makes the read of the whole map fail and leaves it empty.
    std::vector<ServerGameData> list;
    for (const auto& [key, json] : reply.data.data) {
        // A key that has data but no version keeps -1 and is still delivered: data {"bag": "{}"}
        // with no versions gives one record, bag, with version -1.
        ServerGameData record{key, json, -1};
        auto version = reply.data.version.find(key);
        if (version != reply.data.version.end()) record.versionNumber = version->second;
        else CLog::Log(LogTAG::GameTAG1, "GameData:[" + key + "]数据的服务器版本未找到");
        list.push_back(std::move(record));
    }
    GameDataVersionMgr::Instance()->OnDownloadedData(list);
}

void HttpNetAcion::GetOtherPlayerDataNetAction(const std::string& text) {
    ResponseOtherPlayerData reply;
    if (!Read(text, reply, "GetOtherPlayerDataNetAction")) return;
    if (reply.code != 0) {
        CLog::Error("GetOtherPlayerDataNetAction错误" + std::to_string(reply.code));
        return;
    }
    MsgDispatcher::SendMessage("GF_ReceiveGetOtherGameData", ObjectArray{reply.data.uid, reply.data.data});
}

void HttpNetAcion::ReceiveGameDataVersion(const std::string& text) {
    ResponseDataVersion reply;
    if (!Read(text, reply, "ReceiveGameDataVersion")) return;
    if (reply.code != 0) {
        CLog::Error("ReceiveGameDataVersion错误" + std::to_string(reply.code));
        return;
    }
    GameDataVersionMgr::Instance()->OnServerVersions(std::map<std::string, int>(reply.data.version));
}

void HttpNetAcion::ReceiveCutoverLoginData(const std::string& text) {
    ResponseBindInfo reply;
    if (!Read(text, reply, "ReceiveCutoverLoginData")) return;
    if (reply.code != 0) {
        CLog::Warning("ReceiveCutoverLoginData错误" + std::to_string(reply.code));
        return;
    }
    HttpManager::SetLoginToken(reply.data.token);
    // Sends the raw reply, not the parsed record, matching the payload that ReceiveForcedBind
    // sends under the same message name.
    MsgDispatcher::SendMessage("GF_ServerBindOver", ObjectArray{text});
}

void HttpNetAcion::ReceiveForcedBind(const std::string& text) {
    MsgDispatcher::SendMessage("GF_ServerBindOver", ObjectArray{text});
}

void HttpNetAcion::LoginOutNetAction(const std::string& text) {
    ResponseLoginOut reply;
    if (!Read(text, reply, "LoginOutNetAction")) return;
    if (reply.code != 0) {
        CLog::Error("LoginOutNetActionc错误" + std::to_string(reply.code));
        // A refused request is reported as -1 in the place where success carries the server's
        // state, so listeners get an int either way. An unreadable reply sends no message.
        MsgDispatcher::SendMessage("GF_ReceiveLoginOut", ObjectArray{-1});
        return;
    }
    // The account is gone from this device: later requests carry no token of it.
    HttpManager::ClearLoginToken();
    MsgDispatcher::SendMessage("GF_ReceiveLoginOut", ObjectArray{reply.data.state});
}

void HttpNetAcion::DataUploadedNetAction(const std::string& text) {
    IResponseData reply;
    if (!Read(text, reply, "DataUploadedNetAction")) return;
    if (reply.code != 0) {
        CLog::Error("DataUploadedNetAction错误" + std::to_string(reply.code));
        return;
    }
    MsgDispatcher::SendMessage("GF_ReceiveDataUploaded");
}

void HttpNetAcion::ReceiveUserAttachment(const std::string& text) {
    ResponseGetAttachement reply;
    if (!Read(text, reply, "ReceiveUserAttachment")) return;
    if (reply.code != 0) {
        CLog::Error("ReceiveUserAttachment错误" + std::to_string(reply.code));
        return;
    }
    // An absent list arrives as an empty vector, so the message is still sent.
    MsgDispatcher::SendMessage("GF_ReceiveUserAttachment", ObjectArray{reply.data.list});
}

} // namespace GameFramework
