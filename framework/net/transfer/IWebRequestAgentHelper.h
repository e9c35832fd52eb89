#pragma once

#include "framework/net/transfer/WebRequestHeaders.h"
#include "framework/net/transfer/WebRequestTask.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GameFramework {

class IWebRequestAgentHelper;
class WebRequestAgentHelperCompleteEventArgs;
class WebRequestAgentHelperErrorEventArgs;

/// What runs one web request for an agent: sends it and raises completion or error later.
class IWebRequestAgentHelper {
public:
    using CompleteHandler = std::function<void(IWebRequestAgentHelper& sender, WebRequestAgentHelperCompleteEventArgs& e)>;
    using ErrorHandler = std::function<void(IWebRequestAgentHelper& sender, WebRequestAgentHelperErrorEventArgs& e)>;

    virtual ~IWebRequestAgentHelper() = default;

    /// Adds a completion receiver; answers the id that removes it.
    virtual int AddWebRequestAgentHelperComplete(CompleteHandler handler) = 0;
    virtual void RemoveWebRequestAgentHelperComplete(int id) = 0;
    /// Adds an error receiver; answers the id that removes it.
    virtual int AddWebRequestAgentHelperError(ErrorHandler handler) = 0;
    virtual void RemoveWebRequestAgentHelperError(int id) = 0;
    /// A GET of `url` with `headers` (may be null).
    virtual void Request(const std::string& url, const WebRequestHeaders* headers) = 0;
    /// A POST of `postData` to `url` with `headers` (may be null).
    virtual void Request(const std::string& url, const std::vector<std::uint8_t>& postData, const WebRequestHeaders* headers) = 0;
    /// Drops the running request.
    virtual void Reset() = 0;
    /// Lets the helper go for good.
    virtual void Shutdown() = 0;
    /// Time-out, body limit and certificate authorities of the next Request.
    virtual void SetRequestSettings(const WebRequestSettings& settings) = 0;
};

} // namespace GameFramework
