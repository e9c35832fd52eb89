#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/data/Json.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/TaskInfo.h"
#include "framework/kernel/TaskPool.h"
#include "framework/net/transfer/WebRequestHeaders.h"
#include "framework/net/transfer/WebRequestTask.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GameFramework {

class WebRequestAgent;

/// The process-wide web-request manager, a component on the scene object "WebRequestManager"
/// kept across scene loads. Requests are queued by priority and started on free agents in a
/// later frame (at most `WorkingTaskCapacity` at once); each result reaches the request's
/// callback: code 0 started (WebRequestStartEventArgs), 1 succeeded (WebRequestSuccessEventArgs),
/// 2 failed (WebRequestFailureEventArgs), start first and each at most once. Main thread.
class WebRequestManager : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.WebRequestManager")

public:
    /// Event code and record; the record is cleared when the callback returns.
    using ResultCallBack = TaskBase::ResultCallBackFunction;
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::string_view ObjectName = "WebRequestManager";
    /// Default largest response body kept.
    static constexpr std::uint64_t DefaultMaxResponseBytes = 32u * 1024u * 1024u;

    /// The live manager; finds or creates its scene object and component (needs a running player).
    static WebRequestManager* Instance();
    /// Removes every request, shuts every agent down and destroys the manager's scene object.
    void Shutdown();

    // Queueing: each answers the new request's serial id; an empty address throws
    // GameFrameworkException "无效的web地址". A request without body is a GET, one with a body a POST.
    /// The core form: `postData` absent for no body.
    int AddWebRequest(const std::string& webRequestUri, std::optional<Bytes> postData, int priority, Any userData,
                      ResultCallBack callback);
    /// `body` written as JSON (UTF-8); no body when null.
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    int AddWebRequest(const std::string& webRequestUri, const T* body, int priority, ResultCallBack callback) {
        return AddWebRequest(webRequestUri, body ? std::optional<Bytes>(ToBytes(ToJsonText(*body))) : std::nullopt, priority,
                             Any(), std::move(callback));
    }
    /// `body` written as JSON (UTF-8), logged (secrets masked) and checked for size; no body when null.
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    int AddWebRequest(const std::string& webRequestUri, const T* body, ResultCallBack callback, Any userData) {
        if (!body) return AddWebRequest(webRequestUri, std::nullopt, 0, std::move(userData), std::move(callback));
        return AddJsonWebRequest(webRequestUri, ToJsonText(*body), std::move(callback), std::move(userData));
    }
    /// The text's UTF-8 bytes as body; no body when the text is empty.
    int AddWebRequest(const std::string& webRequestUri, std::string_view body, ResultCallBack callback, Any userData);
    int AddWebRequest(const std::string& webRequestUri, const Bytes& postData, int priority, ResultCallBack callback);
    int AddWebRequest(const std::string& webRequestUri, const Bytes& postData, ResultCallBack callback);
    int AddWebRequest(const std::string& webRequestUri, int priority, ResultCallBack callback);
    int AddWebRequest(const std::string& webRequestUri, Any userData, ResultCallBack callback);
    int AddWebRequest(const std::string& webRequestUri, ResultCallBack callback);

    // Headers (copied into each request when it is queued)
    /// Adds or replaces a header; its value is not logged. A name that is not an HTTP token or a
    /// value holding CR, LF or NUL is refused with an error line and changes nothing.
    void SetRequestHeader(const std::string& name, const std::string& value);
    void ClearRequestHeader();
    /// The header table, or null before the first SetRequestHeader.
    const WebRequestHeaders* RequestHeaders() const { return m_headers ? &*m_headers : nullptr; }

    // Tasks
    bool RemoveWebRequest(int serialId);
    void RemoveAllWebRequests();
    std::vector<TaskInfo> GetAllWebRequestInfos() const;

    // Settings (applying to requests queued afterwards) and counts
    int WorkingTaskCapacity() const;
    void SetWorkingTaskCapacity(int capacity);
    /// Seconds of unscaled time a request may take from its start; 30 by default.
    float Timeout() const { return m_settings.Timeout; }
    void SetTimeout(float seconds) { m_settings.Timeout = seconds; }
    /// Largest response body; a larger one fails its request. 0 means no limit.
    std::uint64_t MaxResponseBytes() const { return m_settings.MaxResponseBytes; }
    void SetMaxResponseBytes(std::uint64_t bytes) { m_settings.MaxResponseBytes = bytes; }
    /// PEM file of the certificate authorities HTTPS servers are verified against; empty: the system's.
    const std::string& CertificateAuthorityFile() const { return m_settings.CertificateAuthorityFile; }
    void SetCertificateAuthorityFile(std::string path) { m_settings.CertificateAuthorityFile = std::move(path); }
    int FreeAgentCount() const;
    int WorkingAgentCount() const;
    int WaitingTaskCount() const;
    int TotalAgentCount() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    static std::string ToJsonText(const T& body) {
        if constexpr (requires { { body.dump() } -> std::convertible_to<std::string>; }) return body.dump();
        else return Json::ToJson(body);
    }
    static Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
    int AddJsonWebRequest(const std::string& webRequestUri, const std::string& json, ResultCallBack callback, Any userData);
    void AddAgentIfNeeded();
    void OnAgentStart(WebRequestAgent& agent);
    void OnAgentSuccess(WebRequestAgent& agent, const Bytes& bytes);
    void OnAgentFailure(WebRequestAgent& agent, const std::string& errorMessage);

    std::unique_ptr<TaskPool<WebRequestTask>> m_pool;
    WebRequestSettings m_settings;
    std::optional<WebRequestHeaders> m_headers;
    bool m_shutDown = false;

    static inline engine::Ref<WebRequestManager> s_instance;
};

} // namespace GameFramework
