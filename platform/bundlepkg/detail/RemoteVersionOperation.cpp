/*
 * Asks the remote host which version it offers: OnStart builds both addresses and sends the
 * request, and OnUpdate polls it, then trims and checks the text before publishing it. It only
 * reports the version and does not touch the active manifest.
 */
#include "platform/bundlepkg/detail/RemoteVersionOperation.h"

#include "platform/bundlepkg/PackageFiles.h"
#include "platform/bundlepkg/detail/PackageState.h"
#include "platform/bundlepkg/detail/RemoteFetch.h"

#include <chrono>

namespace platform::bundlepkg::detail {

namespace {
// Adds the current milliseconds so that the address changes between requests and a cache is
// unlikely to answer with an old copy. At 5000 ms, "v.txt" becomes "v.txt?5000" and "v.txt?a=1"
// becomes "v.txt?a=1&5000".
std::string WithTicks(std::string url) {
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return url + (url.find('?') == std::string::npos ? "?" : "&") + std::to_string(ticks);
}
} // namespace

RemoteVersionOperation::RemoteVersionOperation(std::weak_ptr<PackageState> package, bool appendTimeTicks, int timeoutSeconds)
    : m_package(std::move(package)), m_appendTimeTicks(appendTimeTicks), m_timeoutSeconds(timeoutSeconds) {}

RemoteVersionOperation::~RemoteVersionOperation() = default;

void RemoteVersionOperation::OnStart() {
    auto package = m_package.lock();
    if (!package || !package->remote) return Fail("no remote services");
    const std::string fileName = PackageFiles::VersionFileName(package->name);
    std::string main = package->remote->GetRemoteMainURL(fileName);
    std::string fallback = package->remote->GetRemoteFallbackURL(fileName);
    if (m_appendTimeTicks) {
        main = WithTicks(main);
        fallback = WithTicks(fallback);
    }
    m_fetch = std::make_unique<RemoteFetch>(main, fallback, m_timeoutSeconds);
    m_fetch->Start();
}

void RemoteVersionOperation::OnUpdate() {
    // m_fetch is set by now, because PackageState::Update runs OnUpdate only after OnStart and
    // skips operations that have failed.
    m_fetch->Update();
    if (!m_fetch->IsDone()) return;
    auto package = m_package.lock();
    if (!package) return Fail("the package is gone");
    const std::string prefix = "the remote version of package '" + package->name + "' cannot be read: ";
    if (!m_fetch->Succeeded()) return Fail(prefix + m_fetch->Error());
    const std::string& text = m_fetch->Text();
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // A text file often ends in a line break, which is not part of the version; blank text gives
    // an empty version instead of a throwing substr.
    std::string version = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    if (!PackageManifest::IsValidVersionText(version)) return Fail(prefix + "the answer holds no valid version text");
    SetPackageVersion(std::move(version));
    Succeed();
}

} // namespace platform::bundlepkg::detail
