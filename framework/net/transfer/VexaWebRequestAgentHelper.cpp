#include "framework/net/transfer/VexaWebRequestAgentHelper.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/io/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SdkServices.h"
#include "framework/net/transfer/WebRequestAgentHelperCompleteEventArgs.h"
#include "framework/net/transfer/WebRequestAgentHelperErrorEventArgs.h"
#include "framework/net/transfer/WebRequestHeaders.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace GameFramework {

void VexaWebRequestAgentHelper::Request(const std::string& url, const WebRequestHeaders* headers) {
    if (m_complete.Empty() || m_error.Empty()) {
        CLog::Error("Web request agent helper handler is invalid.");
        return;
    }
    m_url = url;
    Send(engine::WebRequest::Get(url), headers);
}

void VexaWebRequestAgentHelper::Request(const std::string& url, const std::vector<std::uint8_t>& postData,
                                        const WebRequestHeaders* headers) {
    if (m_complete.Empty() || m_error.Empty()) return;
    m_url = url;
    Send(engine::WebRequest::Post(url, postData), headers);
}

void VexaWebRequestAgentHelper::Send(std::shared_ptr<engine::WebRequest> request, const WebRequestHeaders* headers) {
    Reset();
    m_startTime = engine::Time::UnscaledTime();
    if (engine::WebAddress::Parse(m_url).kind == engine::WebAddress::Kind::Unsupported) {
        m_refusal = "Unsupported address: " + m_url;
        return;
    }
    try {
        request->SetRequestHeader("Content-Type", "application/json;charset=UTF-8");
        if (headers)
            for (const auto& [name, value] : *headers) request->SetRequestHeader(name, value);
        request->SetTimeout(EngineTimeoutSeconds(m_settings.Timeout));
        request->SetMaxResponseBytes(m_settings.MaxResponseBytes);
        request->SetCertificateAuthorityFile(m_settings.CertificateAuthorityFile);
    } catch (const std::invalid_argument& e) {
        m_refusal = e.what();
        return;
    }
    request->SendWebRequest();
    m_request = std::move(request);
}

void VexaWebRequestAgentHelper::Update() {
    if (m_refusal) {
        std::string message = std::move(*m_refusal);
        m_refusal.reset();
        SdkServices::Get().ReportGameNetInfo(0, m_url, "0", 1, message, 0);
        RaiseError(message);
        return;
    }
    if (!m_request || !m_request->IsDone()) return;
    // Held: a receiver resets this helper, which lets go of the request.
    std::shared_ptr<engine::WebRequest> request = m_request;
    const double elapsed = (engine::Time::UnscaledTime() - m_startTime) * 1000.0;
    const int milliseconds = std::isfinite(elapsed) && elapsed < static_cast<double>(std::numeric_limits<int>::max())
                                 ? static_cast<int>(elapsed)
                                 : std::numeric_limits<int>::min();
    if (request->IsNetworkError() || request->IsHttpError()) {
        SdkServices::Get().ReportGameNetInfo(0, request->GetUrl(), "0", request->IsNetworkError() ? 1 : 2,
                                             request->GetError(), milliseconds);
        RaiseError(request->GetError());
        return;
    }
    SdkServices::Get().ReportGameNetInfo(0, request->GetUrl(), "1", 0, std::string(), milliseconds);
    WebRequestAgentHelperCompleteEventArgs e(request->GetData());
    m_complete.Raise(*this, e);
    e.Clear();
}

void VexaWebRequestAgentHelper::RaiseError(const std::string& message) {
    WebRequestAgentHelperErrorEventArgs e(message);
    m_error.Raise(*this, e);
    e.Clear();
}

void VexaWebRequestAgentHelper::Reset() {
    if (m_request) m_request->Abort();
    m_request.reset();
    m_refusal.reset();
}

void VexaWebRequestAgentHelper::Shutdown() {
    CLog::Log("摧毁下载辅助器");
    Reset();
    m_disposed = true;
    engine::Object::Destroy(GetGameObject());
}

void VexaWebRequestAgentHelper::OnDestroy() { Reset(); }

} // namespace GameFramework
