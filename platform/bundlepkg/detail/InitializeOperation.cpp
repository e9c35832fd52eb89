/*
 * Sets up a package in a single call to OnStart, which lets Run fill the package state and then
 * records the outcome. Run tells the play mode by the actual type of the parameters. Simulation
 * and offline play take their one manifest from a local folder, whereas host play weighs the
 * shipped manifest against the one saved in the cache. An empty string from Run means success.
 */
#include "platform/bundlepkg/detail/InitializeOperation.h"

#include "platform/bundlepkg/HostParameters.h"
#include "platform/bundlepkg/OfflineParameters.h"
#include "platform/bundlepkg/PackageFiles.h"
#include "platform/bundlepkg/SimulationParameters.h"
#include "platform/bundlepkg/detail/PackageState.h"

#include <charconv>

namespace platform::bundlepkg::detail {

namespace {
// Accepts the text only if all of it is a number: "105" gives 105, while "1.0.5" stops at the
// first dot and gives nothing. Empty or overflowing text gives nothing as well.
std::optional<long long> AsNumber(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The version file and manifest of a folder; null with `error` filled.
std::shared_ptr<const PackageManifest> ReadFolder(PackageState& package, const std::string& folder, std::string& error) {
    // The version read here selects which manifest ReadManifest looks for, so an empty one ends
    // the search.
    std::string version = package.ReadVersionFile(folder + "/" + PackageFiles::VersionFileName(package.name), error);
    if (version.empty()) return nullptr;
    return package.ReadManifest(folder, version, error);
}
} // namespace

InitializeOperation::InitializeOperation(std::weak_ptr<PackageState> package, std::shared_ptr<PackageParameters> parameters)
    : m_package(std::move(package)), m_parameters(std::move(parameters)) {}

void InitializeOperation::OnStart() {
    auto package = m_package.lock();
    if (!package) return Fail("the package is gone");
    std::string error = Run(*package);
    package->initializing = false;
    // The package flags are updated before Fail or Succeed is called, so the state is settled by
    // then.
    if (!error.empty()) {
        package->LogError("initialisation failed: " + error);
        return Fail("package '" + package->name + "' cannot be initialised: " + error);
    }
    package->initialized = true;
    Succeed();
}

// Both manifests are dropped first, so a failed run leaves no earlier one active.
std::string InitializeOperation::Run(PackageState& package) {
    package.mode = m_parameters->Mode();
    package.builtinManifest.reset();
    package.active.reset();
    std::string error;
    if (auto* simulation = dynamic_cast<SimulationParameters*>(m_parameters.get())) {
        package.decryption = simulation->DecryptionServices;
        package.builtinRoot = PackageFiles::LocalFolder(simulation->SimulateManifestFilePath);
        package.builtinManifest = ReadFolder(package, package.builtinRoot, error);
        package.active = package.builtinManifest;
        return package.active ? std::string() : error;
    }
    if (auto* offline = dynamic_cast<OfflineParameters*>(m_parameters.get())) {
        package.decryption = offline->DecryptionServices;
        package.builtinRoot = PackageFiles::LocalFolder(offline->BuiltinRootFolder);
        package.builtinManifest = ReadFolder(package, package.builtinRoot, error);
        package.active = package.builtinManifest;
        return package.active ? std::string() : error;
    }
    auto* host = dynamic_cast<HostParameters*>(m_parameters.get());
    if (!host) return "unknown parameters";
    // Refused before any host service is copied into the package.
    if (!host->RemoteServices) return "host play needs remote services";
    package.decryption = host->DecryptionServices;
    package.builtinQuery = host->BuiltinQueryServices;
    package.delivery = host->DeliveryQueryServices;
    package.remote = host->RemoteServices;
    package.builtinRoot = PackageFiles::LocalFolder(host->BuiltinRootFolder);

    // Kept apart because either source may fail alone; both texts matter only when neither gives a
    // manifest.
    std::string builtinError, cachedError;
    package.builtinManifest = ReadFolder(package, package.builtinRoot, builtinError);
    std::shared_ptr<const PackageManifest> cached;
    const std::string saved = package.ReadVersionFile(package.SavedVersionPath(), cachedError);
    if (!saved.empty()) {
        cached = package.ReadManifest(package.CachedManifestsFolder(), saved, cachedError);
        // Only a warning, since the shipped manifest may still serve.
        if (!cached) package.LogWarning("the saved version " + saved + " is not usable: " + cachedError);
    }
    const auto& builtin = package.builtinManifest;
    // The shipped manifest wins only when both versions are numbers and its own is greater: 120
    // against a cached 115 picks the shipped one. Equal versions, or one such as "1.2.0", keep the
    // cached one.
    if (builtin && cached) {
        // An app update may ship content newer than what an earlier run downloaded.
        auto b = AsNumber(builtin->PackageVersion()), c = AsNumber(cached->PackageVersion());
        package.active = b && c && *b > *c ? builtin : cached;
    } else {
        package.active = cached ? cached : builtin;
    }
    if (!package.active) return "no usable manifest (shipped: " + builtinError + "; cached: " + (saved.empty() ? "none saved" : cachedError) + ")";
    return {};
}

} // namespace platform::bundlepkg::detail
