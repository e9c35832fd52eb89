#pragma once

#include "framework/net/server/BaseHttpNetTransmitter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GameFramework {

/// The protocol table the server is reached through: one operation per request, and uploads of
/// saved data batched over three frames, keeping the last text per key. Main thread.
class LoginTransmitter : public BaseHttpNetTransmitter {
public:
    void Update() override;
    void InitProtocol() override;

    void RequestServerTime();
    /// The version request for every registered server-synced data model, in registry order.
    void RequestDataVersions();
    void RequestVersion(const std::vector<std::string>& keys);
    void RequestPlayerData(const std::vector<std::string>& keys);
    void UploadPlayerData(const std::map<std::string, std::string>& datas);
    /// Queues `json` under `dataKey` for the next batch (a later text of the key replaces it).
    void QueueUpload(const std::string& dataKey, const std::string& json);
    void UploadUserExtNet(const std::string& userExt);
    void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid);
    void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid,
                                 bool keepGuestUserId, const std::string& attachment);
    void RequestLoginOut(int mode, const std::string& userId);
    void RequestDataUploaded();
    void GetUserAttachment();
    void GetOtherPlayerData(std::int64_t uid, const std::vector<std::string>& keys);

    // Batching state, for tests
    const std::map<std::string, std::string>& PendingUploads() const { return m_pending; }
    bool IsUploadPending() const { return m_isPending; }

private:
    std::map<std::string, std::string> m_pending;
    bool m_isPending = false;
    int m_frames = 3;
};

} // namespace GameFramework
