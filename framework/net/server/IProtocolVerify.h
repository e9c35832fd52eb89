#pragma once

namespace GameFramework {

class IRequesData;

/// A caller's own check of requests sent through HttpManager::Send; it can only widen what is accepted.
class IProtocolVerify {
public:
    virtual ~IProtocolVerify() = default;
    virtual bool VerifyProtocolByRequestData(int protocolId, const IRequesData* request) = 0;
};

} // namespace GameFramework
