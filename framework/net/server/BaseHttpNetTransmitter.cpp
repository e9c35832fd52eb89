/*
 * Maps protocol ids to an address and a handler, sends requests through HttpManager and passes
 * answer texts to the handler of their protocol. Send looks up the address, the web call later
 * comes back through OnWebResult, and HandleServerWebResult decides whether the handler is called.
 * A transmitter must be owned by a shared_ptr for answers to reach it.
 */
#include "framework/net/server/BaseHttpNetTransmitter.h"

#include "framework/kernel/CLog.h"
#include "framework/net/server/HttpManager.h"
#include "framework/net/server/HttpRecords.h"
#include "framework/net/server/HttpResultHandling.h"

#include <functional>

namespace GameFramework {

// The mask keeps the low 31 bits of the pointer's hash, so the id is never negative: a hash of
// 0x80000005 gives 5.
BaseHttpNetTransmitter::BaseHttpNetTransmitter()
    : m_id(static_cast<int>(std::hash<const void*>{}(this) & 0x7fffffff)) {}

void BaseHttpNetTransmitter::Dispose() {
    m_urls.clear();
    m_actions.clear();
    m_disposed = true;
}

void BaseHttpNetTransmitter::AddHttpProtocol(int protocolId, const std::string& url, HttpNetAcion::Handler handler) {
    if (m_urls.count(protocolId)) {
        CLog::NetLog("[" + std::to_string(m_id) + "]添加协议失败，重复的协议ID[" + std::to_string(protocolId) + "]");
        return;
    }
    m_urls[protocolId] = url;
    m_actions[protocolId] = handler;
}

std::string BaseHttpNetTransmitter::UrlOf(int protocolId) const {
    auto found = m_urls.find(protocolId);
    return found == m_urls.end() ? std::string() : found->second;
}

void BaseHttpNetTransmitter::Send(int protocolId, const IRequesData* request) {
    const std::string id = std::to_string(m_id);
    // Checked before the lookup, because Dispose empties the table and the protocol would
    // otherwise be reported as not found.
    if (m_disposed) {
        CLog::NetLog("http发射器[" + id + "]已经摧毁");
        return;
    }
    auto found = m_urls.find(protocolId);
    if (found == m_urls.end()) {
        CLog::NetLog("[" + id + "]未找到协议号[" + std::to_string(protocolId) + "] 的地址URL");
        return;
    }
    if (found->second.empty()) {
        CLog::NetLog("[" + id + "]协议号[" + std::to_string(protocolId) + "]的地址为空");
        return;
    }
    CLog::NetLog("[" + id + "]Send:[" + std::to_string(protocolId) + "] URL[" + found->second + "]");
    std::optional<std::string> body;
    // Invalid UTF-8 is replaced instead of making dump throw; a null request leaves the body
    // unset.
    if (request) body = request->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The callback holds only a weak reference, so a request in flight does not keep the
    // transmitter alive.
    std::weak_ptr<BaseHttpNetTransmitter> self = weak_from_this();
    HttpManager::AddWebRequest(
        found->second, body,
        [self](const ServerWebResult& result) {
            if (auto transmitter = self.lock()) transmitter->OnWebResult(result);
        },
        protocolId);
}

void BaseHttpNetTransmitter::OnWebResult(const ServerWebResult& result) {
    if (result.state == 0) return;
    if (m_disposed) {
        CLog::NetLog("http发射器[" + std::to_string(m_id) + "]已经摧毁");
        return;
    }
    HandleServerWebResult(result, m_id, [this](int protocolId, const std::string& text) {
        // A protocol registered with an empty handler is passed over.
        auto found = m_actions.find(protocolId);
        if (found != m_actions.end() && found->second) found->second(text);
    });
}

} // namespace GameFramework
