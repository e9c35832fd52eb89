/*
 * Drives a ManifestFetch to get another version's manifest and hands it to the inherited
 * m_manifest, leaving the package's active manifest alone.
 */
#include "platform/bundlepkg/detail/PreDownloadWork.h"

#include "platform/bundlepkg/detail/ManifestFetch.h"
#include "platform/bundlepkg/detail/PackageState.h"

namespace platform::bundlepkg::detail {

PreDownloadWork::PreDownloadWork(std::weak_ptr<PackageState> package, std::string version, int timeoutSeconds)
    : m_version(std::move(version)), m_timeoutSeconds(timeoutSeconds) {
    // An inherited member, so it cannot go in the initialiser list.
    m_package = std::move(package);
}

PreDownloadWork::~PreDownloadWork() = default;

void PreDownloadWork::OnStart() {
    m_fetch = std::make_unique<ManifestFetch>(m_package, m_version, m_timeoutSeconds);
    m_fetch->Start();
    OnUpdate();
}

void PreDownloadWork::OnUpdate() {
    if (!m_fetch || IsDone()) return;
    m_fetch->Update();
    if (!m_fetch->IsDone()) return;
    if (!m_fetch->Manifest()) return Fail(m_fetch->Error());
    // Set before Succeed, so it is there once the operation counts as done.
    m_manifest = m_fetch->Manifest();
    Succeed();
}

} // namespace platform::bundlepkg::detail
