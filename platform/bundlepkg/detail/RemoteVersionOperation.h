/*
 * Declares the version request that downloads the remote version file through a RemoteFetch.
 */
#pragma once

#include "platform/bundlepkg/VersionRequestOperation.h"

#include <memory>

namespace platform::bundlepkg::detail {

class RemoteFetch;
struct PackageState;

/// Reads the version file of the remote host.
class RemoteVersionOperation : public VersionRequestOperation {
public:
    RemoteVersionOperation(std::weak_ptr<PackageState> package, bool appendTimeTicks, int timeoutSeconds);
    // Defined in the .cpp, where RemoteFetch is complete and unique_ptr can delete it.
    ~RemoteVersionOperation() override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::weak_ptr<PackageState> m_package;
    bool m_appendTimeTicks;
    int m_timeoutSeconds;
    // Created in OnStart; stays null when that fails early.
    std::unique_ptr<RemoteFetch> m_fetch;
};

} // namespace platform::bundlepkg::detail
