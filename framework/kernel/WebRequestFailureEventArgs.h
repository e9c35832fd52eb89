#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/WebRequestBaseEventArgs.h"

#include <memory>
#include <string>

namespace GameFramework {

/// Arguments of a failed web request.
class WebRequestFailureEventArgs : public WebRequestBaseEventArgs {
public:
    /// A new record with every field set from the arguments.
    static std::unique_ptr<WebRequestFailureEventArgs> Create(int serialId, std::string webRequestUri,
                                                              std::string errorMessage, Any userData);

    const std::string& ErrorMessage() const { return m_errorMessage; }

    void Clear() override;

private:
    std::string m_errorMessage;
};

} // namespace GameFramework
