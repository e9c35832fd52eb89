/*
 * Owns the requests of one chat; the destructor runs Dispose, which can be repeated because the
 * table is emptied.
 */
#include "framework/net/shared/AIChat.h"

namespace GameFramework {

AIChat::~AIChat() { Dispose(); }

void AIChat::Ask(const std::string& /*question*/, AIChatRequest::CallBackFunction /*callBack*/) {}

void AIChat::Dispose() {
    for (auto& [id, request] : m_requests) request->Dispose();
    m_requests.clear();
    m_disposed = true;
}

} // namespace GameFramework
