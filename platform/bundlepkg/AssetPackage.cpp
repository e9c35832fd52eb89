/*
 * Turns load, update and download requests on one package into handles and operations backed by a
 * shared PackageState. Load calls pass through ProviderFor, which finds the location in the active
 * manifest, reuses or creates a provider and starts it on its bundle loaders; an unknown location
 * or a wrong kind yields a handle on a failed provider, not null. InitializeAsync must come first,
 * and the version, manifest and download calls need host mode as well. Unfinished providers are
 * queued in the state, to which Update passes its deadline.
 */
#include "platform/bundlepkg/AssetPackage.h"

#include "platform/bundlepkg/detail/AssetProvider.h"
#include "platform/bundlepkg/detail/BundleLoader.h"
#include "platform/bundlepkg/detail/InitializeOperation.h"
#include "platform/bundlepkg/detail/ManifestUpdateOperation.h"
#include "platform/bundlepkg/detail/PackageState.h"
#include "platform/bundlepkg/detail/PreDownloadWork.h"
#include "platform/bundlepkg/detail/RemoteVersionOperation.h"

#include <stdexcept>

namespace platform::bundlepkg {

using detail::AssetProvider;
using detail::PackageState;

namespace {
/// Looks a location up and makes (or shares) the provider behind a new handle.
std::shared_ptr<AssetProvider> ProviderFor(PackageState& state, AssetProvider::Type type, std::string_view location,
                                           std::optional<engine::AssetKind> kind, int priority, bool sync,
                                           engine::LoadSceneMode sceneMode = engine::LoadSceneMode::Single,
                                           bool suspendLoad = false) {
    // Answers a failed provider, so the caller still gets a handle, with an error text that names
    // the package and the location. Returning here also keeps the code below from using a null
    // manifest.
    if (!state.initialized || !state.active)
        return AssetProvider::Failed(type, "package '" + state.name + "' is not initialized; '" + std::string(location) + "' cannot load");
    const auto found = state.active->FindLocation(location);
    if (!found.asset) {
        state.LogError("no asset at the location '" + std::string(location) + "'");
        return AssetProvider::Failed(type, "package '" + state.name + "' has no asset at the location '" + std::string(location) + "'");
    }
    const engine::AssetKind actual = found.asset->Kind;
    if (type == AssetProvider::Type::Scene && actual != engine::AssetKind::SceneAsset)
        return AssetProvider::Failed(type, "the asset at '" + std::string(location) + "' is a " +
                                               std::string(engine::AssetKindName(actual)) + ", not a scene");
    // Applies to single assets only. For AllAssets the location merely picks the bundle and the
    // kind goes on to the provider, so asking for another kind than the located asset's is
    // allowed.
    if (type == AssetProvider::Type::Asset && kind && *kind != actual)
        return AssetProvider::Failed(type, "the asset at '" + std::string(location) + "' is a " +
                                               std::string(engine::AssetKindName(actual)) + ", not a " +
                                               std::string(engine::AssetKindName(*kind)));

    // Scenes open anew each time; synchronous loads never share a provider still in flight.
    const bool shareable = type != AssetProvider::Type::Scene;
    // Requests with equal keys can share one provider. A single asset is keyed by its actual kind,
    // so asking with or without a kind gives the same key. AllAssets leaves the asset name empty
    // and writes -1 for no kind, so two locations in one bundle meet at the same entry.
    const auto key = std::make_tuple(static_cast<int>(type), found.bundle->FileName,
                                     type == AssetProvider::Type::AllAssets ? std::string() : found.asset->AssetName,
                                     type == AssetProvider::Type::AllAssets ? (kind ? static_cast<int>(*kind) : -1)
                                                                            : static_cast<int>(actual));
    if (shareable) {
        if (auto it = state.providers.find(key); it != state.providers.end()) {
            const auto& existing = it->second;
            if (existing->Status() != OperationStatus::Failed && (!sync || existing->IsDone())) return existing;
            // A failed provider is taken off the list so that this request tries again. The erase
            // comes last because existing refers into the map entry it removes.
            if (existing->Status() == OperationStatus::Failed) {
                existing->listed = false;
                existing->ReleaseLoaders();
                state.providers.erase(it);
            }
        }
    }
    // The provider gets a weak pointer to the state, so a handle the caller keeps does not keep
    // the package's state alive through it.
    auto provider = std::make_shared<AssetProvider>(type, state.weak_from_this(), *found.bundle, *found.asset, kind, priority);
    provider->sceneMode = sceneMode;
    provider->suspendLoad = suspendLoad;
    std::vector<std::shared_ptr<detail::BundleLoader>> loaders{state.LoaderFor(*found.bundle)};
    for (const PackageBundle* dependency : state.active->AllDependencies(*found.bundle)) loaders.push_back(state.LoaderFor(*dependency));
    // The key can still be taken here, when a synchronous request has passed over a provider in
    // flight. That one keeps its entry and the new one stays unlisted.
    if (shareable && !state.providers.contains(key)) {
        provider->listed = true;
        state.providers[key] = provider;
    }
    provider->Begin(state, std::move(loaders), sync);
    // A provider that Begin has already completed needs no further updates and is not queued.
    if (!provider->IsDone()) state.loading.push_back(provider);
    return provider;
}

// Throws at the call itself, not through the returned operation. Before a mode is set the optional
// is empty and compares unequal to Host.
void RequireHost(const PackageState& state, const char* operation) {
    if (!state.initialized || state.mode != PlayMode::Host)
        throw std::logic_error(std::string(operation) + " needs package '" + state.name + "' initialised in host play mode");
}
} // namespace

AssetPackage::AssetPackage(std::string packageName) : m_state(std::make_shared<PackageState>(std::move(packageName))) {}

// Operations and downloaders are handed the shared pointer, so the state may outlive the package;
// it is therefore shut down explicitly. After an earlier call of Shutdown this runs it a second
// time.
AssetPackage::~AssetPackage() { m_state->Shutdown(); }

const std::string& AssetPackage::GetPackageName() const { return m_state->name; }

std::shared_ptr<PackageOperation> AssetPackage::InitializeAsync(std::shared_ptr<PackageParameters> parameters) {
    if (!parameters) throw std::invalid_argument("InitializeAsync of package '" + m_state->name + "' needs parameters");
    if (m_state->initializing) throw std::logic_error("package '" + m_state->name + "' is already initializing");
    if (m_state->initialized) throw std::logic_error("package '" + m_state->name + "' is already initialized");
    // Set before the operation starts, so a second call made while it runs throws instead of
    // starting another. The checks come before this line and leave the state unchanged when they
    // throw.
    m_state->initializing = true;
    auto operation = std::make_shared<detail::InitializeOperation>(m_state, std::move(parameters));
    m_state->StartOperation(operation);
    return operation;
}

bool AssetPackage::IsInitialized() const { return m_state->initialized; }
std::optional<PlayMode> AssetPackage::GetPlayMode() const { return m_state->mode; }

std::string AssetPackage::GetPackageVersion() const { return m_state->active ? m_state->active->PackageVersion() : std::string(); }
std::shared_ptr<const PackageManifest> AssetPackage::GetManifest() const { return m_state->active; }

std::shared_ptr<VersionRequestOperation> AssetPackage::UpdatePackageVersionAsync(bool appendTimeTicks, int timeoutSeconds) {
    RequireHost(*m_state, "UpdatePackageVersionAsync");
    auto operation = std::make_shared<detail::RemoteVersionOperation>(m_state, appendTimeTicks, timeoutSeconds);
    m_state->StartOperation(operation);
    return operation;
}

std::shared_ptr<PackageOperation> AssetPackage::UpdatePackageManifestAsync(const std::string& packageVersion, bool autoSaveVersion,
                                                                           int timeoutSeconds) {
    RequireHost(*m_state, "UpdatePackageManifestAsync");
    auto operation = std::make_shared<detail::ManifestUpdateOperation>(m_state, packageVersion, autoSaveVersion, timeoutSeconds);
    m_state->StartOperation(operation);
    return operation;
}

std::shared_ptr<PreDownloadOperation> AssetPackage::PreDownloadContentAsync(const std::string& packageVersion, int timeoutSeconds) {
    RequireHost(*m_state, "PreDownloadContentAsync");
    auto operation = std::make_shared<detail::PreDownloadWork>(m_state, packageVersion, timeoutSeconds);
    m_state->StartOperation(operation);
    return operation;
}

std::shared_ptr<BundleDownloader> AssetPackage::CreateResourceDownloader(int maxConcurrent, int retryCount, int timeoutSeconds) {
    RequireHost(*m_state, "CreateResourceDownloader");
    // The missing bundles are collected once, as the downloader is made; null stands where the
    // other overload passes its tags.
    return std::make_shared<BundleDownloader>(m_state, m_state->MissingBundles(*m_state->active, nullptr), maxConcurrent, retryCount,
                                              timeoutSeconds);
}

std::shared_ptr<BundleDownloader> AssetPackage::CreateResourceDownloader(const std::vector<std::string>& tags, int maxConcurrent,
                                                                         int retryCount, int timeoutSeconds) {
    RequireHost(*m_state, "CreateResourceDownloader");
    return std::make_shared<BundleDownloader>(m_state, m_state->MissingBundles(*m_state->active, &tags), maxConcurrent, retryCount,
                                              timeoutSeconds);
}

std::string AssetPackage::GetBundleName(std::string_view location) const {
    if (m_state->active)
        if (auto found = m_state->active->FindLocation(location); found.bundle) return found.bundle->BundleName;
    // Reached both before a manifest is active and for an unknown location; the answer is an empty
    // name in either case.
    m_state->LogWarning("no bundle holds the location '" + std::string(location) + "'");
    return {};
}

bool AssetPackage::HasBuiltinFile(std::string_view fileName, std::string_view bundleName) const {
    // Looks in the built-in manifest, not the active one. Name and file must both match: a
    // built-in bundle of that name under another file name answers false, as does having no
    // built-in manifest.
    const auto& manifest = m_state->builtinManifest;
    const PackageBundle* bundle = manifest ? manifest->FindBundle(bundleName) : nullptr;
    return bundle && bundle->FileName == fileName;
}

std::vector<LoadedBundleInfo> AssetPackage::GetLoadedBundles() const {
    std::vector<LoadedBundleInfo> out;
    // Loaders are stored by file, so the result is sorted by bundle name afterwards; those still
    // at work or failed are left out.
    for (const auto& [file, loader] : m_state->loaders)
        if (loader->Status() == OperationStatus::Succeeded) out.push_back({loader->Bundle().BundleName, loader->refCount});
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.BundleName < b.BundleName; });
    return out;
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAssetAsync(std::string_view location, std::optional<engine::AssetKind> kind,
                                                          int priority) {
    return std::make_shared<AssetHandle>(ProviderFor(*m_state, AssetProvider::Type::Asset, location, kind, priority, false));
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAssetSync(std::string_view location, std::optional<engine::AssetKind> kind) {
    return std::make_shared<AssetHandle>(ProviderFor(*m_state, AssetProvider::Type::Asset, location, kind, 0, true));
}

std::shared_ptr<SceneHandle> AssetPackage::LoadSceneAsync(std::string_view location, engine::LoadSceneMode mode, bool suspendLoad,
                                                          int priority) {
    // No kind is passed because ProviderFor itself insists on a scene for this type.
    return std::make_shared<SceneHandle>(
        ProviderFor(*m_state, AssetProvider::Type::Scene, location, std::nullopt, priority, false, mode, suspendLoad));
}

std::shared_ptr<AllAssetsHandle> AssetPackage::LoadAllAssetsAsync(std::string_view location, std::optional<engine::AssetKind> kind,
                                                                  int priority) {
    return std::make_shared<AllAssetsHandle>(ProviderFor(*m_state, AssetProvider::Type::AllAssets, location, kind, priority, false));
}

void AssetPackage::UnloadUnusedAssets() { m_state->UnloadUnused(); }

void AssetPackage::Update(std::int64_t deadlineMicros) { m_state->Update(deadlineMicros); }

void AssetPackage::Shutdown() { m_state->Shutdown(); }

} // namespace platform::bundlepkg
