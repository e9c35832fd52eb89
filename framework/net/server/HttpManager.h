#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/net/server/IServerWebRequests.h"
#include "framework/net/server/LoginTransmitter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

class IProtocolVerify;
class IRequesData;
struct ResponseLoginInfo;

/// The client of the account and save-data server: maps protocol ids to URLs, sends records
/// through the web-request manager, reads the reply envelope and hands the raw reply to the
/// handlers. Owns the login transmitter. A scene component on the object "HttpManager"; main
/// thread. Nothing starts it unless a caller runs Init.
class HttpManager : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.HttpManager")

public:
    /// The manager, made on its own scene object (kept across scene loads) on first use.
    static HttpManager* Instance();
    /// The manager when one exists, else null (nothing is made).
    static HttpManager* Existing() { return s_instance.Get(); }
    /// Forgets the URLs, handlers, transport and the manager's state (tests, a new boot).
    static void Reset();

    // Transport
    /// The web-request service requests go through; null (the start) means the framework's
    /// web-request manager.
    static void SetWebRequests(std::shared_ptr<IServerWebRequests> requests);
    static IServerWebRequests& WebRequests();
    static void AddWebRequest(const std::string& url, const std::optional<std::string>& body,
                              IServerWebRequests::Callback callback, int protocolId);

    // Lifecycle
    /// Runs once until Dispose: the base URL (kept when empty), the URLs, the verifier, the
    /// default handlers, then the login transmitter.
    void Init(const std::string& baseUrl, std::shared_ptr<IProtocolVerify> verifier);
    bool IsInit() const { return m_isInit; }
    /// Clears the extra URLs, the handler registry and the transmitter map; Init may run again.
    void Dispose();
    void Update() override;

    // The manager's own route
    void Send(int protocolId, const IRequesData* request);
    void OnWebResult(const ServerWebResult& result);

    // Transmitters
    template <class T>
    std::shared_ptr<T> CreateTransmotter(const std::string& baseUrl) {
        auto transmitter = std::make_shared<T>();
        transmitter->BaseUrl(baseUrl);
        m_transmitters[transmitter->Id()] = transmitter;
        return transmitter;
    }
    BaseHttpNetTransmitter* GetTransmotter(int id) const;
    /// The login transmitter, or null before Init.
    LoginTransmitter* GetLoginTransmitter() const { return m_loginTransmitter.get(); }

    // Forwarded to the login transmitter
    void RequestServerTime();
    void RequestDataVersions();
    void RequestPlayerData(const std::vector<std::string>& keys);
    void QueueUpload(const std::string& dataKey, const std::string& json);
    void UploadPlayerData(const std::map<std::string, std::string>& datas);
    void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid);
    /// Checks its input, then forwards.
    void UploadUserExtNet(const std::string& userExt);

    // Login token (the "token" header of every later request; never logged)
    static void ApplyLoginToken(const ResponseLoginInfo& reply);
    static void SetLoginToken(const std::string& token);
    static void ClearLoginToken();

private:
    static inline engine::Ref<HttpManager> s_instance;
    static inline std::shared_ptr<IServerWebRequests> s_requests;

    std::shared_ptr<LoginTransmitter> m_loginTransmitter;
    bool m_isInit = false;
    std::map<int, std::shared_ptr<BaseHttpNetTransmitter>> m_transmitters;
    std::shared_ptr<IProtocolVerify> m_verifier;
};

} // namespace GameFramework
