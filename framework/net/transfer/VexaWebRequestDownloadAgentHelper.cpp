#include "framework/net/transfer/VexaWebRequestDownloadAgentHelper.h"

#include "engine/core/GameObject.h"
#include "engine/io/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/DownloadAgentHelperErrorEventArgs.h"
#include "framework/net/transfer/DownloadAgentHelperEventArgs.h"
#include "framework/net/transfer/WebRequestHeaders.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace GameFramework {

void VexaWebRequestDownloadAgentHelper::Awake() {
    DownloadAgentHelperBase::Awake();
    m_buffer.assign(ReceiveBufferSize, 0);
}

bool VexaWebRequestDownloadAgentHelper::HasAllReceivers() const {
    return !m_updateBytes.Empty() && !m_updateLength.Empty() && !m_complete.Empty() && !m_error.Empty();
}

void VexaWebRequestDownloadAgentHelper::Download(const std::string& downloadUri, const Any&) {
    if (!HasAllReceivers()) {
        CLog::Error("Download agent helper handler is invalid.");
        return;
    }
    Send(downloadUri, {});
}

void VexaWebRequestDownloadAgentHelper::Download(const std::string& downloadUri, std::int64_t fromPosition, const Any&) {
    if (!HasAllReceivers()) return;
    Send(downloadUri, "bytes=" + std::to_string(fromPosition) + "-");
}

void VexaWebRequestDownloadAgentHelper::Download(const std::string& downloadUri, std::int64_t fromPosition, std::int64_t toPosition,
                                                 const Any&) {
    if (!HasAllReceivers()) {
        CLog::Error("Download agent helper handler is invalid.");
        return;
    }
    Send(downloadUri, "bytes=" + std::to_string(fromPosition) + "-" + std::to_string(toPosition));
}

void VexaWebRequestDownloadAgentHelper::Send(const std::string& downloadUri, const std::string& range) {
    Reset();
    m_received = 0;
    auto request = engine::WebRequest::Get(downloadUri);
    if (!range.empty()) request->SetRequestHeader("Range", range);
    request->SetTimeout(EngineTimeoutSeconds(m_timeoutSeconds));
    request->SetMaxResponseBytes(m_maxBytes > 0 ? static_cast<std::uint64_t>(m_maxBytes) : 0);
    request->SetReceiveHandler(ReceiveBufferSize, [this](const std::uint8_t* data, std::size_t length) { Receive(data, length); });
    request->SendWebRequest();
    m_request = std::move(request);
}

void VexaWebRequestDownloadAgentHelper::Receive(const std::uint8_t* data, std::size_t length) {
    if (!m_request || length == 0) return;
    std::memcpy(m_buffer.data(), data, length);
    const int size = static_cast<int>(length);
    m_received += size;
    auto bytes = DownloadAgentHelperUpdateBytesEventArgs::Create(&m_buffer, 0, size);
    m_updateBytes.Raise(*this, *bytes);
    bytes->Clear();
    if (!m_request) return;  // a receiver stopped the download
    auto delta = DownloadAgentHelperUpdateLengthEventArgs::Create(size);
    m_updateLength.Raise(*this, *delta);
    delta->Clear();
}

void VexaWebRequestDownloadAgentHelper::Update() {
    if (!m_request || !m_request->IsDone()) return;
    std::shared_ptr<engine::WebRequest> request = m_request;
    if (request->IsNetworkError() || request->IsHttpError()) {
        auto e = DownloadAgentHelperErrorEventArgs::Create(request->GetResponseCode() == RangeNotSatisfiableErrorCode, request->GetError());
        m_error.Raise(*this, *e);
        e->Clear();
        return;
    }
    auto e = DownloadAgentHelperCompleteEventArgs::Create(m_received);
    m_complete.Raise(*this, *e);
    e->Clear();
}

void VexaWebRequestDownloadAgentHelper::Reset() {
    if (m_request) m_request->Abort();
    m_request.reset();
    std::fill(m_buffer.begin(), m_buffer.end(), std::uint8_t{0});
}

void VexaWebRequestDownloadAgentHelper::Shutdown() {
    Reset();
    m_disposed = true;
    engine::Object::Destroy(GetGameObject());
}

void VexaWebRequestDownloadAgentHelper::OnDestroy() { Reset(); }

} // namespace GameFramework
