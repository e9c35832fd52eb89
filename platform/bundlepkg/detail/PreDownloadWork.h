#pragma once

#include "platform/bundlepkg/PreDownloadOperation.h"

#include <memory>
#include <string>

namespace platform::bundlepkg::detail {

class ManifestFetch;

/// The running part of a pre-download: fetches the other version's manifest.
class PreDownloadWork : public PreDownloadOperation {
public:
    PreDownloadWork(std::weak_ptr<PackageState> package, std::string version, int timeoutSeconds);
    ~PreDownloadWork() override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::string m_version;
    int m_timeoutSeconds;
    std::unique_ptr<ManifestFetch> m_fetch;
};

} // namespace platform::bundlepkg::detail
