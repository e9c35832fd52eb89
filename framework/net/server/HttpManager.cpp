/*
 * Sends requests to the account and save-data server and routes the replies. Init builds the URLs,
 * registers the default handlers and makes the login transmitter, to which the request methods
 * forward; without one they send nothing. Send is the manager's own route: it finds the URL,
 * checks the record and passes it to the transport, and the reply returns through OnWebResult to
 * the handlers registered in HttpNetAcion. The transport is static, so it can be set before a
 * manager exists.
 */
#include "framework/net/server/HttpManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/CLog.h"
#include "framework/net/server/HttpNetAcion.h"
#include "framework/net/server/HttpProtocolType.h"
#include "framework/net/server/HttpRecords.h"
#include "framework/net/server/HttpResultHandling.h"
#include "framework/net/server/HttpUrl.h"
#include "framework/net/server/IProtocolVerify.h"
#include "framework/net/server/WebRequestManagerRequests.h"

namespace GameFramework {

HttpManager* HttpManager::Instance() {
    if (HttpManager* manager = s_instance.Get()) return manager;
    // Reached when the stored reference is empty. An object or component already in the scene is
    // reused, so a second manager is not added beside it.
    engine::GameObject* go = engine::GameObject::Find("HttpManager");
    if (!go) go = engine::GameObject::Create("HttpManager");
    engine::SceneManager::DontDestroyOnLoad(go);
    HttpManager* manager = go->GetComponent<HttpManager>();
    if (!manager) manager = go->AddComponent<HttpManager>();
    s_instance = engine::Ref<HttpManager>(manager);
    return manager;
}

// The component itself and the reference to it stay; only its state is cleared, so Init can run on
// the same manager again.
void HttpManager::Reset() {
    HttpUrl::Reset();
    HttpNetAcion::ClearResponseActions();
    s_requests.reset();
    if (HttpManager* manager = s_instance.Get()) {
        manager->m_transmitters.clear();
        manager->m_loginTransmitter.reset();
        manager->m_verifier.reset();
        manager->m_isInit = false;
    }
}

void HttpManager::SetWebRequests(std::shared_ptr<IServerWebRequests> requests) { s_requests = std::move(requests); }

IServerWebRequests& HttpManager::WebRequests() {
    // Made on first use, and again after Reset or after a null service was set.
    if (!s_requests) s_requests = std::make_shared<WebRequestManagerRequests>();
    return *s_requests;
}

void HttpManager::AddWebRequest(const std::string& url, const std::optional<std::string>& body,
                                IServerWebRequests::Callback callback, int protocolId) {
    WebRequests().AddWebRequest(url, body, std::move(callback), protocolId);
}

void HttpManager::Init(const std::string& baseUrl, std::shared_ptr<IProtocolVerify> verifier) {
    // A second call changes nothing, not even the base URL or the verifier, until Dispose or Reset
    // clears the flag.
    if (m_isInit) return;
    if (!baseUrl.empty()) HttpUrl::BaseUrl(baseUrl);
    HttpUrl::BuildUrls();
    m_verifier = std::move(verifier);
    HttpNetAcion::RegisterDefaultActions();
    m_isInit = true;
    m_loginTransmitter = CreateTransmotter<LoginTransmitter>(baseUrl);
    m_loginTransmitter->InitProtocol();
}

void HttpManager::Dispose() {
    HttpUrl::ClearUrls();
    HttpNetAcion::ClearResponseActions();
    m_transmitters.clear();
    m_isInit = false;
}

void HttpManager::Update() {
    // A transmitter's update may create or drop transmitters: walk a copy.
    auto transmitters = m_transmitters;
    // The copied map shares ownership, so a transmitter dropped during the loop stays alive until
    // the loop is done.
    for (auto& [id, transmitter] : transmitters) transmitter->Update();
}

void HttpManager::Send(int protocolId, const IRequesData* request) {
    const std::optional<std::string> url = HttpUrl::GetUrl(protocolId);
    if (!url || url->empty()) {
        CLog::Warning("NetHtpp:协议号[" + std::to_string(protocolId) + "]对应的URL为空");
        return;
    }
    bool valid = true;
    // Acceptance by the verifier settles the matter. Without a verifier, or when it returns false,
    // the fixed rules decide: id 4 needs a RequestSendGameData, and a null request fails there
    // because the cast of null gives null. An id without a rule, such as 7, passes with any
    // request or none.
    if (!(m_verifier && m_verifier->VerifyProtocolByRequestData(protocolId, request))) {
        if (protocolId == 4) valid = dynamic_cast<const RequestSendGameData*>(request) != nullptr;
        else if (protocolId == 14) valid = dynamic_cast<const CutoverLoginData*>(request) != nullptr;
        else if (protocolId == 12) valid = dynamic_cast<const RequestList*>(request) != nullptr;
    }
    if (!valid) {
        const std::string shown = request ? request->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                                          : std::string("null");
        CLog::Warning("NetHtpp:[" + shown + "]请求数据不合法协议号[" + std::to_string(protocolId) + "]的规则");
        return;
    }
    CLog::NetLog("Send:[" + std::to_string(protocolId) + "] URL[" + *url + "]");
    std::optional<std::string> body;
    // Invalid UTF-8 in a field is replaced, since dump would throw on it by default. Without a
    // request the body stays unset, which is not the same as an empty text.
    if (request) body = request->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The reply may come after the manager is gone; the reference then gives null and the result
    // is dropped, where a captured `this` would dangle.
    engine::Ref<HttpManager> self(this);
    AddWebRequest(*url, body, [self](const ServerWebResult& result) {
        if (HttpManager* manager = self.Get()) manager->OnWebResult(result);
    }, protocolId);
}

void HttpManager::OnWebResult(const ServerWebResult& result) {
    if (result.state == 0) return;
    HandleServerWebResult(result, std::nullopt, [](int protocolId, const std::string& text) {
        const std::vector<HttpNetAcion::Handler>* handlers = HttpNetAcion::GetResponseActions(protocolId);
        if (!handlers) {
            CLog::Warning("NetHtpp:协议号" + std::to_string(protocolId) + " 没有找到相应的处理函数了");
            return;
        }
        // A handler may change the list: call by index over a copy.
        const std::vector<HttpNetAcion::Handler> list = *handlers;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]) list[i](text);
    });
}

// The caller gets a plain pointer without ownership: it must not be kept past a Dispose or Reset,
// which empty the map. An unknown id gives null.
BaseHttpNetTransmitter* HttpManager::GetTransmotter(int id) const {
    auto found = m_transmitters.find(id);
    return found == m_transmitters.end() ? nullptr : found->second.get();
}

// Like the forwarders below up to RequestCutoverLoginData, it drops the call without a log when
// there is no login transmitter, so a caller learns nothing of it.
void HttpManager::RequestServerTime() {
    if (m_loginTransmitter) m_loginTransmitter->RequestServerTime();
}
void HttpManager::RequestDataVersions() {
    if (m_loginTransmitter) m_loginTransmitter->RequestDataVersions();
}
void HttpManager::RequestPlayerData(const std::vector<std::string>& keys) {
    if (m_loginTransmitter) m_loginTransmitter->RequestPlayerData(keys);
}
void HttpManager::QueueUpload(const std::string& dataKey, const std::string& json) {
    if (m_loginTransmitter) m_loginTransmitter->QueueUpload(dataKey, json);
}
void HttpManager::UploadPlayerData(const std::map<std::string, std::string>& datas) {
    if (m_loginTransmitter) m_loginTransmitter->UploadPlayerData(datas);
}
void HttpManager::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                          std::int64_t guestUid) {
    if (m_loginTransmitter) m_loginTransmitter->RequestCutoverLoginData(userId, guestUserId, guestUid);
}

void HttpManager::UploadUserExtNet(const std::string& userExt) {
    if (!m_isInit) {
        CLog::NetLog("请先初始化HttpManager");
        return;
    }
    if (userExt.empty()) {
        CLog::NetLog("字段不能为空");
        return;
    }
    // Needs no null check: m_isInit is set only in Init, which also makes the transmitter.
    m_loginTransmitter->UploadUserExtNet(userExt);
}

void HttpManager::ApplyLoginToken(const ResponseLoginInfo& reply) { SetLoginToken(reply.data.token); }

// The token is held by the current transport as a header, not by the manager, so it can be set
// before Init.
void HttpManager::SetLoginToken(const std::string& token) { WebRequests().SetRequestHeader("token", token); }

void HttpManager::ClearLoginToken() { WebRequests().RemoveRequestHeader("token"); }

} // namespace GameFramework
