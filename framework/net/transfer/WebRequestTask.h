#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/TaskBase.h"
#include "framework/net/transfer/WebRequestHeaders.h"
#include "framework/net/transfer/WebRequestTaskStatus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

/// What a web request needs besides its address and body; copied from the manager when the
/// request is queued.
struct WebRequestSettings {
    float Timeout = 30.0f;                   ///< seconds of unscaled time the whole request may take
    std::uint64_t MaxResponseBytes = 0;      ///< largest response body kept; 0 = no limit
    std::string CertificateAuthorityFile;    ///< PEM file HTTPS servers are verified against; empty = the system's
};

/// One queued web request of the web-request manager. Serial ids count per process from 1.
class WebRequestTask : public TaskBase {
public:
    /// A new task with the next serial id. `postData` absent: a request without body.
    /// `httpHead` is copied; absent when the manager had no header table.
    static std::shared_ptr<WebRequestTask> Create(std::string webRequestUri, std::optional<std::vector<std::uint8_t>> postData,
                                                  int priority, WebRequestSettings settings, Any userData,
                                                  std::optional<WebRequestHeaders> httpHead,
                                                  ResultCallBackFunction resultCallBack);

    WebRequestTaskStatus Status() const { return m_status; }
    void SetStatus(WebRequestTaskStatus status) { m_status = status; }
    const std::string& WebRequestUri() const { return m_webRequestUri; }
    /// The body, or null for a request without one.
    const std::vector<std::uint8_t>* GetPostData() const { return m_postData ? &*m_postData : nullptr; }
    /// Seconds of unscaled time the request may take.
    float Timeout() const { return m_settings.Timeout; }
    const WebRequestSettings& Settings() const { return m_settings; }
    /// Handed back in every event of the request.
    const Any& UserData() const { return m_userData; }
    /// The headers copied when queued, or null.
    const WebRequestHeaders* HttpHead() const { return m_httpHead ? &*m_httpHead : nullptr; }

    /// The address.
    std::string Description() const override { return m_webRequestUri; }
    /// Empties every field.
    void Clear() override;

private:
    WebRequestTaskStatus m_status = WebRequestTaskStatus::Todo;
    std::string m_webRequestUri;
    std::optional<std::vector<std::uint8_t>> m_postData;
    WebRequestSettings m_settings;
    Any m_userData;
    std::optional<WebRequestHeaders> m_httpHead;

    static inline int s_serial = 0;
};

} // namespace GameFramework
