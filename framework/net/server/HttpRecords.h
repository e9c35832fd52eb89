#pragma once

// The request and reply records of the account and save-data server. Each record's fields are
// one list, expanded into the members and the JSON reader and writer, so the JSON keys are
// exactly the field names. Reading is forgiving: an absent or null field, or one of the wrong
// type, keeps its default.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GameFramework {

namespace HttpJson {
template <class T>
void Read(const nlohmann::json& object, const char* name, T& out) {
    if (!object.is_object()) return;
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    try {
        out = found->get<T>();
    } catch (const nlohmann::json::exception&) {
    }
}
} // namespace HttpJson

#define GF_HTTP_MEMBER(type, name) type name{};
#define GF_HTTP_WRITE(type, name) j[#name] = r.name;
#define GF_HTTP_READ(type, name) HttpJson::Read(j, #name, r.name);
/// Declares the JSON reader and writer of a record from its field list.
#define GF_HTTP_JSON(Record, FIELDS)                                                       \
    inline void to_json(nlohmann::json& j, const Record& r) {                             \
        j = nlohmann::json::object();                                                     \
        FIELDS(GF_HTTP_WRITE)                                                             \
    }                                                                                     \
    inline void from_json(const nlohmann::json& j, Record& r) { FIELDS(GF_HTTP_READ) }

/// Data key -> JSON text, and data key -> version (aliases keep the field lists' macros simple).
using HttpTextMap = std::map<std::string, std::string>;
using HttpVersionMap = std::map<std::string, int>;

/// Marker of a request record: it writes itself as the request body.
class IRequesData {
public:
    virtual ~IRequesData() = default;
    virtual nlohmann::json ToJson() const = 0;
};

#define GF_REQUEST_RECORD(Record, FIELDS)                                                  \
    class Record : public IRequesData {                                                   \
    public:                                                                               \
        FIELDS(GF_HTTP_MEMBER)                                                            \
        nlohmann::json ToJson() const override;                                           \
    };                                                                                    \
    GF_HTTP_JSON(Record, FIELDS)                                                          \
    inline nlohmann::json Record::ToJson() const { return *this; }

// ---- Requests
#define GF_REQUEST_LOGIN(F)                                                                \
    F(std::string, userId) F(std::string, userCategory) F(std::string, userExt) F(std::string, phone) \
    F(std::string, channel) F(std::string, env) F(std::string, packVersion) F(std::string, deviceID) \
    F(std::string, packId) F(std::string, os)
GF_REQUEST_RECORD(RequestLogin, GF_REQUEST_LOGIN)

#define GF_REQUEST_LIST(F) F(std::vector<std::string>, keys)
GF_REQUEST_RECORD(RequestList, GF_REQUEST_LIST)

#define GF_REQUEST_OTHER_LIST(F) F(std::int64_t, uid) F(std::vector<std::string>, keys)
GF_REQUEST_RECORD(RequestOtherList, GF_REQUEST_OTHER_LIST)

#define GF_REQUEST_SEND_GAME_DATA(F) F(HttpTextMap, Datas)
GF_REQUEST_RECORD(RequestSendGameData, GF_REQUEST_SEND_GAME_DATA)

#define GF_CUTOVER_LOGIN_DATA(F)                                                           \
    F(std::string, userId) F(std::string, guestUserId) F(std::int64_t, guestUid) F(bool, keepGuestUserId) \
    F(std::string, attachment)
GF_REQUEST_RECORD(CutoverLoginData, GF_CUTOVER_LOGIN_DATA)

#define GF_LOGIN_OUT_DATA(F) F(int, mode) F(std::string, userId)
GF_REQUEST_RECORD(LoginOutData, GF_LOGIN_OUT_DATA)

#define GF_UPLOAD_USER_EXT_DATA(F) F(std::string, userExt)
GF_REQUEST_RECORD(UploadUserExtData, GF_UPLOAD_USER_EXT_DATA)

// ---- Replies
/// The reply envelope; code 0 is success.
struct IResponseData {
    std::string msg;
    int code = 0;
};
#define GF_RESPONSE_ENVELOPE(F) F(std::string, msg) F(int, code)
GF_HTTP_JSON(IResponseData, GF_RESPONSE_ENVELOPE)

/// A reply record: the envelope and its `data` record.
#define GF_RESPONSE_RECORD(Record, DATA_FIELDS)                                            \
    struct Record : IResponseData {                                                       \
        struct Data {                                                                     \
            DATA_FIELDS(GF_HTTP_MEMBER)                                                   \
        };                                                                                \
        Data data;                                                                        \
    };                                                                                    \
    GF_HTTP_JSON(Record::Data, DATA_FIELDS)                                               \
    inline void from_json(const nlohmann::json& j, Record& r) {                           \
        from_json(j, static_cast<IResponseData&>(r));                                     \
        HttpJson::Read(j, "data", r.data);                                                \
    }                                                                                     \
    inline void to_json(nlohmann::json& j, const Record& r) {                             \
        to_json(j, static_cast<const IResponseData&>(r));                                 \
        j["data"] = r.data;                                                               \
    }

#define GF_RESPONSE_SERVER_TIME(F) F(std::int64_t, nowTime)
GF_RESPONSE_RECORD(ResponseServerTime, GF_RESPONSE_SERVER_TIME)

#define GF_RESPONSE_LOGIN_INFO(F)                                                          \
    F(std::int64_t, uid) F(std::string, shortId) F(bool, isNewPlayer) F(bool, isDataUploaded) \
    F(bool, isNewDevice) F(std::string, userId) F(std::string, attachment) F(std::string, token) \
    F(std::string, userExt) F(std::string, openId) F(int, lobby) F(std::vector<int>, haroute) \
    F(std::string, lobbyHost) F(std::string, param)
GF_RESPONSE_RECORD(ResponseLoginInfo, GF_RESPONSE_LOGIN_INFO)

#define GF_RESPONSE_BIND_INFO(F) F(std::int64_t, uid) F(std::string, userId) F(std::string, token)
GF_RESPONSE_RECORD(ResponseBindInfo, GF_RESPONSE_BIND_INFO)

#define GF_RESPONSE_DATA_VERSION(F) F(HttpVersionMap, version)
GF_RESPONSE_RECORD(ResponseDataVersion, GF_RESPONSE_DATA_VERSION)

#define GF_RESPONSE_PLAYER_DATA(F) F(HttpTextMap, data) F(HttpVersionMap, version)
GF_RESPONSE_RECORD(ResponsePlayerData, GF_RESPONSE_PLAYER_DATA)

#define GF_RESPONSE_OTHER_PLAYER_DATA(F) F(std::int64_t, uid) F(HttpTextMap, data)
GF_RESPONSE_RECORD(ResponseOtherPlayerData, GF_RESPONSE_OTHER_PLAYER_DATA)

#define GF_RESPONSE_LOGIN_OUT(F) F(std::int64_t, timeUnReg) F(std::int64_t, uid) F(int, state) F(std::string, userId)
GF_RESPONSE_RECORD(ResponseLoginOut, GF_RESPONSE_LOGIN_OUT)

/// One attachment of the attachment list.
struct UserAttachmentInfo {
    std::string attachment;
    std::string userId;
};
#define GF_USER_ATTACHMENT_INFO(F) F(std::string, attachment) F(std::string, userId)
GF_HTTP_JSON(UserAttachmentInfo, GF_USER_ATTACHMENT_INFO)

#define GF_RESPONSE_GET_ATTACHEMENT(F) F(std::vector<UserAttachmentInfo>, list)
GF_RESPONSE_RECORD(ResponseGetAttachement, GF_RESPONSE_GET_ATTACHEMENT)

/// Reads a reply text into `record`; false (record untouched) when the text is not JSON.
template <class Record>
bool ParseReply(const std::string& text, Record& record) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Every reply is an envelope object; anything else is not a reply of this server.
    if (j.is_discarded() || !j.is_object()) return false;
    from_json(j, record);
    return true;
}

} // namespace GameFramework
