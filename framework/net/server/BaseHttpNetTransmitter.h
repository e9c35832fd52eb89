#pragma once

#include "framework/net/server/HttpNetAcion.h"
#include "framework/net/server/IServerWebRequests.h"

#include <map>
#include <memory>
#include <string>

namespace GameFramework {

class IRequesData;

/// Base of the transmitters: a URL and exactly one handler per protocol id. Made by
/// HttpManager::CreateTransmotter (shared, so a reply in flight finds it or nothing). Main thread.
class BaseHttpNetTransmitter : public std::enable_shared_from_this<BaseHttpNetTransmitter> {
public:
    BaseHttpNetTransmitter();
    virtual ~BaseHttpNetTransmitter() = default;

    int Id() const { return m_id; }
    const std::string& BaseUrl() const { return m_baseUrl; }
    void BaseUrl(std::string url) { m_baseUrl = std::move(url); }
    bool IsDisposed() const { return m_disposed; }

    /// Clears both tables and marks the transmitter disposed.
    virtual void Dispose();
    /// Every frame; nothing in the base.
    virtual void Update() {}
    /// Fills the tables; nothing in the base.
    virtual void InitProtocol() {}

    /// Adds a protocol; a taken id logs and keeps the first entry.
    void AddHttpProtocol(int protocolId, const std::string& url, HttpNetAcion::Handler handler);
    /// Sends `request` (none: a GET) to the id's URL, without record checks.
    void Send(int protocolId, const IRequesData* request);
    /// The web-request manager's callback.
    void OnWebResult(const ServerWebResult& result);
    /// The URL of `protocolId`, or empty.
    std::string UrlOf(int protocolId) const;

protected:
    std::string m_baseUrl;

private:
    int m_id = 0;
    std::map<int, std::string> m_urls;
    std::map<int, HttpNetAcion::Handler> m_actions;
    bool m_disposed = false;
};

} // namespace GameFramework
