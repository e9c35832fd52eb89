#pragma once

#include <memory>
#include <string>

namespace engine {
class WebRequestAsyncOperation;
}

namespace platform::bundlepkg::detail {

/// A small text file (version, manifest) fetched from the main address, then once from the
/// fallback address when that differs and the first failed.
class RemoteFetch {
public:
    RemoteFetch(std::string mainUrl, std::string fallbackUrl, int timeoutSeconds);
    ~RemoteFetch();

    void Start();
    void Update();

    bool IsDone() const { return m_done; }
    bool Succeeded() const { return m_done && m_error.empty(); }
    const std::string& Error() const { return m_error; }
    const std::string& Text() const { return m_text; }

private:
    void Send(const std::string& url);

    std::string m_mainUrl;
    std::string m_fallbackUrl;
    int m_timeoutSeconds;
    bool m_onFallback = false;
    bool m_done = false;
    std::string m_error;
    std::string m_text;
    std::shared_ptr<engine::WebRequestAsyncOperation> m_request;
};

} // namespace platform::bundlepkg::detail
