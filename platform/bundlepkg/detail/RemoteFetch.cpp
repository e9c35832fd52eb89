/*
 * Fetches text with a GET request that Update polls: Start sends to the main address, and a
 * failure there can lead to one more request to the fallback. Update does nothing before Start or
 * after the end.
 */
#include "platform/bundlepkg/detail/RemoteFetch.h"

#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"

namespace platform::bundlepkg::detail {

RemoteFetch::RemoteFetch(std::string mainUrl, std::string fallbackUrl, int timeoutSeconds)
    : m_mainUrl(std::move(mainUrl)), m_fallbackUrl(std::move(fallbackUrl)), m_timeoutSeconds(timeoutSeconds) {}

RemoteFetch::~RemoteFetch() {
    // A request still under way is aborted, since nobody is left to read its answer.
    if (m_request && !m_request->IsDone()) m_request->GetWebRequest()->Abort();
}

void RemoteFetch::Start() { Send(m_mainUrl); }

void RemoteFetch::Send(const std::string& url) {
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(std::max(0, m_timeoutSeconds));
    m_request = request->SendWebRequest();
}

void RemoteFetch::Update() {
    if (m_done || !m_request || !m_request->IsDone()) return;
    const auto& request = *m_request->GetWebRequest();
    if (request.GetResult() == engine::WebRequestResult::Success) {
        m_text = request.GetText();
        m_done = true;
        return;
    }
    std::string why = request.GetUrl() + ": " + (request.GetError().empty() ? std::string("request failed") : request.GetError());
    // m_onFallback limits this to one retry; an empty or identical fallback address is skipped.
    if (!m_onFallback && !m_fallbackUrl.empty() && m_fallbackUrl != m_mainUrl) {
        m_onFallback = true;
        m_error = why;
        Send(m_fallbackUrl);
        return;
    }
    // When both attempts fail the two reasons are joined, as in "a: timeout; b: refused".
    m_error = m_error.empty() ? why : m_error + "; " + why;
    m_done = true;
}

} // namespace platform::bundlepkg::detail
