#pragma once

#include "platform/bundlepkg/PackageManifest.h"

#include <memory>
#include <string>

namespace platform::bundlepkg::detail {

class RemoteFetch;
struct PackageState;

/// Finds the manifest of one version: from the cache when a valid copy is there, else from the
/// remote host, checked and then kept in the cache.
class ManifestFetch {
public:
    ManifestFetch(std::weak_ptr<PackageState> package, std::string version, int timeoutSeconds);
    ~ManifestFetch();

    void Start();
    void Update();

    bool IsDone() const { return m_done; }
    /// The manifest once done well; null after a failure.
    const std::shared_ptr<const PackageManifest>& Manifest() const { return m_manifest; }
    const std::string& Error() const { return m_error; }

private:
    void Fail(std::string error);

    std::weak_ptr<PackageState> m_package;
    std::string m_version;
    int m_timeoutSeconds;
    bool m_done = false;
    std::string m_error;
    std::shared_ptr<const PackageManifest> m_manifest;
    std::unique_ptr<RemoteFetch> m_fetch;
};

} // namespace platform::bundlepkg::detail
