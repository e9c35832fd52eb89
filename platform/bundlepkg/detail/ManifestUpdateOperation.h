/*
 * Declares the operation that gets a version's manifest through ManifestFetch and then makes it
 * the package's active one.
 */
#pragma once

#include "platform/bundlepkg/PackageManifest.h"
#include "platform/bundlepkg/PackageOperation.h"

#include <memory>
#include <string>

namespace platform::bundlepkg::detail {

class ManifestFetch;
struct PackageState;

/// Switches a package to the manifest of another version.
class ManifestUpdateOperation : public PackageOperation {
public:
    ManifestUpdateOperation(std::weak_ptr<PackageState> package, std::string version, bool autoSaveVersion, int timeoutSeconds);
    // Out of line because ManifestFetch is only forward-declared here and unique_ptr needs the
    // full type to delete it.
    ~ManifestUpdateOperation() override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Activate(PackageState& package, std::shared_ptr<const PackageManifest> manifest);

    std::weak_ptr<PackageState> m_package;
    std::string m_version;
    bool m_autoSaveVersion;
    int m_timeoutSeconds;
    // Null until OnStart finds that a fetch is needed.
    std::unique_ptr<ManifestFetch> m_fetch;
};

} // namespace platform::bundlepkg::detail
