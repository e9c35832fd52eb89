#pragma once

#include "platform/bundlepkg/AllAssetsHandle.h"
#include "platform/bundlepkg/AssetHandle.h"
#include "platform/bundlepkg/BundleDownloader.h"
#include "platform/bundlepkg/LoadedBundleInfo.h"
#include "platform/bundlepkg/PackageManifest.h"
#include "platform/bundlepkg/PackageOperation.h"
#include "platform/bundlepkg/PackageParameters.h"
#include "platform/bundlepkg/PreDownloadOperation.h"
#include "platform/bundlepkg/SceneHandle.h"
#include "platform/bundlepkg/VersionRequestOperation.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::bundlepkg {

namespace detail {
struct PackageState;
} // namespace detail

/// One named package: its active manifest, the bundles and assets it holds open with their
/// reference counts, its operations and (in host mode) its cache and downloads. Created through
/// PackageSystem; lives until PackageSystem::Destroy. Main thread only.
///
/// Misuse throws std::logic_error: initialising twice or while initialising, or calling the
/// version, manifest and download operations unless initialised in host mode. Loads never throw:
/// failures (also a load before initialisation) are reported through the handles.
class AssetPackage {
public:
    explicit AssetPackage(std::string packageName);
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const std::string& GetPackageName() const;

    // Initialisation
    /// Reads the manifest the parameters lead to: offline and simulation from their folder;
    /// host the saved cached version when there is one and it is not older than the shipped
    /// one, else the shipped one. Fails with a text when no usable manifest is found; may be
    /// called again after a failure.
    std::shared_ptr<PackageOperation> InitializeAsync(std::shared_ptr<PackageParameters> parameters);
    bool IsInitialized() const;
    /// The play mode of the last initialisation; none before one.
    std::optional<PlayMode> GetPlayMode() const;

    // Versions (host mode)
    /// The active manifest's version; empty before initialisation.
    std::string GetPackageVersion() const;
    /// The active manifest; null before initialisation.
    std::shared_ptr<const PackageManifest> GetManifest() const;
    /// Fetches the remote version file; `appendTimeTicks` adds the current time as a query to
    /// defeat caches. Each address is tried once, each request limited to `timeoutSeconds`.
    std::shared_ptr<VersionRequestOperation> UpdatePackageVersionAsync(bool appendTimeTicks = true, int timeoutSeconds = 60);
    /// Switches to the manifest of `packageVersion` (from the cache, else the remote host);
    /// with `autoSaveVersion` the version is remembered for the next start. On failure the
    /// active manifest stays.
    std::shared_ptr<PackageOperation> UpdatePackageManifestAsync(const std::string& packageVersion,
                                                                 bool autoSaveVersion = true, int timeoutSeconds = 60);
    /// Fetches the manifest of `packageVersion` into the cache without switching to it.
    std::shared_ptr<PreDownloadOperation> PreDownloadContentAsync(const std::string& packageVersion, int timeoutSeconds = 60);

    // Downloads (host mode; of the active manifest)
    /// Every bundle that is neither shipped nor cached.
    std::shared_ptr<BundleDownloader> CreateResourceDownloader(int maxConcurrent, int retryCount, int timeoutSeconds = 60);
    /// The bundles carrying any of `tags` that are neither shipped nor cached.
    std::shared_ptr<BundleDownloader> CreateResourceDownloader(const std::vector<std::string>& tags, int maxConcurrent,
                                                               int retryCount, int timeoutSeconds = 60);

    // Queries
    /// The bundle holding the asset at `location`; empty (logged) when none does.
    std::string GetBundleName(std::string_view location) const;
    /// True when the shipped manifest lists a bundle `bundleName` stored as `fileName`.
    bool HasBuiltinFile(std::string_view fileName, std::string_view bundleName) const;
    /// The bundles held open now, by name.
    std::vector<LoadedBundleInfo> GetLoadedBundles() const;

    // Loading (locations are matched ignoring letter case; see PackageManifest::FindLocation)
    /// Loads the asset at `location`; with `kind` set, it must be of that kind. Higher
    /// priorities are stepped first. Completes in a later package step.
    std::shared_ptr<AssetHandle> LoadAssetAsync(std::string_view location, std::optional<engine::AssetKind> kind = {},
                                                int priority = 0);
    template <class T>
    std::shared_ptr<AssetHandle> LoadAssetAsync(std::string_view location, int priority = 0) {
        return LoadAssetAsync(location, T::StaticKind, priority);
    }
    /// Loads at once; the handle is complete on return (failed when a bundle would need a download).
    std::shared_ptr<AssetHandle> LoadAssetSync(std::string_view location, std::optional<engine::AssetKind> kind = {});
    template <class T>
    std::shared_ptr<AssetHandle> LoadAssetSync(std::string_view location) {
        return LoadAssetSync(location, T::StaticKind);
    }
    /// Loads the scene asset at `location` and opens it through the scene manager under the
    /// asset's name; with `suspendLoad` the scene waits until SceneHandle::UnSuspend.
    std::shared_ptr<SceneHandle> LoadSceneAsync(std::string_view location,
                                                engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                                                bool suspendLoad = false, int priority = 100);
    /// Loads every asset (of `kind`, when set) of the bundle that holds `location`.
    std::shared_ptr<AllAssetsHandle> LoadAllAssetsAsync(std::string_view location,
                                                        std::optional<engine::AssetKind> kind = {}, int priority = 0);

    // Unloading
    /// Drops assets no handle references, then unloads bundles no loaded asset needs (their
    /// assets are destroyed).
    void UnloadUnusedAssets();

    // Package system hooks
    /// One frame step: runs operations and loads until done or past `deadlineMicros` (steady
    /// clock, microseconds).
    void Update(std::int64_t deadlineMicros);
    /// Unloads everything and ends every running operation as failed.
    void Shutdown();

private:
    std::shared_ptr<detail::PackageState> m_state;
};

} // namespace platform::bundlepkg
