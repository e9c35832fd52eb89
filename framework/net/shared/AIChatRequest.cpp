/*
 * Wraps one running web request. The owner polls Check until it is nonzero: 1 means the body is
 * stored and CallBack can deliver it, while 2 means the callback already received the error.
 * Dispose ends both paths.
 */
#include "framework/net/shared/AIChatRequest.h"

#include "engine/web/WebRequest.h"
#include "framework/kernel/CLog.h"
#include "framework/net/shared/AIRespondData.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace GameFramework {

AIChatRequest::AIChatRequest(int id, std::shared_ptr<engine::WebRequest> webRequest, CallBackFunction callBack)
    : m_id(id), m_webRequest(std::move(webRequest)), m_callBack(std::move(callBack)) {}

AIChatRequest::~AIChatRequest() { Dispose(); }

int AIChatRequest::Check() {
    // Errors are tested before completion, so a failed request is never taken for a finished
    // reply.
    if (!m_webRequest || m_webRequest->IsNetworkError() || m_webRequest->IsHttpError()) {
        const std::string error = m_webRequest ? m_webRequest->GetError() : std::string("no request");
        if (m_callBack) m_callBack("<color=#FF0500>[AI:]错误[" + error + "]</color>");
        return 2;
    }
    if (!m_webRequest->IsDone()) return 0;
    m_responseText = m_webRequest->GetText();
    return 1;
}

void AIChatRequest::CallBack() {
    std::string content;
    try {
        AIRespondData reply = AIRespondData::Parse(m_responseText);
        // Thrown inside the try so an empty list takes the same warning path as unparsable text.
        if (reply.choices.empty()) throw std::out_of_range("the reply has no choices");
        content = std::move(reply.choices[0].message.content);
    } catch (const std::exception& e) {
        CLog::Warning(std::string("解析服务器数据错误：") + e.what());
        return;
    }
    if (m_callBack) m_callBack(content);
}

void AIChatRequest::Dispose() {
    // Cleared before Abort, so nothing triggered by the abort can reach the callback.
    m_callBack = nullptr;
    if (m_webRequest) m_webRequest->Abort();
    m_webRequest.reset();
}

} // namespace GameFramework
