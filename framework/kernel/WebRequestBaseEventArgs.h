#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/GameFrameworkEventArgs.h"

#include <string>
#include <utility>

namespace GameFramework {

/// What every event of one web request carries: its serial id, its address and the
/// requester's value.
class WebRequestBaseEventArgs : public GameFrameworkEventArgs {
public:
    /// Serial id of the request.
    int SerialId() const { return m_serialId; }
    /// Address of the request.
    const std::string& WebRequestUri() const { return m_webRequestUri; }
    /// What the requester attached to the request; may be empty.
    const Any& UserData() const { return m_userData; }

    void Clear() override {
        m_serialId = 0;
        m_webRequestUri.clear();
        m_userData = Any();
    }

protected:
    void SetBase(int serialId, std::string webRequestUri, Any userData) {
        m_serialId = serialId;
        m_webRequestUri = std::move(webRequestUri);
        m_userData = std::move(userData);
    }

private:
    int m_serialId = 0;
    std::string m_webRequestUri;
    Any m_userData;
};

} // namespace GameFramework
