#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class WebRequest;
}

namespace GameFramework {

/// One question of a chat: the running web request, the answer callback and the reply text.
class AIChatRequest {
public:
    using CallBackFunction = std::function<void(const std::string&)>;

    AIChatRequest(int id, std::shared_ptr<engine::WebRequest> webRequest, CallBackFunction callBack);
    ~AIChatRequest();
    AIChatRequest(const AIChatRequest&) = delete;
    AIChatRequest& operator=(const AIChatRequest&) = delete;

    /// Polled while waiting: 0 still running; 1 done, the body kept as the reply text; 2 ended
    /// with a network or HTTP error (or no request), which the callback receives as
    /// "<color=#FF0500>[AI:]错误[" error "]</color>".
    int Check();
    /// Passes `choices[0].message.content` of the reply text to the callback; a reply that does
    /// not parse or has no choices logs the warning "解析服务器数据错误：" and calls nothing.
    void CallBack();
    /// Drops the callback and aborts and forgets the request.
    void Dispose();

    int Id() const { return m_id; }
    const std::string& ResponseText() const { return m_responseText; }

private:
    int m_id = 0;
    std::shared_ptr<engine::WebRequest> m_webRequest;
    CallBackFunction m_callBack;
    std::string m_responseText;
};

} // namespace GameFramework
