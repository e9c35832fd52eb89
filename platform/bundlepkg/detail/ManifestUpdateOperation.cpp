/*
 * Makes another version's manifest the active one by driving a ManifestFetch from OnStart and then
 * OnUpdate. The active manifest is replaced only in Activate, once the new one is at hand, so a
 * failed update leaves the package on its former version.
 */
#include "platform/bundlepkg/detail/ManifestUpdateOperation.h"

#include "platform/bundlepkg/detail/ManifestFetch.h"
#include "platform/bundlepkg/detail/PackageState.h"

namespace platform::bundlepkg::detail {

ManifestUpdateOperation::ManifestUpdateOperation(std::weak_ptr<PackageState> package, std::string version, bool autoSaveVersion,
                                                 int timeoutSeconds)
    : m_package(std::move(package)), m_version(std::move(version)), m_autoSaveVersion(autoSaveVersion),
      m_timeoutSeconds(timeoutSeconds) {}

ManifestUpdateOperation::~ManifestUpdateOperation() = default;

void ManifestUpdateOperation::OnStart() {
    auto package = m_package.lock();
    if (!package) return Fail("the package is gone");
    // No fetch is needed for the version already active, but going through Activate still saves
    // the version if asked to.
    if (package->active && package->active->PackageVersion() == m_version) return Activate(*package, package->active);
    m_fetch = std::make_unique<ManifestFetch>(m_package, m_version, m_timeoutSeconds);
    m_fetch->Start();
    // Polling once right away lets a cached manifest finish in this same step.
    OnUpdate();
}

void ManifestUpdateOperation::OnUpdate() {
    if (!m_fetch || IsDone()) return;
    m_fetch->Update();
    if (!m_fetch->IsDone()) return;
    auto package = m_package.lock();
    if (!package) return Fail("the package is gone");
    if (!m_fetch->Manifest()) {
        const std::string kept = package->active ? package->active->PackageVersion() : std::string("none");
        package->LogError("manifest update to " + m_version + " failed: " + m_fetch->Error());
        return Fail(m_fetch->Error() + " (version " + kept + " stays active)");
    }
    Activate(*package, m_fetch->Manifest());
}

void ManifestUpdateOperation::Activate(PackageState& package, std::shared_ptr<const PackageManifest> manifest) {
    package.active = std::move(manifest);
    std::string error;
    // The switch has already happened, so a failed save is only logged and the operation succeeds.
    if (m_autoSaveVersion && !package.SaveVersion(m_version, error)) package.LogWarning("the version cannot be saved: " + error);
    Succeed();
}

} // namespace platform::bundlepkg::detail
