/*
 * Sends the login and save-data requests: each method fills a request record and passes it to Send
 * with its protocol id. InitProtocol ties the ids to their URLs and default handlers. Uploads can
 * also be queued, in which case Update gathers them over a few frames and sends them as one
 * request.
 */
#include "framework/net/server/LoginTransmitter.h"

#include "framework/data/DataManagerPool.h"
#include "framework/net/server/HttpProtocolType.h"
#include "framework/net/server/HttpRecords.h"

namespace GameFramework {

void LoginTransmitter::InitProtocol() {
    // Starts at 2 because id 1 has no path, and dereferencing the empty optional would be
    // undefined. The URLs use m_baseUrl as it stands at this call.
    for (int id = 2; id <= 19; ++id)
        AddHttpProtocol(id, m_baseUrl + std::string(*HttpProtocolTable::Path(id)), HttpNetAcion::DefaultHandler(id));
}

void LoginTransmitter::Update() {
    if (!m_isPending) return;
    // Counts down from 3: three calls after the first QueueUpload only decrement, and the fourth
    // sends the batch.
    if (m_frames > 0) {
        --m_frames;
        return;
    }
    m_isPending = false;
    std::map<std::string, std::string> batch;
    // The swap empties the queue before sending, so anything queued during the upload starts a new
    // batch with its own countdown.
    batch.swap(m_pending);
    UploadPlayerData(batch);
}

void LoginTransmitter::QueueUpload(const std::string& dataKey, const std::string& json) {
    // A newer text for the same key replaces the waiting one, so only the latest is uploaded.
    // Further calls do not restart the countdown, which keeps frequent saves from postponing the
    // upload.
    m_pending[dataKey] = json;
    if (!m_isPending) {
        m_isPending = true;
        m_frames = 3;
    }
}

void LoginTransmitter::RequestServerTime() { Send(static_cast<int>(HttpProtocolType::ServerTime), nullptr); }

void LoginTransmitter::RequestDataVersions() {
    RequestList request;
    // Without a registry the request still goes out, with an empty key list. Otherwise it names
    // only the models whose AutoSyn is true.
    if (DataManagerPool::Instance()->HasRegistry())
        for (DataManagerBase* model : DataManagerPool::Instance()->Models())
            if (model->AutoSyn()) request.keys.push_back(model->DataKey());
    Send(static_cast<int>(HttpProtocolType::Version), &request);
}

void LoginTransmitter::RequestVersion(const std::vector<std::string>& keys) {
    RequestList request;
    request.keys = keys;
    Send(static_cast<int>(HttpProtocolType::Version), &request);
}

void LoginTransmitter::RequestPlayerData(const std::vector<std::string>& keys) {
    RequestList request;
    request.keys = keys;
    Send(static_cast<int>(HttpProtocolType::GetPlayerData), &request);
}

void LoginTransmitter::UploadPlayerData(const std::map<std::string, std::string>& datas) {
    RequestSendGameData request;
    request.Datas = datas;
    // The record is a local variable, so the pointer is valid only until this method returns.
    Send(static_cast<int>(HttpProtocolType::UpLoadPlayerData), &request);
}

void LoginTransmitter::UploadUserExtNet(const std::string& userExt) {
    UploadUserExtData request;
    request.userExt = userExt;
    Send(static_cast<int>(HttpProtocolType::UploadUserExt), &request);
}

void LoginTransmitter::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                               std::int64_t guestUid) {
    CutoverLoginData request;
    request.userId = userId;
    request.guestUserId = guestUserId;
    request.guestUid = guestUid;
    // This overload sends CutoverLogin; the longer one sends LoginForcedBind with the same record
    // type. The two fields not set here keep their defaults, and ToJson still writes them.
    Send(static_cast<int>(HttpProtocolType::CutoverLogin), &request);
}

void LoginTransmitter::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                               std::int64_t guestUid, bool keepGuestUserId,
                                               const std::string& attachment) {
    CutoverLoginData request;
    request.userId = userId;
    request.guestUserId = guestUserId;
    request.guestUid = guestUid;
    request.keepGuestUserId = keepGuestUserId;
    request.attachment = attachment;
    Send(static_cast<int>(HttpProtocolType::LoginForcedBind), &request);
}

void LoginTransmitter::RequestLoginOut(int mode, const std::string& userId) {
    LoginOutData request;
    request.mode = mode;
    request.userId = userId;
    Send(static_cast<int>(HttpProtocolType::LoginOut), &request);
}

void LoginTransmitter::RequestDataUploaded() { Send(static_cast<int>(HttpProtocolType::DataUploaded), nullptr); }
void LoginTransmitter::GetUserAttachment() { Send(static_cast<int>(HttpProtocolType::GetUserAttachment), nullptr); }

void LoginTransmitter::GetOtherPlayerData(std::int64_t uid, const std::vector<std::string>& keys) {
    RequestOtherList request;
    request.uid = uid;
    request.keys = keys;
    // The reply's default handler passes on the uid together with the data, so listeners can tell
    // which player it belongs to.
    Send(static_cast<int>(HttpProtocolType::GetOtherPlayerData), &request);
}

} // namespace GameFramework
