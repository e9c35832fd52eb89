#pragma once

#include "framework/net/shared/AIChatRequest.h"

#include <map>
#include <memory>
#include <string>

namespace GameFramework {

/// A chat handed out by AIMgr; it would hold one request per question. Sending is not wired.
class AIChat {
public:
    AIChat() = default;
    ~AIChat();
    AIChat(const AIChat&) = delete;
    AIChat& operator=(const AIChat&) = delete;

    /// Does nothing: no request is made and `callBack` is never called.
    void Ask(const std::string& question, AIChatRequest::CallBackFunction callBack);
    /// Disposes every request, empties the table and marks the chat disposed.
    void Dispose();

    bool IsDisposed() const { return m_disposed; }
    /// The requests by id.
    const std::map<int, std::unique_ptr<AIChatRequest>>& Requests() const { return m_requests; }

private:
    std::map<int, std::unique_ptr<AIChatRequest>> m_requests;
    bool m_disposed = false;
};

} // namespace GameFramework
