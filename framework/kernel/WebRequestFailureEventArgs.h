#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/GameFrameworkEventArgs.h"

#include <memory>
#include <string>

namespace GameFramework {

/// Arguments of a failed web request.
class WebRequestFailureEventArgs : public GameFrameworkEventArgs {
public:
    /// A new record with every field set from the arguments.
    static std::unique_ptr<WebRequestFailureEventArgs> Create(int serialId, std::string webRequestUri,
                                                              std::string errorMessage, Any userData);

    /// Serial id of the request.
    int SerialId() const { return m_serialId; }
    /// Address of the request.
    const std::string& WebRequestUri() const { return m_webRequestUri; }
    const std::string& ErrorMessage() const { return m_errorMessage; }
    /// What the requester attached to the request; may be empty.
    const Any& UserData() const { return m_userData; }

    void Clear() override;

private:
    int m_serialId = 0;
    std::string m_webRequestUri;
    std::string m_errorMessage;
    Any m_userData;
};

} // namespace GameFramework
