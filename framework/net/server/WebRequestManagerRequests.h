#pragma once

#include "framework/net/server/IServerWebRequests.h"

namespace GameFramework {

/// The server client's requests through the framework's web-request manager: bodies as POST,
/// its headers, and its events turned into the client's results. Main thread.
class WebRequestManagerRequests : public IServerWebRequests {
public:
    void AddWebRequest(const std::string& url, const std::optional<std::string>& body, Callback callback,
                       int userData) override;
    void SetRequestHeader(const std::string& name, const std::string& value) override;
    /// The manager keeps no single-header removal: the others are set again after a clear.
    void RemoveRequestHeader(const std::string& name) override;
};

} // namespace GameFramework
