#pragma once

#include "framework/net/transfer/EventSubscribers.h"
#include "framework/net/transfer/WebRequestAgentHelperBase.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class WebRequest;
}

namespace GameFramework {

/// The web-request helper over the engine's web requests: one request at a time, polled every
/// frame; every outcome is reported to the network-quality report before its event is raised.
/// Addresses other than http(s) and local files are refused without a request.
class VexaWebRequestAgentHelper : public WebRequestAgentHelperBase {
    ENGINE_TYPE("GameFramework.VexaWebRequestAgentHelper")

public:
    int AddWebRequestAgentHelperComplete(CompleteHandler handler) override { return m_complete.Add(std::move(handler)); }
    void RemoveWebRequestAgentHelperComplete(int id) override { m_complete.Remove(id); }
    int AddWebRequestAgentHelperError(ErrorHandler handler) override { return m_error.Add(std::move(handler)); }
    void RemoveWebRequestAgentHelperError(int id) override { m_error.Remove(id); }
    void Request(const std::string& url, const WebRequestHeaders* headers) override;
    void Request(const std::string& url, const std::vector<std::uint8_t>& postData, const WebRequestHeaders* headers) override;
    void Reset() override;
    void Shutdown() override;
    void SetRequestSettings(const WebRequestSettings& settings) override { m_settings = settings; }

    /// Whether a request is running.
    bool IsBusy() const { return m_request != nullptr || m_refusal.has_value(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Send(std::shared_ptr<engine::WebRequest> request, const WebRequestHeaders* headers);
    void RaiseError(const std::string& message);

    std::shared_ptr<engine::WebRequest> m_request;
    std::string m_url;
    std::optional<std::string> m_refusal;  ///< why the last request was never sent
    double m_startTime = 0.0;              ///< unscaled seconds
    bool m_disposed = false;
    WebRequestSettings m_settings;
    EventSubscribers<IWebRequestAgentHelper&, WebRequestAgentHelperCompleteEventArgs&> m_complete;
    EventSubscribers<IWebRequestAgentHelper&, WebRequestAgentHelperErrorEventArgs&> m_error;
};

} // namespace GameFramework
