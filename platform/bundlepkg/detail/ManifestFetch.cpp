/*
 * Gets one version's manifest in polled steps: Start settles bad input or a cache hit at once,
 * otherwise it opens a RemoteFetch that Update must drive until IsDone. Each way out sets m_done,
 * with either m_manifest or m_error filled. The package is held weakly and locked anew in each
 * step, so it may vanish between them.
 */
#include "platform/bundlepkg/detail/ManifestFetch.h"

#include "platform/bundlepkg/PackageFiles.h"
#include "platform/bundlepkg/detail/PackageState.h"
#include "platform/bundlepkg/detail/RemoteFetch.h"

namespace platform::bundlepkg::detail {

ManifestFetch::ManifestFetch(std::weak_ptr<PackageState> package, std::string version, int timeoutSeconds)
    : m_package(std::move(package)), m_version(std::move(version)), m_timeoutSeconds(timeoutSeconds) {}

// Defined here because the unique_ptr member needs RemoteFetch as a complete type, which the
// header only declares.
ManifestFetch::~ManifestFetch() = default;

void ManifestFetch::Fail(std::string error) {
    m_error = std::move(error);
    m_done = true;
}

void ManifestFetch::Start() {
    auto package = m_package.lock();
    if (!package) return Fail("the package is gone");
    // The version text becomes part of a file name and a URL, so it is checked before either is
    // built.
    if (!PackageManifest::IsValidVersionText(m_version)) return Fail("'" + m_version + "' is not a valid version text");
    std::string cachedError;
    if (auto cached = package->ReadManifest(package->CachedManifestsFolder(), m_version, cachedError)) {
        m_manifest = std::move(cached);
        m_done = true;
        return;
    }
    // An unreadable or bad cached copy is not a failure: cachedError is dropped and the remote
    // host is asked.
    if (!package->remote) return Fail("no remote services were given");
    const std::string fileName = PackageFiles::ManifestFileName(package->name, m_version);
    m_fetch = std::make_unique<RemoteFetch>(package->remote->GetRemoteMainURL(fileName),
                                            package->remote->GetRemoteFallbackURL(fileName), m_timeoutSeconds);
    m_fetch->Start();
}

void ManifestFetch::Update() {
    if (m_done || !m_fetch) return;
    m_fetch->Update();
    if (!m_fetch->IsDone()) return;
    auto package = m_package.lock();
    if (!package) return Fail("the package is gone");
    if (!m_fetch->Succeeded()) return Fail("the manifest of version '" + m_version + "' cannot be fetched: " + m_fetch->Error());
    std::string why;
    auto manifest = PackageManifest::FromJson(m_fetch->Text(), why, package->name, m_version);
    if (!manifest) return Fail("the manifest of version '" + m_version + "' from the remote host is unusable: " + why);
    std::string saveError;
    // Caching is optional: a failed write is only logged, and this fetch still ends with its
    // manifest.
    if (!package->SaveManifest(*manifest, saveError)) package->LogWarning("the manifest cannot be cached: " + saveError);
    m_manifest = std::move(manifest);
    m_done = true;
}

} // namespace platform::bundlepkg::detail
