#pragma once

#include "platform/bundlepkg/IBuiltinFileServices.h"
#include "platform/bundlepkg/IBundleDecryptionServices.h"
#include "platform/bundlepkg/IDeliveryFileServices.h"
#include "platform/bundlepkg/IRemoteUrlServices.h"
#include "platform/bundlepkg/PackageManifest.h"
#include "platform/bundlepkg/PackageOperation.h"
#include "platform/bundlepkg/PackageParameters.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace platform::bundlepkg::detail {

class AssetProvider;
class BundleLoader;

/// Everything a package holds; shared with its handles, operations and downloads, which keep
/// weak references so that nothing outlives a shutdown.
struct PackageState : std::enable_shared_from_this<PackageState> {
    /// Where a bundle's stored file can be read.
    enum class Source { Builtin, Delivery, Cache, Missing };

    explicit PackageState(std::string packageName) : name(std::move(packageName)) {}

    // Identity and settings
    std::string name;
    std::optional<PlayMode> mode;
    bool initialized = false;
    bool initializing = false;
    std::shared_ptr<IBundleDecryptionServices> decryption;
    std::shared_ptr<IBuiltinFileServices> builtinQuery;
    std::shared_ptr<IDeliveryFileServices> delivery;
    std::shared_ptr<IRemoteUrlServices> remote;
    std::string builtinRoot;  ///< local folder of the shipped (or simulated) content

    // Manifests
    std::shared_ptr<const PackageManifest> builtinManifest;  ///< may be null in host mode
    std::shared_ptr<const PackageManifest> active;

    // Work
    struct RunningOperation {
        std::shared_ptr<PackageOperation> operation;
        bool started = false;
    };
    std::vector<RunningOperation> operations;  ///< running, in start order
    std::map<std::string, std::shared_ptr<BundleLoader>, std::less<>> loaders;  ///< by stored file name
    /// Providers that can be shared, by (type, file name, asset name, kind).
    std::map<std::tuple<int, std::string, std::string, int>, std::shared_ptr<AssetProvider>> providers;
    std::vector<std::shared_ptr<AssetProvider>> loading;  ///< providers still to step

    // Paths
    std::string CacheFolder() const;
    std::string CachedFilesFolder() const;
    std::string CachedManifestsFolder() const;
    /// The saved active version of host mode.
    std::string SavedVersionPath() const;

    // Bundle files
    /// Where the stored file of `bundle` is, with its path (host mode asks the services).
    Source Locate(const PackageBundle& bundle, std::string& path) const;
    /// True when the file is neither shipped nor delivered nor cached with the right size and hash.
    bool NeedsDownload(const PackageBundle& bundle) const;
    /// The bundles of `manifest` that need a download and carry one of `tags` (any bundle when
    /// `tags` is null).
    std::vector<PackageBundle> MissingBundles(const PackageManifest& manifest, const std::vector<std::string>* tags) const;

    // Manifests on disk
    /// The manifest of `version` stored in `folder`; null with `error` filled when missing or bad.
    std::shared_ptr<const PackageManifest> ReadManifest(const std::string& folder, const std::string& version,
                                                        std::string& error) const;
    /// The version text of the file at `path`; empty with `error` filled when missing or bad.
    std::string ReadVersionFile(const std::string& path, std::string& error) const;
    /// Stores a fetched manifest in the cache; false with `error` filled when it cannot.
    bool SaveManifest(const PackageManifest& manifest, std::string& error) const;
    bool SaveVersion(const std::string& version, std::string& error) const;

    // Operations
    /// Queues an operation; it starts in the next step.
    void StartOperation(std::shared_ptr<PackageOperation> operation);
    /// One step of every running operation and loading provider, until done or past the deadline.
    void Update(std::int64_t deadlineMicros);
    /// The loader of a bundle, made (or remade after a failure) when needed.
    std::shared_ptr<BundleLoader> LoaderFor(const PackageBundle& bundle);
    /// Unloads every bundle and fails what runs.
    void Shutdown();
    /// Drops unreferenced providers, then bundles no provider needs.
    void UnloadUnused();

    /// Logs a package error through the engine console.
    void LogError(const std::string& text) const;
    void LogWarning(const std::string& text) const;
};

} // namespace platform::bundlepkg::detail
