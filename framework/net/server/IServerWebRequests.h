#pragma once

#include <functional>
#include <optional>
#include <string>

namespace GameFramework {

/// What one web request reports to its callback: state 0 when it starts, then once 1 with the
/// reply bytes or 2 with an error text.
struct ServerWebResult {
    int state = 0;
    std::string bytes;     ///< the reply body (state 1)
    std::string errorText; ///< what failed (state 2), "Timeout" after 30 seconds without reply
    std::string url;
    int userData = 0;      ///< the protocol id
};

/// The web-request service the server client sends through: JSON bodies as POST (a missing
/// body as GET) with "Content-Type: application/json;charset=UTF-8" and every header set here;
/// results arrive on the main thread.
class IServerWebRequests {
public:
    using Callback = std::function<void(const ServerWebResult&)>;
    virtual ~IServerWebRequests() = default;
    virtual void AddWebRequest(const std::string& url, const std::optional<std::string>& body, Callback callback,
                               int userData) = 0;
    /// Sets a header for the requests added after it; one value per name.
    virtual void SetRequestHeader(const std::string& name, const std::string& value) = 0;
    /// Removes a header from the requests added after it.
    virtual void RemoveRequestHeader(const std::string& name) = 0;
};

} // namespace GameFramework
