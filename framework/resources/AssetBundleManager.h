#pragma once
// The process-wide registry of opened asset bundles of the classic back end.
// Sections: settings and properties; opening and releasing; load operations; variants and
// addresses; debugging and inspection; the per-frame step.

#include "engine/assets/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/kernel/DebugReport.h"
#include "framework/resources/AssetBundleLoadAssetOperation.h"
#include "framework/resources/AssetBundleLoadBundleOperation.h"
#include "framework/resources/AssetBundleLoadManifestOperation.h"
#include "framework/resources/AssetBundleLoadOperation.h"
#include "framework/resources/BundleLoadRequest.h"
#include "framework/resources/LoadedAssetBundle.h"
#include "framework/resources/LogMode.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetBundleManifest;
} // namespace engine

namespace GameFramework {

struct BundleAssetInfo;

/// Opens bundles (with their dependencies from the game's manifest) when loaders ask, counts
/// references per bundle and unloads a bundle AssetUnloadinterval seconds of game time after its
/// count fell to zero. All state is static; the component, on the scene object
/// "AssetBundleManager" kept across scene loads, runs the per-frame step. Main thread only.
class AssetBundleManager : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.AssetBundleManager")

public:
    /// Name of the manager's scene object.
    static constexpr std::string_view ObjectName = "AssetBundleManager";
    /// Console error of a normal load without a manifest.
    static constexpr std::string_view NoManifestError =
        "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";
    /// `m_LoadErrors` text of a request that ended without a bundle ({0}: the name).
    static constexpr std::string_view NotValidBundleError = "{0} is not a valid asset bundle.";
    /// `m_LoadErrors` text of a name that never got a request (not in the index, no local path).
    static constexpr std::string_view NoLocalBundleError = "{0} could not be found locally.";

    // ---- Settings and properties ------------------------------------------------------------
    /// Stored for callers; the manager itself logs the same in both modes.
    static inline LogMode logMode = LogMode::All;
    /// When set, dropping references does nothing.
    static inline bool CloseAutoUnLoadAssetBundle = false;

    /// The game's manifest, or none (also once its bundle was unloaded with its objects).
    static engine::AssetBundleManifest* AssetBundleManifestObject();
    static void SetAssetBundleManifestObject(engine::AssetBundleManifest* manifest);
    /// The manager's scene object, or none.
    static engine::GameObject* managerObject();
    /// Download root of bundles; empty by default (bundle locations come from the bundle services).
    static const std::string& BaseDownloadingURL() { return m_BaseDownloadingURL; }
    static void SetBaseDownloadingURL(std::string url) { m_BaseDownloadingURL = std::move(url); }
    /// Variants in order of preference.
    static const std::vector<std::string>& ActiveVariants() { return m_ActiveVariants; }
    static void SetActiveVariants(std::vector<std::string> variants) { m_ActiveVariants = std::move(variants); }

    // ---- Opening and releasing --------------------------------------------------------------
    /// Creates the scene object "AssetBundleManager" with the manager component, kept across
    /// scene loads (reuses a live one). Needs a running player.
    static void Initialize();
    /// Opens the bundle and, unless it is the manifest bundle, its dependencies; an opened or
    /// in-flight bundle only takes references. Without a manifest a normal load is refused.
    static void LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest = false);
    /// The record of an opened bundle whose dependencies are all opened; none otherwise.
    /// `error` receives the recorded error of the bundle or of a dependency (empty when none);
    /// `dependenciesMissing` is set when the bundle is opened but a dependency is not.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                   std::string& error, bool& dependenciesMissing);
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
    /// Drops one reference of the bundle and one of each recorded dependency.
    static void UnloadAssetBundle(const std::string& assetBundleName);
    /// Unloads at once every opened bundle that is neither kept (nor the manifest bundle, nor a
    /// dependency of a kept one); clears candidates, errors and operations; frees unused assets.
    static void UnloadAllExcept(std::vector<std::string> keep);
    /// Unloads an opened bundle with its objects and forgets it, whatever its count.
    static void ForceUnloadBundle(const std::string& assetBundleName);
    /// Unloads and forgets everything and destroys the manager's object.
    static void Shutdown();

    // ---- Load operations (each is appended to the driven list) -------------------------------
    static std::shared_ptr<AssetBundleLoadBundleOperation> LoadAssetBundleAsync(std::string assetBundleName);
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string assetBundleName,
                                                                         std::string assetName, engine::AssetKind type);
    /// LoadAssetAsync for the kind of T.
    template <class T>
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string assetBundleName, std::string assetName) {
        return LoadAssetAsync(std::move(assetBundleName), std::move(assetName), T::StaticKind);
    }
    static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(std::string assetBundleName, std::string levelName,
                                                                    bool isAdditive);
    /// Reopens the manifest bundle and loads its manifest into AssetBundleManifestObject.
    static std::shared_ptr<AssetBundleLoadManifestOperation> LoadManifest(std::string manifestAssetBundleName);

    // ---- Variants and addresses --------------------------------------------------------------
    /// The variant bundle to use for a name: the best-ranked active variant, else the first
    /// variant bundle of the name (with a warning), else the name.
    static std::string RemapVariantName(const std::string& assetBundleName);
    /// BaseDownloadingURL = url + AppSetting::PlatformName + "/".
    static void SetSourceAssetBundleURL(const std::string& absolutePath);
    /// BaseDownloadingURL = GetStreamingAssetsRoot() + relativePath.
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    /// SetSourceAssetBundleURL with the built-in text "AssetBundleServerURL", or a console error.
    static void SetDevelopmentAssetBundleServer();
    /// Streaming assets as an address: editor "file://" + current folder; mobile the path; else "file://" + path.
    static std::string GetStreamingAssetsRoot();

    // ---- Debugging and inspection -------------------------------------------------------------
    static DebugReport GetDebugReport();
    /// The request in flight for a name, or none.
    static std::shared_ptr<BundleLoadRequest> GetPendingRequest(const std::string& assetBundleName);
    static const std::map<std::string, std::shared_ptr<LoadedAssetBundle>>& LoadedAssetBundles() { return m_LoadedAssetBundles; }
    static const std::map<std::string, std::shared_ptr<BundleLoadRequest>>& PendingRequests() { return m_PendingRequests; }
    static const std::map<std::string, std::string>& LoadErrors() { return m_LoadErrors; }
    /// Why the last request of a bundle ended without one (file missing, form or container
    /// broken), when the request knew; empty otherwise. Kept and cleared with LoadErrors.
    static std::string LoadErrorDetail(const std::string& assetBundleName);
    static const std::vector<std::shared_ptr<AssetBundleLoadOperation>>& Operations() { return m_Operations; }
    static const std::map<std::string, std::vector<std::string>>& BundleDependencies() { return m_BundleDependencies; }
    static const std::map<std::string, int>& PendingReferences() { return m_PendingReferences; }
    static const std::vector<std::shared_ptr<LoadedAssetBundle>>& UnloadCandidates() { return m_UnloadCandidates; }
    /// File offset of the last file request: 512 for enciphered bundles, else 0.
    static std::uint64_t LoadOffset() { return m_LoadOffset; }

    // ---- Per-frame step -----------------------------------------------------------------------
    /// Collects finished requests, drives the operations and runs the deferred unloads; the
    /// component calls it from Update.
    static void Step(float deltaTime, double realtimeSinceStartup);

protected:
    void Update() override;

private:
    static void CreateManagerObject();
    static bool LoadAssetBundleInternal(const std::string& assetBundleName, bool isDependency);
    static void LoadDependencies(const std::string& assetBundleName);
    /// Requests again each dependency of an opened bundle whose last request failed.
    static void RetryFailedDependencies(const std::string& assetBundleName);
    static void AddReference(LoadedAssetBundle& record);
    static std::optional<BundleAssetInfo> GetBundleInfo(const std::string& assetBundleName);
    static void UnloadAssetBundleInternal(const std::string& assetBundleName);
    static void ProcessDeferredUnloads(float deltaTime);
    static void CollectFinishedRequests(double realtimeSinceStartup);
    static void UpdateOperations();
    static void RemoveCandidate(const LoadedAssetBundle& record);
    static void UnloadWithObjects(LoadedAssetBundle& record);
    /// Empties m_Operations, telling each operation it is no longer driven.
    static void CancelOperations();
    static bool LogDetailed();

    static inline std::map<std::string, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    static inline std::map<std::string, std::shared_ptr<BundleLoadRequest>> m_PendingRequests;
    static inline std::map<std::string, std::string> m_LoadErrors;
    static inline std::map<std::string, std::string> m_LoadErrorDetails;
    static inline std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_Operations;
    static inline std::map<std::string, std::vector<std::string>> m_BundleDependencies;
    static inline std::map<std::string, int> m_PendingReferences;
    static inline std::vector<std::shared_ptr<LoadedAssetBundle>> m_UnloadCandidates;
    static inline std::vector<std::shared_ptr<LoadedAssetBundle>> m_UnloadNow;
    static inline engine::Ref<engine::AssetBundleManifest> m_AssetBundleManifest;
    static inline std::uint64_t m_LoadOffset = 0;
    static inline engine::Ref<engine::GameObject> m_managerObject;
    static inline std::string m_BaseDownloadingURL;
    static inline std::vector<std::string> m_ActiveVariants;
};

} // namespace GameFramework
